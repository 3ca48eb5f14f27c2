import QtQuick
import App

// Opens the unsent-lines confirmation when a navigation action answered {confirm: true, ...}; any other
// answer means the action was done. `dialogOpened` tells tests and callers which dialog stands.
QtObject {
    id: guard

    property var lastDialog: null

    signal dialogOpened(var dialog)

    function handle(answer) {
        if (!answer || !answer.confirm)
            return false
        const dialog = ScreenHost.open("ConfirmNavigate", {
            changeMode: answer.changeMode,
            index: answer.index === null ? undefined : answer.index
        })
        guard.lastDialog = dialog
        if (dialog) guard.dialogOpened(dialog)
        return true
    }
}
