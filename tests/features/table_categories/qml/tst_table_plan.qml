import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtTest
import App

// The table plan against the demo back-end: an occupied table shows its amount and elapsed time; a free
// table asks for the number of persons when the branch requires it, in a dialog that cannot be dismissed.
Item {
    id: root
    width: 1280
    height: 800
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: planComponent
        TableCategoriesView { anchors.fill: parent }
    }

    TestCase {
        name: "TablePlan"
        when: windowShown

        property var plan: null

        function initTestCase() {
            AppViewModel.isMobile = false
            AuthStateManager.apiUrl = demoServerUrl
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.hasInitialData && AuthStateManager.token !== "", 5000, "signed in")
            plan = planComponent.createObject(root)
            verify(plan !== null)
            TableCategoryViewModel.startGetTableCategories()
            tryVerify(() => TableCategoryViewModel.tableCategories.count === 4, 5000, "categories loaded")
        }

        function cleanupTestCase() { plan.destroy() }

        function openCategory(id) {
            const grid = findChild(plan, "tableCategoryGrid")
            tryVerify(() => findChild(grid, "tableCategory_" + id) !== null, 3000,
                      "card " + id + ": grid " + (grid ? grid.visible + " " + grid.count : "none") + " mobile " + AppViewModel.isMobile)
            waitForItemPolished(grid)
            mouseClick(findChild(grid, "tableCategory_" + id))
            tryVerify(() => TableCategoryViewModel.selectedTableCategory === id && !TableCategoryViewModel.loadingTables, 5000)
            const tables = findChild(plan, "tableGrid")
            tryVerify(() => tables.visible && tables.count > 0, 3000, "tables shown")
            // Reloads that a tap started elsewhere replace the cards; wait until they are done.
            tryVerify(() => !TableCategoryViewModel.isServiceRequestLoading && !TableCategoryViewModel.loadingTables, 5000)
            wait(300)
            waitForItemPolished(tables)
            return tables
        }

        function label(card, name) { return findChild(card, name) }

        function test_1_categoryCounts() {
            const grid = findChild(plan, "tableCategoryGrid")
            const hall = findChild(grid, "tableCategory_hall")
            verify(hall)
            // Ten tables, three of them with a running order.
            compare(label(hall, "availableCount").text, Lang.table_available + " 7/10")
            compare(findChild(plan, "selectCategoryHint").visible, true)
        }

        function test_2_occupiedTableShowsAmountAndTime() {
            const tables = openCategory("hall")
            compare(findChild(plan, "tablesTitle").text, "Main hall")
            const card = findChild(tables, "table_hall-5")
            verify(card)
            // 8.50 + 3 x 9.50 = 37.00, of which 10.00 is paid: 27.00 remain.
            verify(label(card, "amount").text.indexOf("27") >= 0, label(card, "amount").text)
            compare(label(card, "elapsedTime").visible, true)
            verify(/^01:3[456]$/.test(label(card, "elapsedTime").text), label(card, "elapsedTime").text)
            compare(label(card, "unprintedWarning").visible, true)
            compare(label(card, "plateOrder").text, StringHelper.sanitizeUppercase("Mains"))
            // The table under a temporary name shows that name.
            compare(label(findChild(tables, "table_hall-8"), "tableName").text, "Maria's party")
            // A free table shows no amount band.
            compare(label(findChild(tables, "table_hall-1"), "amount").visible, false)
        }

        function test_3_freeTableAsksForPersons() {
            const tables = openCategory("hall")
            const details = findChild(plan, "TableCategoryDetails")
            details.personsMandatory = true
            mouseClick(findChild(tables, "table_hall-1"))
            tryVerify(() => details.lastDialog !== null && details.lastDialog.opened, 3000, "persons dialog open")
            const dialog = details.lastDialog
            compare(TableCategoryViewModel.selectedTable, "hall-1")
            compare(dialog.mandatory, true)
            compare(findChild(dialog.contentItem, "personsCancel").visible, false)

            // A tap outside leaves it open; so does 0.
            mouseClick(root, 5, 5)
            wait(200)
            verify(dialog.opened)
            const field = findChild(dialog.contentItem, "personsField")
            compare(field.text, "0")
            mouseClick(findChild(dialog.contentItem, "personsUpdate"))
            wait(200)
            verify(dialog.opened)
            // At most three digits.
            field.selectAll()
            field.forceActiveFocus()
            keyClick("1"); keyClick("2"); keyClick("3"); keyClick("4")
            compare(field.text, "123")
            field.selectAll()
            keyClick("3")
            mouseClick(findChild(dialog.contentItem, "personsUpdate"))
            tryVerify(() => !dialog || !dialog.opened, 3000, "dialog closed")
            // The free table's order is made with the number, and the table is read again.
            tryVerify(() => TableCategoryViewModel.selectedTablePersons === 3 && !TableCategoryViewModel.selectedTableIsFree,
                      5000, "persons stored")
        }

        function test_4_occupiedTableOpensNoDialog() {
            const tables = openCategory("hall")
            const details = findChild(plan, "TableCategoryDetails")
            details.personsMandatory = true
            details.lastDialog = null
            mouseClick(findChild(tables, "table_hall-2"))
            wait(300)
            compare(details.lastDialog, null)
            compare(TableCategoryViewModel.selectedTable, "hall-2")
        }

        function test_5_searchWithoutMatch() {
            openCategory("terrace")
            const search = findChild(plan, "searchField")
            mouseClick(search)
            keyClick("z"); keyClick("z"); keyClick("q")
            tryVerify(() => findChild(plan, "noResults").visible, 2000)
            compare(findChild(plan, "tablesTitle").text, Lang.tables)
        }
    }
}
