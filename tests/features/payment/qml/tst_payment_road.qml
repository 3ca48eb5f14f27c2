import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import App

// The whole road against the demo back-end: a table with sent lines, PAYMENT in its order panel, cash for the
// exact amount, the success view, CLOSE, and the table plan shows the table free again.
Item {
    id: root
    width: 1280
    height: 800
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: screenComponent
        Row {
            anchors.fill: parent
            TableCategoriesView { objectName: "plan"; width: 700; height: parent.height }
            OrderMobileView { objectName: "panel"; width: 580; height: parent.height }
        }
    }

    TestCase {
        name: "PaymentRoad"
        when: windowShown

        property var screen: null

        function overlay() { return root.overlayItem }

        function initTestCase() {
            AppViewModel.isMobile = false
            AuthStateManager.apiUrl = demoServerUrl
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.hasInitialData && AuthStateManager.token !== "", 5000, "signed in")
            // The sign-in opens the table plan page; let that page switch end first.
            tryVerify(() => !AppViewModel.isLoading, 5000)
            compare(AppViewModel.mode, "dineIn")
            screen = createTemporaryObject(screenComponent, root)
            verify(screen)
            TableCategoryViewModel.startGetTableCategories()
            tryVerify(() => TableCategoryViewModel.tableCategories.count === 4, 5000, "tables loaded")
        }

        function tableCard(id) {
            const plan = findChild(screen, "plan")
            tryVerify(() => !TableCategoryViewModel.loadingTables, 5000)
            const grid = findChild(plan, "tableCategoryGrid")
            if (TableCategoryViewModel.selectedTableCategory !== "hall") {
                tryVerify(() => findChild(grid, "tableCategory_hall") !== null, 3000)
                waitForItemPolished(grid)
                mouseClick(findChild(grid, "tableCategory_hall"))
            }
            tryVerify(() => TableCategoryViewModel.selectedTableCategory === "hall" && !TableCategoryViewModel.loadingTables, 5000)
            const tables = findChild(plan, "tableGrid")
            tryVerify(() => tables.visible && findChild(tables, "table_" + id) !== null, 5000, "table shown")
            waitForItemPolished(tables)
            return findChild(tables, "table_" + id)
        }

        function key(view, name) {
            const k = findChild(view, name)
            verify(k, name)
            mouseClick(k)
        }

        function test_payTableInCash() {
            const card = tableCard("hall-2")
            compare(card.available, false)
            mouseClick(card)
            tryCompare(TableCategoryViewModel, "selectedTable", "hall-2")
            // The wide catalogue loads the chosen table's order when it opens.
            OrderViewModel.startGetOrder()

            const panel = findChild(screen, "panel")
            const payButton = findChild(panel, "paymentButton")
            tryVerify(() => payButton.visible, 5000, "PAYMENT offered for the sent lines")
            mouseClick(payButton)

            let view = null
            tryVerify(() => (view = findChild(overlay(), "paymentView")) !== null, 5000, "payment screen open")
            const header = findChild(view, "paymentHeader")
            tryVerify(() => header.text.indexOf("26") >= 0, 3000, header.text)
            waitForItemPolished(view)

            // Cash is the first payment type; type the exact amount, 26.00.
            const form = findChild(view, "paymentForm")
            tryVerify(() => form.form.paymentMethod === "pt-cash" && !PaymentViewModel.paymentIsLoading, 3000)
            tryCompare(form.form, "totalPrice", 26)
            // The change row appears in room kept for it: the keys stay under the finger.
            const nine = findChild(view, "numPadKey_9")
            const keyY = nine.mapToItem(null, 0, 0).y
            for (const digit of ["2", "6", "0", "0", "0"]) key(view, "numPadKey_" + digit)
            verify(findChild(view, "changeRow").shown)
            waitForItemPolished(view)
            compare(nine.mapToItem(null, 0, 0).y, keyY)
            key(view, "numPadKey_back")
            compare(form.form.amount, "02600")
            compare(findChild(view, "changeRow").shown, false)
            verify(form.form.canPay)
            key(view, "payButton")

            const success = findChild(view, "paymentSuccessView")
            tryVerify(() => success.visible, 5000, "payment completed")
            verify(PaymentViewModel.paymentFinished)
            // The order is paid: no CONTINUE, and no HISTORY tab.
            compare(findChild(view, "paymentContinueButton").visible, false)
            const history = findChild(view, "historyTab")
            verify(history === null || !history.visible)

            key(view, "paymentCloseButton")
            tryCompare(AppViewModel, "selectedIndex", 0, 5000)
            tryVerify(() => tableCard("hall-2").available, 5000, "the paid table is free")
        }
    }
}
