import QtQuick
import QtQuick.Controls
import App

// The shell's one host for every dialog, sheet and screen opened over a page: the shift tools and the
// settings views of the menus and drawers, the order's questions, the persons dialog, the payment screen, the
// product editor. Its `host` is the window's overlay, so a frame outlives the page, the Loader or the list
// delegate that asked for it. Pages and stores open a screen through ScreenHost.open(name, properties), by
// the name of the module's file; the menus' tools and settings views open in the shell's frames (the
// Shell...Dialog and ShellToolSheet files), each compiled at its first use. Each frame
// is made afresh and destroyed when it closes. `opened` tells which frame stands.
QtObject {
    id: dialogs

    property Item host: null

    signal opened(var frame)

    Component.onCompleted: ScreenHost.attach(dialogs)
    Component.onDestruction: ScreenHost.detach(dialogs)

    function show(component, properties) {
        if (!component) return null
        const frame = component.createObject(dialogs.host, properties || {})
        if (!frame) {
            console.warn("screen host:", component.errorString())
            return null
        }
        // Gone once closed; a frame that goes with its window closes on the way.
        frame.closed.connect(() => { if (frame && typeof frame.destroy === "function") frame.destroy() })
        frame.open()
        dialogs.opened(frame)
        return frame
    }

    // Components by file name, made once.
    property var files: ({})

    // The module's file of that name as a component, made at its first use: none of the frames is compiled
    // before the window's first frame.
    function frame(name) {
        let component = dialogs.files[name]
        if (!component) {
            component = Qt.createComponent("qrc:/App/" + name + ".qml")
            if (component.status !== Component.Ready) {
                console.warn("screen host:", name, component.errorString())
                return null
            }
            dialogs.files[name] = component
        }
        return component
    }

    // ScreenHost's entry: the module's file of that name, whose root is a popup.
    function openScreen(name, properties) {
        // Only a type name of this module: never a path or an address.
        if (!/^[A-Z][A-Za-z0-9]*$/.test(name)) return null
        const component = frame(name)
        return component ? show(component, properties) : null
    }

    // A tool entry of the menu by its navType.
    function openTool(navType) {
        if (navType === "endOfShift")
            return show(frame("ShellEndOfShiftDialog"))
        if (navType === "cashierDeposit")
            return show(frame("ShellToolDialog"), { source: ShellRules.viewSource("DepositNumpad"), height: 500,
                                           closePolicy: Popup.CloseOnEscape, barrierOpacity: 0.54 })
        if (navType === "fiscalReport")
            return show(frame("ShellToolDialog"), { source: ShellRules.viewSource("FiscalReportWidget"), height: 350,
                                           closePolicy: Popup.CloseOnEscape, barrierOpacity: 0.54 })
        if (navType === "revenueByUser")
            return show(frame("ShellToolSheet"), { source: ShellRules.viewSource("RevenueByUser") })
        return null
    }

    function openDeviceSettings() {
        return show(frame("ShellToolSheet"), { source: ShellRules.viewSource("DeviceSettings"), withOpacity: false })
    }
    function openViewSettings() {
        return show(frame("ShellToolSheet"), { source: ShellRules.viewSource("ViewSettings"), withOpacity: true })
    }
    function openMenuEditor() {
        return show(frame("ShellToolDialog"), { source: ShellRules.viewSource("MenuEditor"), height: 500, followNav: true })
    }
    function openAppReset() {
        return show(frame("ShellAppResetDialog"))
    }
    function openOrderActionsSheet() {
        dialogs.actionsSheet = show(frame("ShellToolSheet"), { source: ShellRules.viewSource("OrderSettingsMobileView") })
        return dialogs.actionsSheet
    }
    // The table actions (move, split) end with the actions sheet under them.
    property var actionsSheet: null
    function closeOrderActionsSheet() {
        if (dialogs.actionsSheet && typeof dialogs.actionsSheet.close === "function") dialogs.actionsSheet.close()
        dialogs.actionsSheet = null
    }
    function openOnHoldSheet() {
        return show(frame("ShellToolSheet"), { source: ShellRules.viewSource("OnholdList") })
    }
}
