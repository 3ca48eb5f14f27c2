import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtTest
import App

// The top navigation's Tools menu and the navigation drawer: the tools offered for each combination of
// capability flags and the "ShowRevenueByUser" right, the entries signed in and signed out.
Item {
    id: root
    width: 1280
    height: 800
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: topnavComponent
        Topnav {}
    }
    Component {
        id: drawerComponent
        DrawerWidget {}
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function signIn() {
            if (AppViewModel.isAuth && AppViewModel.activeNavItems)
                return
            AuthStateManager.setApiUrl(demoServerUrl)
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.isAuth && AppViewModel.hasInitialData && AppViewModel.activeNavItems
                      && !AppViewModel.isLoading, 10000)
        }

        // A press held a moment: the drawer takes a press and release at once as the start of a drag.
        function tap(item) {
            mousePress(item)
            wait(50)
            mouseRelease(item)
        }

        // The items the shown menu holds, by object name.
        function shownNames(container, prefix) {
            const names = []
            const seen = []
            const visit = (item) => {
                if (!item || seen.indexOf(item) >= 0) return
                seen.push(item)
                if (item.objectName && item.objectName.startsWith(prefix) && item.visible)
                    names.push(item.objectName.substring(prefix.length))
                const kids = item.children || []
                for (let i = 0; i < kids.length; ++i) visit(kids[i])
                if (item.contentItem && item.contentItem !== item) visit(item.contentItem)
            }
            visit(container)
            return names
        }

        function findNamed(container, name) {
            let found = null
            const seen = []
            const visit = (item) => {
                if (!item || found || seen.indexOf(item) >= 0) return
                seen.push(item)
                if (item.objectName === name) { found = item; return }
                const kids = item.children || []
                for (let i = 0; i < kids.length; ++i) visit(kids[i])
                if (item.contentItem && item.contentItem !== item) visit(item.contentItem)
            }
            visit(container)
            return found
        }

        function init() {
            signIn()
        }

        function cleanup() {
            AppViewModel.setShowEndOfShift(true)
            AppViewModel.setShowCashierDeposit(true)
            AuthStateManager.setUserRights(["ShowRevenueByUser", "AllowToDeleteSentProducts"])
            AuthStateManager.setIsAuth(true)
        }

        function test_tools_data() {
            return [
                { tag: "no flags, no right", end: false, deposit: false, rights: [], tools: ["fiscalReport"] },
                { tag: "deposit and the right", end: false, deposit: true, rights: ["ShowRevenueByUser"],
                  tools: ["cashierDeposit", "fiscalReport", "revenueByUser"] },
                { tag: "end of shift only", end: true, deposit: false, rights: ["AllowDiscounts"],
                  tools: ["endOfShift", "fiscalReport"] },
                { tag: "everything", end: true, deposit: true, rights: ["ShowRevenueByUser"],
                  tools: ["cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"] }
            ]
        }

        function test_tools(data) {
            AppViewModel.setShowEndOfShift(data.end)
            AppViewModel.setShowCashierDeposit(data.deposit)
            AuthStateManager.setUserRights(data.rights)

            // Top navigation: the Tools menu lists the tools offered.
            const bar = createTemporaryObject(topnavComponent, root, { width: root.width })
            const tools = findNamed(bar, "topnavEntry_9")
            verify(tools, "the Tools entry is shown")
            mouseClick(tools)
            const menu = tools.menu
            tryVerify(() => menu.opened)
            const listed = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item.objectName.startsWith("topnavTool_")) listed.push(item.objectName.substring(11))
            }
            compare(listed, data.tools)
            menu.close()

            // The drawer has the same tools under the Tools line.
            const drawer = createTemporaryObject(drawerComponent, root)
            drawer.open()
            tryVerify(() => drawer.opened)
            tryCompare(shownNames(drawer.contentItem, "drawerTool_"), "length", data.tools.length)
            compare(shownNames(drawer.contentItem, "drawerTool_"), data.tools)
            compare(shownNames(drawer.contentItem, "drawerEntry_"), ["1", "0", "6", "9"])
            drawer.close()
        }

        // Every tool's name shows whole in the Tools menu, in each language.
        function test_tool_names_whole_data() {
            return [ { tag: "en", language: "en" }, { tag: "el", language: "el" }, { tag: "es", language: "es" } ]
        }
        function test_tool_names_whole(data) {
            AppViewModel.setShowEndOfShift(true)
            AppViewModel.setShowCashierDeposit(true)
            AuthStateManager.setUserRights(["ShowRevenueByUser"])
            Lang.load(data.language)
            const bar = createTemporaryObject(topnavComponent, root, { width: root.width })
            const tools = findNamed(bar, "topnavEntry_9")
            mouseClick(tools)
            const menu = tools.menu
            tryVerify(() => menu.opened)
            let names = 0
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (!item.objectName.startsWith("topnavTool_")) continue
                ++names
                verify(item.implicitWidth <= item.width, item.text + " is cut")
            }
            menu.close()
            Lang.load("en")
            compare(names, 4)
        }

        function test_drawer_signed_out() {
            const drawer = createTemporaryObject(drawerComponent, root)
            drawer.open()
            tryVerify(() => drawer.opened)
            verify(findNamed(drawer.contentItem, "drawerLogout").visible)
            AuthStateManager.setIsAuth(false)
            // Only the heading stays.
            tryCompare(findNamed(drawer.contentItem, "drawerLogout"), "visible", false)
            compare(shownNames(drawer.contentItem, "drawerEntry_"), [])
            verify(findNamed(drawer.contentItem, "drawerHeading").visible)
            compare(findNamed(drawer.contentItem, "drawerHeading").text, "MENU")
        }

        function test_tool_opens_its_dialog() {
            const drawer = createTemporaryObject(drawerComponent, root)
            let frame = null
            drawer.dialogs.opened.connect((f) => frame = f)
            drawer.open()
            tryVerify(() => drawer.opened)
            const line = findNamed(drawer.contentItem, "drawerTool_endOfShift")
            tap(line)
            tryVerify(() => frame !== null && frame.opened)
            compare(frame.objectName, "endOfShiftDialog")
            tryVerify(() => !drawer.visible)
            frame.close()
            tryVerify(() => !frame || !frame.visible)
        }

        function test_receipts_entry_switches_page() {
            const drawer = createTemporaryObject(drawerComponent, root)
            drawer.open()
            tryVerify(() => drawer.opened)
            const entry = findNamed(drawer.contentItem, "drawerEntry_6")
            tap(entry)
            tryCompare(AppViewModel, "selectedIndex", 6)
            compare(AppViewModel.mode, "Αποδείξεις")
            tryVerify(() => !drawer.visible)
            AppViewModel.startSetSelectedIndex(0)
            tryCompare(AppViewModel, "mode", "dineIn")
            tryCompare(AppViewModel, "isLoading", false)
        }
    }
}
