import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// "Current order will be lost. Do you want to continue?": asked before signing out with a takeaway order
// open and before dropping the current takeaway order; the takeaway order's destroy and abandon ask their
// own `message` with " Ok ". " OK " emits `accepted`; CANCEL and a tap outside only close. Made afresh for
// each question and gone once closed.
AlertDialog {
    id: dialog
    objectName: "infoDialog"

    title: "Info"
    message: Lang.takeaway_new_info
    property string okText: " OK "
    Material.background: Theme.surfaceContainerHigh

    messageItem.objectName: "infoDialogMessage"
    cancelButton.objectName: "infoDialogCancel"
    confirmButton.objectName: "infoDialogOk"
    cancelText: StringHelper.sanitizeUppercase(" " + Lang.action_cancel + " ")
    confirmText: dialog.okText
}
