import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import App

// The editor's road against the demo back-end: a product with extras opened from the catalogue (the stand-in
// card takes the catalogue's editor road: load in mode "view", then the sheet), a size, an extra with a
// qualifier and a tag chosen, SAVE, and the line stands in the table's order panel with those choices and
// the server's price.
Item {
    id: root
    width: 1280
    height: 800
    readonly property var overlayItem: T.Overlay.overlay
    // The shell's screen host, as the root view holds it.
    ShellDialogs { host: root.overlayItem }

    Component {
        id: screenComponent
        Item {
            anchors.fill: parent
            Button {
                objectName: "catalogueCard"
                text: "Greek salad"
                onClicked: ProductViewModel.startGetProductById("view", "p-greek-salad", "", null, false)
            }
            Connections {
                target: ProductViewModel
                function onProductLoaded(ok, productId, mode) {
                    if (ok) ProductViewModel.openProductEditor(root, productId, "view", false)
                }
            }
            OrderMobileView { objectName: "orderPanel"; x: 800; width: 480; height: parent.height }
        }
    }

    TestCase {
        name: "EditorRoad"
        when: windowShown

        property var screen: null

        function overlay() { return root.overlayItem }

        function settled(item) {
            // Sheets slide in from the foot of the window.
            tryVerify(() => item.mapToItem(null, 0, item.height).y <= root.height, 3000, "on screen")
            return item
        }

        // An item's children, with a list's content (delegates live under contentItem).
        function kids(item) {
            let out = []
            for (let i = 0; i < item.children.length; ++i) out.push(item.children[i])
            if (item.contentItem && out.indexOf(item.contentItem) < 0 && item.contentItem.children !== undefined)
                out.push(item.contentItem)
            return out
        }

        // Visible items of that name under `item`, in tree order.
        function named(item, name) {
            let out = []
            if (!item || !item.visible) return out
            if (item.objectName === name) out.push(item)
            for (const child of kids(item)) out = out.concat(named(child, name))
            return out
        }

        // A visible item under `item` that shows `text`.
        function showing(item, text) {
            if (!item || !item.visible) return null
            if (item.text === text) return item
            for (const child of kids(item)) {
                const found = showing(child, text)
                if (found) return found
            }
            return null
        }

        function tap(item) {
            verify(item)
            mouseClick(settled(item))
        }

        function initTestCase() {
            AppViewModel.isMobile = false
            AuthStateManager.apiUrl = demoServerUrl
            AppViewModel.startLogin(null, "1234")
            tryVerify(() => AppViewModel.hasInitialData && AuthStateManager.token !== "", 5000, "signed in")
            AppViewModel.setModeValue("dineIn")
            TableCategoryViewModel.setSelectedTable("hall-3")
            TableCategoryViewModel.startGetTableById()
            tryVerify(() => TableCategoryViewModel.hasSelectedTableData, 5000, "table loaded")
            screen = createTemporaryObject(screenComponent, root)
            verify(screen)
        }

        function test_pickSaveAndFindTheLine() {
            tap(findChild(screen, "catalogueCard"))
            let editor = null
            tryVerify(() => (editor = findChild(overlay(), "productDesktopView")) !== null && editor.ready, 5000,
                      "editor open")
            tryVerify(() => findChild(editor, "sizes") !== null)
            // The order-type control reloads the product when the editor opens.
            tryVerify(() => !ProductViewModel.isUpdatingProduct, 5000)
            waitForItemPolished(editor)

            // The second size, "extra" then feta.
            tryVerify(() => ProductViewModel.lineSizeId === "sz-greek-salad-1", 3000, "first size at start")
            compare(named(editor, "sizeButton").length, 2)
            tap(named(editor, "sizeButton")[1])
            tryCompare(ProductViewModel, "lineSizeId", "sz-greek-salad-2")
            const modifiers = findChild(editor, "productModifiers")
            tap(named(modifiers, "qualifierButton")[1]) // "extra"
            compare(modifiers.selectedQualifierId, "q-extra")
            tap(named(modifiers, "modifierButton")[0]) // feta
            compare(modifiers.selectedQualifierId, "")
            tryVerify(() => ProductViewModel.hasLineModifiers)
            tryVerify(() => findChild(editor, "lineModifierButton") !== null)

            // A tag typed in the tag sheet: the comma makes it a chip, in capitals.
            tap(findChild(editor, "tagButton"))
            let tags = null
            tryVerify(() => (tags = findChild(overlay(), "tagsWidget")) !== null, 3000, "tag sheet")
            tap(findChild(tags, "tagInput"))
            for (const c of "window,") keyClick(c)
            compare(tags.field.tags, ["WINDOW"])
            compare(findChild(tags, "tagInput").text, "")
            verify(findChild(tags, "tagInput").readOnly)
            const tag = "WINDOW"
            tap(findChild(tags, "tagsSave"))
            tryCompare(ProductViewModel, "lineTagText", tag)
            tryVerify(() => {
                const sheet = findChild(overlay(), "tagsWidget")
                return sheet === null || !sheet.visible
            }, 3000, "tag sheet closed")
            wait(300) // its barrier fades out

            tap(findChild(editor, "editorSave"))
            tryVerify(() => {
                const open = findChild(overlay(), "productDesktopView")
                return open === null || !open.visible
            }, 3000, "editor closed")

            // The line in the order panel, at the server's price: 12.00 + 1.50 x 1.5.
            const panel = findChild(screen, "orderPanel")
            tryVerify(() => OrderViewModel.orderProducts.count > 0 && !OrderViewModel.isLoading, 5000, "line added")
            const price = StringHelper.formatCurrency(14.25)
            tryVerify(() => findChild(panel, "amountDue") !== null && findChild(panel, "amountDue").text === price,
                      5000, "the panel's amount due is the server's price")
            // The lines the panel shows: the new one with the choices made in the editor.
            const lines = OrderViewModel.orderProducts
            compare(lines.count, 1)
            const at = lines.index(0, 0)
            const role = (name) => lines.data(at, OrderProductListModel[name])
            compare(role("ProductSizeIdRole"), "sz-greek-salad-2")
            compare(role("TagTextRole"), tag)
            compare(role("TmpPriceRole"), 14.25)
        }
    }
}
