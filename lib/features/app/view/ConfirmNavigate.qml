import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Asked before a switch that would drop the open table's unsent lines. CANCEL (or a tap outside) keeps
// everything; CONTINUE drops the lines and performs the switch named by `changeMode` and `index`.
// Made afresh for each question (see NavigationGuard) and gone once closed.
CustomDialog {
    id: dialog
    objectName: "confirmNavigate"

    property string changeMode: ""
    property var index: undefined

    height: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "confirmNavigateTitle"
            Layout.fillWidth: true
            text: Lang.alert_unsent_title
            font.pixelSize: 22
            font.bold: true
            wrapMode: Text.Wrap
        }
        Item { Layout.preferredHeight: 10 }
        Label {
            objectName: "confirmNavigateText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 290
            Layout.alignment: Qt.AlignHCenter
            text: StringHelper.lineBreaks(Lang.alert_unsent_text)
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Button {
                objectName: "confirmNavigateCancel"
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.alert_unsent_cancel)
                onClicked: dialog.close()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "confirmNavigateContinue"
                text: StringHelper.sanitizeUppercase(Lang.alert_unsent_continue)
                Material.background: Theme.tertiary
                Material.foreground: Theme.onTertiary
                onClicked: {
                    const mode = dialog.changeMode
                    const index = dialog.index
                    dialog.close()
                    ShellActions.confirmContinue(mode, index === undefined ? null : index)
                }
            }
        }
    }
}
