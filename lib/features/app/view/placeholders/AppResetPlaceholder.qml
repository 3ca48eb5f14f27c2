import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The application reset until its own form exists: the reset code is typed on the keypad; RESET appears
// only when the typed digits equal it. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "AppReset"

    property string typed: ""
    readonly property string code: String(StringHelper.resetCode())

    signal done()

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 10
        Label {
            Layout.fillWidth: true
            text: Lang.drawer_reset_text
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "appResetTyped"
            Layout.alignment: Qt.AlignHCenter
            text: root.typed + "\u2022".repeat(Math.max(0, root.code.length - root.typed.length))
            font.pixelSize: 24
            font.letterSpacing: 6
        }
        SimpleNumPad {
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            value: root.typed
            length: root.code.length
            onSetValue: (value) => root.typed = value
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                onClicked: root.done()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "appResetAction"
                visible: root.typed === root.code
                text: StringHelper.sanitizeUppercase(Lang.drawer_reset_action)
                highlighted: true
                onClicked: {
                    root.done()
                    AppViewModel.deleteStorage()
                }
            }
        }
    }
}
