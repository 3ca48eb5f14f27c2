import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The shell's one host for every dialog, sheet and screen opened over a page: the shift tools and the
// settings views of the menus and drawers, the order's questions, the persons dialog, the payment screen, the
// product editor. Its `host` is the window's overlay, so a frame outlives the page, the Loader or the list
// delegate that asked for it. Pages and stores open a screen through ScreenHost.open(name, properties), by
// the name of the module's file; the menus' tools and settings views have their frames below. Each frame
// is made afresh and destroyed when it closes. `opened` tells which frame stands.
QtObject {
    id: dialogs

    property Item host: null

    signal opened(var frame)

    Component.onCompleted: ScreenHost.attach(dialogs)
    Component.onDestruction: ScreenHost.detach(dialogs)

    function show(component, properties) {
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

    // ScreenHost's entry: the module's file of that name, whose root is a popup.
    function openScreen(name, properties) {
        // Only a type name of this module: never a path or an address.
        if (!/^[A-Z][A-Za-z0-9]*$/.test(name)) return null
        let component = dialogs.files[name]
        if (!component) {
            component = Qt.createComponent("qrc:/App/" + name + ".qml")
            if (component.status !== Component.Ready) {
                console.warn("screen host:", name, component.errorString())
                return null
            }
            dialogs.files[name] = component
        }
        return show(component, properties)
    }

    // A tool entry of the menu by its navType.
    function openTool(navType) {
        if (navType === "endOfShift")
            return show(endOfShiftComponent)
        if (navType === "cashierDeposit")
            return show(dialogComponent, { source: ShellRules.viewSource("DepositNumpad"), height: 500,
                                           closePolicy: Popup.CloseOnEscape, barrierOpacity: 0.54 })
        if (navType === "fiscalReport")
            return show(dialogComponent, { source: ShellRules.viewSource("FiscalReportWidget"), height: 350,
                                           closePolicy: Popup.CloseOnEscape, barrierOpacity: 0.54 })
        if (navType === "revenueByUser")
            return show(sheetComponent, { source: ShellRules.viewSource("RevenueByUser") })
        return null
    }

    function openDeviceSettings() {
        return show(sheetComponent, { source: ShellRules.viewSource("DeviceSettings"), withOpacity: false })
    }
    function openViewSettings() {
        return show(sheetComponent, { source: ShellRules.viewSource("ViewSettings"), withOpacity: true })
    }
    function openMenuEditor() {
        return show(dialogComponent, { source: ShellRules.viewSource("MenuEditor"), height: 500, followNav: true })
    }
    function openAppReset() {
        return show(resetComponent)
    }
    function openOrderActionsSheet() {
        dialogs.actionsSheet = show(sheetComponent, { source: ShellRules.viewSource("OrderSettingsMobileView") })
        return dialogs.actionsSheet
    }
    // The table actions (move, split) end with the actions sheet under them.
    property var actionsSheet: null
    function closeOrderActionsSheet() {
        if (dialogs.actionsSheet && typeof dialogs.actionsSheet.close === "function") dialogs.actionsSheet.close()
        dialogs.actionsSheet = null
    }
    function openOnHoldSheet() {
        return show(sheetComponent, { source: ShellRules.viewSource("OnholdList") })
    }

    // A view inside the shared dialog frame.
    property Component dialogComponent: Component {
        CustomDialog {
            id: frame
            objectName: "toolDialog"
            property url source
            // The menu editor follows the switched-on entries while open.
            property bool followNav: false
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: {
                    const props = frame.followNav ? { activeNavItems: Qt.binding(() => AppViewModel.activeNavItems) } : {}
                    setSource(frame.source, props)
                }
            }
            Connections {
                target: loader.item
                ignoreUnknownSignals: true
                function onDone() { frame.close() }
            }
        }
    }

    // A view in the shared bottom sheet.
    property Component sheetComponent: Component {
        BottomSheet {
            id: sheet
            objectName: "toolSheet"
            property url source
            Loader {
                id: sheetLoader
                width: parent.width
                source: sheet.source
            }
            Connections {
                target: sheetLoader.item
                ignoreUnknownSignals: true
                function onDone() { sheet.close() }
            }
        }
    }

    // The end-of-shift question; confirming ends the shift, which signs out when the server accepts.
    property Component endOfShiftComponent: Component {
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
    }

    // The application reset: its form under the title "RESET APP", over a light barrier.
    property Component resetComponent: Component {
        Dialog {
            id: reset
            objectName: "appResetDialog"
            parent: T.Overlay.overlay
            anchors.centerIn: parent
            modal: true
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
            title: Lang.drawer_reset
            T.Overlay.modal: Rectangle {
                color: Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g,
                               Theme.surfaceContainerHighest.b, 0.8)
            }
            Loader {
                id: resetLoader
                width: 320
                source: ShellRules.viewSource("AppReset")
            }
            Connections {
                target: resetLoader.item
                ignoreUnknownSignals: true
                function onDone() { reset.close() }
            }
        }
    }
}
