import QtQuick
import App

// Opens the unsent-lines confirmation when a navigation action answered {confirm: true, ...}; any other
// answer means the action was done. `dialogOpened` tells tests and callers which dialog stands.
QtObject {
    id: guard

    property Item host: null
    property var lastDialog: null

    signal dialogOpened(var dialog)

    function handle(answer) {
        if (!answer || !answer.confirm)
            return false
        const dialog = confirmComponent.createObject(guard.host, {
            changeMode: answer.changeMode,
            index: answer.index === null ? undefined : answer.index
        })
        guard.lastDialog = dialog
        dialog.open()
        guard.dialogOpened(dialog)
        return true
    }

    property Component confirmComponent: Component { ConfirmNavigate {} }
}
