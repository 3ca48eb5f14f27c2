import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// The end-of-shift question; confirming ends the shift, which signs out when the server accepts.
AlertDialog {
    id: endOfShift
    objectName: "endOfShiftDialog"
    title: Lang.tool_endofshift_title
    message: Lang.tool_endofshift_body
    cancelText: StringHelper.sanitizeUppercase(" " + Lang.tool_endofshift_no + " ")
    confirmText: StringHelper.sanitizeUppercase(Lang.tool_endofshift_yes)
    confirmButton.objectName: "endOfShiftYes"
    onAccepted: AppViewModel.startEndShift()
}
