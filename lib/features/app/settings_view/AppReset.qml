import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The application reset: the reset code of this opening is typed on the keypad, one place per digit; RESET
// shows only while the typed digits are the code. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "AppReset"

    property string value: ""
    readonly property int authCode: SettingsRules.resetCode()
    readonly property var places: SettingsRules.resetPlaces(root.value, root.authCode)

    signal done()

    implicitWidth: 320
    // The column scrolls when the window is short; the buttons stay below it, always in reach.
    implicitHeight: Math.min(column.implicitHeight, 470) + actions.implicitHeight + 10

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: actions.top; bottomMargin: 10 }
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { active: scroller.contentHeight > scroller.height }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 10
            Label {
                Layout.fillWidth: true
                text: Lang.drawer_reset_text
                wrapMode: Text.Wrap
            }
            Row {
                objectName: "appResetPlaces"
                Layout.alignment: Qt.AlignHCenter
                Repeater {
                    model: root.places
                    Label {
                        text: modelData
                        font.pixelSize: 24
                        color: Theme.onSurface
                    }
                }
            }
            SimpleNumPad {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 250
                Layout.preferredHeight: 400
                value: root.value
                length: String(root.authCode).length
                onSetValue: (text) => root.value = text
            }
        }
    }

    RowLayout {
        id: actions
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        Button {
            objectName: "appResetCancel"
            flat: true
            text: StringHelper.sanitizeUppercase(Lang.action_cancel)
            onClicked: root.done()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "appResetAction"
            visible: SettingsRules.resetMatches(root.value, root.authCode)
            Layout.preferredWidth: 140
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            text: StringHelper.sanitizeUppercase(Lang.drawer_reset_action)
            onClicked: {
                root.done()
                AppViewModel.deleteStorage()
            }
        }
    }
}
