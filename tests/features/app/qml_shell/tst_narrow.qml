import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtTest
import App

// The narrow main screen: the app bar's leading button and Back by page, the bottom bars' current entry and
// the dine-in bar's pending entry.
Item {
    id: root
    width: 600
    height: 900
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: screenComponent
        AppView { width: root.width; height: root.height }
    }

    TestCase {
        name: "Narrow"
        when: windowShown

        property var screen: null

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
        function item(name) { return findNamed(screen, name) }

        function settle() {
            tryCompare(AppViewModel, "isLoading", false, 10000)
            wait(0)
        }

        function initTestCase() {
            AuthStateManager.setApiUrl(demoServerUrl)
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.isAuth && AppViewModel.hasInitialData && AppViewModel.activeNavItems
                      && !AppViewModel.isLoading, 10000)
            AppViewModel.setIsMobile(true)
        }

        function init() {
            TableCategoryViewModel.resetTableCategory()
            AppViewModel.setModeValue("dineIn")
            AppViewModel.setSelectedIndexValue(0)
            screen = createTemporaryObject(screenComponent, root)
            waitForItemPolished(screen)
        }

        function test_leading_button_data() {
            return [
                { tag: "table plan", mode: "dineIn", index: 0, category: false, tip: "Menu" },
                { tag: "table plan, category open", mode: "dineIn", index: 0, category: true, tip: "Back" },
                { tag: "dine-in catalogue", mode: "dineIn", index: 1, category: false, tip: "Back " },
                { tag: "takeaway catalogue", mode: "Takeaway", index: 1, category: false, tip: "Menu" },
                { tag: "takeaway order", mode: "Takeaway", index: 18, category: false, tip: "Back" },
                { tag: "receipts", mode: "Αποδείξεις", index: 6, category: false, tip: "Menu" }
            ]
        }
        function test_leading_button(data) {
            if (data.category) TableCategoryViewModel.setSelectedTableCategoryValue("c1")
            AppViewModel.setModeValue(data.mode)
            AppViewModel.setSelectedIndexValue(data.index)
            tryCompare(item("appBarLeading").Accessible, "name", data.tip)
            // The settings button stands on the main screen in every case.
            verify(item("appBarSettings").visible)
        }

        function test_back_data() {
            return [
                { tag: "takeaway order to the catalogue", mode: "Takeaway", index: 18, page: 1 },
                { tag: "on hold to the order", mode: "Takeaway", index: 19, page: 18 },
                { tag: "information to the order", mode: "Takeaway", index: 20, page: 18 },
                { tag: "order to the catalogue", mode: "dineIn", index: 2, page: 1 },
                { tag: "order actions to the order", mode: "dineIn", index: 3, page: 2 }
            ]
        }
        function test_back(data) {
            AppViewModel.setModeValue(data.mode)
            AppViewModel.setSelectedIndexValue(data.index)
            mouseClick(item("appBarLeading"))
            tryCompare(AppViewModel, "selectedIndex", data.page, 10000)
            settle()
        }

        function test_back_from_category_keeps_the_page() {
            TableCategoryViewModel.setSelectedTableCategoryValue("c1")
            tryCompare(item("appBarLeading").Accessible, "name", "Back")
            mouseClick(item("appBarLeading"))
            tryCompare(ShellState, "hasSelectedTableCategory", false)
            compare(AppViewModel.selectedIndex, 0)
            compare(item("appBarLeading").Accessible.name, "Menu")
        }

        function test_dine_in_bar_marks_the_page_shown() {
            const bar = item("bottomNavigationBar")
            verify(bar)
            compare(bar.current, 0)
            // Without a table a tap on the catalogue or the order keeps the plan, and the bar says so.
            for (const entry of ["dineInEntry_1", "dineInEntry_2"]) {
                mouseClick(item(entry))
                wait(50)
                compare(AppViewModel.selectedIndex, 0)
                compare(bar.current, 0)
            }
            TableCategoryViewModel.setSelectedTableValue("t-1")
            mouseClick(item("dineInEntry_1"))
            tryCompare(AppViewModel, "selectedIndex", 1)
            tryCompare(bar, "current", 1)
        }

        function test_dine_in_bar_hidden_from_page_four() {
            AppViewModel.setSelectedIndexValue(4)
            tryVerify(() => !item("bottomNavigationBar"))
            // Page 3 is none of the bar's entries: with a table chosen nothing is marked.
            TableCategoryViewModel.setSelectedTableValue("t-1")
            AppViewModel.setSelectedIndexValue(3)
            tryVerify(() => item("bottomNavigationBar") !== null)
            compare(item("bottomNavigationBar").current, -1)
        }

        function test_takeaway_bar() {
            AppViewModel.setModeValue("Takeaway")
            AppViewModel.setSelectedIndexValue(19)
            tryVerify(() => item("bottomNavigationBarTakeaway") !== null)
            const bar = item("bottomNavigationBarTakeaway")
            compare(bar.current, 1)
            mouseClick(item("takeawayEntry_18"))
            tryCompare(AppViewModel, "selectedIndex", 18)
            compare(bar.current, 3)
            settle()
        }

        function test_no_bar_in_page_modes() {
            AppViewModel.setModeValue("Αποδείξεις")
            AppViewModel.setSelectedIndexValue(6)
            tryVerify(() => !item("bottomNavigationBar") && !item("bottomNavigationBarTakeaway"))
        }
    }
}
