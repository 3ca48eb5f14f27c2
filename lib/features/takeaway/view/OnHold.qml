import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The call-name form that stands in place of the takeaway order's lines while the order is being held:
// BACK returns to the lines, SAVE holds the order under the typed name (which may be empty).
Item {
    id: root
    objectName: "OnHold"

    // Runs on BACK and after SAVE.
    property var action: function() {}
    // SAVE: holds the order under the name.
    signal save(string callname)

    property string callname: ""

    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: Theme.surfaceContainer
            Label {
                anchors.centerIn: parent
                text: Lang.takeaway_on_hold
                font.bold: true
                font.pixelSize: 16
            }
        }
        TextField {
            id: field
            objectName: "callNameField"
            Layout.fillWidth: true
            placeholderText: Lang.takeaway_callname
            onTextChanged: root.callname = text
            Component.onCompleted: forceActiveFocus()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            Button {
                objectName: "onHoldBack"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_back
                onClicked: root.action()
            }
            Button {
                objectName: "onHoldSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.action_save
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: root.save(root.callname)
            }
        }
    }
}
