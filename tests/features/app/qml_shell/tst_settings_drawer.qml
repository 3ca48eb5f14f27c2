import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtTest
import App

// The settings drawer: its lines signed in and signed out, the language choice, the theme buttons, and
// signing out, which asks only in takeaway mode with a current order.
Item {
    id: root
    width: 1280
    height: 800
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: drawerComponent
        EndDrawerWidget {}
    }

    TestCase {
        name: "SettingsDrawer"
        when: windowShown

        property var drawer: null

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
        function line(name) { return findNamed(drawer.contentItem, name) }
        function shown(name) { const l = line(name); return l !== null && l.visible }
        function tap(item) {
            mousePress(item)
            wait(50)
            mouseRelease(item)
        }

        function signIn() {
            if (AppViewModel.isAuth && AppViewModel.hasInitialData) return
            AuthStateManager.setApiUrl(demoServerUrl)
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.isAuth && AppViewModel.hasInitialData && !AppViewModel.isLoading, 10000)
        }

        function openDrawer() {
            drawer = createTemporaryObject(drawerComponent, root)
            drawer.open()
            tryVerify(() => drawer.opened)
        }

        function init() {
            signIn()
            AppViewModel.setModeValue("dineIn")
            openDrawer()
        }

        function test_lines_signed_in_and_out() {
            const signedIn = ["endDrawerLanguage", "endDrawerAppSettings", "endDrawerViewSettings",
                              "endDrawerMenuEditor", "endDrawerLogout"]
            for (const name of signedIn) verify(shown(name), name)
            verify(shown("endDrawerTheme"))
            verify(shown("endDrawerAppReset"))
            AuthStateManager.setIsAuth(false)
            for (const name of signedIn) tryVerify(() => !shown(name), 1000, name)
            verify(shown("endDrawerTheme"))
            verify(shown("endDrawerAppReset"))
            AuthStateManager.setIsAuth(true)
        }

        function test_language_choice() {
            const box = line("endDrawerLanguageBox")
            compare(box.count, 3)
            compare(box.model[0], "ENGLISH")
            compare(box.model[1], "ΕΛΛΗΝΙΚΑ")
            const themeLabel = line("endDrawerTheme").children[1]
            const english = themeLabel.text
            box.activated(1)
            tryVerify(() => !drawer.visible)
            // Every text at once, and the chosen language marked.
            tryVerify(() => Lang.localeName === "el", 5000)
            verify(themeLabel.text !== english)
            compare(themeLabel.text, Lang.drawer_theme)
            compare(box.currentIndex, 1)
            box.activated(0)
            tryVerify(() => Lang.localeName === "en", 5000)
            compare(themeLabel.text, english)
            compare(box.currentIndex, 0)
            tryCompare(AppViewModel, "isLoading", false, 10000)
        }

        function test_theme_buttons() {
            const dark = line("themeDark")
            const light = line("themeLight")
            const wasDark = AppViewModel.isDark
            verify(!wasDark)
            verify(light.chosen && !dark.chosen)
            // Light again: nothing changes.
            tap(light)
            compare(AppViewModel.isDark, false)
            tap(dark)
            tryCompare(AppViewModel, "isDark", true)
            verify(dark.chosen && !light.chosen)
            // Dark again: still dark, still marked.
            tap(dark)
            compare(AppViewModel.isDark, true)
            verify(dark.chosen)
            tap(light)
            tryCompare(AppViewModel, "isDark", false)
            verify(light.chosen)
            // The drawer stays open.
            verify(drawer.opened)
        }

        // The takeaway case with a current order is in the rules' table (the takeaway cart adds none yet);
        // a page mode asks the same way.
        function test_sign_out_asks_outside_dine_in_and_empty_takeaway() {
            let question = null
            drawer.dialogs.opened.connect((d) => question = d)
            AppViewModel.setModeValue("Αποδείξεις")
            tap(line("endDrawerLogout"))
            tryVerify(() => question !== null && question.opened)
            compare(question.objectName, "infoDialog")
            tap(findNamed(question.footer, "infoDialogCancel"))
            tryVerify(() => !question || !question.visible)
            // CANCEL leaves everything as it was.
            verify(AppViewModel.isAuth)

            // Takeaway mode without a current order signs out at once.
            openDrawer()
            question = null
            drawer.dialogs.opened.connect((d) => question = d)
            AppViewModel.setModeValue("Takeaway")
            compare(ShellState.takeawayCount, 0)
            tap(line("endDrawerLogout"))
            tryCompare(AppViewModel, "isAuth", false, 5000)
            compare(question, null)
            compare(AppViewModel.selectedIndex, 0)
        }

        function test_sign_out_in_dine_in_asks_nothing() {
            let question = null
            drawer.dialogs.opened.connect((d) => question = d)
            tap(line("endDrawerLogout"))
            tryCompare(AppViewModel, "isAuth", false, 5000)
            compare(question, null)
        }
    }
}
