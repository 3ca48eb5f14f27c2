import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// "Current order will be lost. Do you want to continue?": asked before signing out with a takeaway order
// open and before dropping the current takeaway order; the takeaway order's destroy and abandon ask their
// own `message` with " Ok ". " OK " emits `accepted`; CANCEL and a tap outside only close. Made afresh for
// each question and gone once closed.
Dialog {
    id: dialog
    objectName: "infoDialog"

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    title: "Info"

    property string message: Lang.takeaway_new_info
    property string okText: " OK "
    Material.background: Theme.surfaceContainerHigh

    Label {
        width: AppViewModel.isMobile && dialog.parent ? dialog.parent.width - 48 : 300
        height: 50
        objectName: "infoDialogMessage"
        text: StringHelper.lineBreaks(dialog.message)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    footer: RowLayout {
        Button {
            objectName: "infoDialogCancel"
            Layout.leftMargin: 16
            Layout.bottomMargin: 8
            text: StringHelper.sanitizeUppercase(" " + Lang.action_cancel + " ")
            highlighted: true
            Material.accent: Theme.onSurface
            Material.foreground: Theme.surface
            onClicked: dialog.close()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "infoDialogOk"
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: dialog.okText
            highlighted: true
            Material.accent: Theme.tertiary
            Material.foreground: Theme.onTertiary
            onClicked: {
                dialog.accepted()
                dialog.close()
            }
        }
    }
}
