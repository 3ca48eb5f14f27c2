import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// The product cards. A tap adds the product at once, asks for its weight or opens the product editor, by
// the catalogue store's rule; choosing a category brings the grid back to its top.
Item {
    id: root

    property var products: null
    property bool pullToRefresh: false

    readonly property bool wide: !AppViewModel.isMobile
    readonly property var prefs: AppViewModel.preferences
    readonly property var layout: Responsive.gridDelegate(width, wide && prefs.itemSize !== undefined ? prefs.itemSize : 150)

    // The family a label here takes from the window (the cards' names are plain texts, see the delegate).
    readonly property string textFamily: fontProbe.font.family
    Label { id: fontProbe; visible: false }

    // The product asked of the editor's store, until its answer comes.
    property string pendingEditor: ""

    function tapProduct(productId) {
        const route = ProductCategoryViewModel.tapProduct(productId)
        if (route === "weight")
            ScreenHost.open("PartDialog", {
                name: "WeightItem",
                properties: { productId: productId, isStandalone: true },
                followsWeight: true
            })
        else if (route === "editor")
            openEditor(productId)
    }

    // The editor's store loads the product first (without a context: the store then opens nothing itself);
    // the editor opens once it has it, else the notice.
    function openEditor(productId) {
        pendingEditor = productId
        ProductViewModel.startGetProductById("view", productId, "", null, AppViewModel.mode === "Takeaway")
    }
    Connections {
        target: ProductViewModel
        function onProductLoaded(ok, productId, mode) {
            if (mode !== "view" || productId !== root.pendingEditor) return
            root.pendingEditor = ""
            if (ok)
                ProductViewModel.openProductEditor(null, productId, "view", AppViewModel.isMobile)
            else
                AppViewModel.postNotice(Lang.error_action, "error", 4000)
        }
    }

    Label {
        objectName: "noResults"
        anchors.centerIn: parent
        visible: !root.products || root.products.count === 0
        text: Lang.no_results
        font.bold: true
        color: Theme.onSurface
    }

    GridView {
        id: grid
        objectName: "productGrid"
        anchors.fill: parent
        // Each cell carries the gap after its card, the last one too: the row runs one gap past the edge.
        anchors.rightMargin: -root.layout.spacing
        clip: true
        visible: root.products && root.products.count > 0
        model: root.products
        cellWidth: root.layout.cellExtent
        cellHeight: root.layout.cellExtent
        boundsBehavior: root.pullToRefresh ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onDragEnded: if (root.pullToRefresh && contentY < originY - 70) ProductCategoryViewModel.startGetProductCategories()

        NumberAnimation {
            id: toTop
            target: grid
            property: "contentY"
            duration: 40
            easing.type: Easing.OutQuad
        }
        Timer {
            id: toTopDelay
            interval: 50
            onTriggered: { toTop.from = grid.contentY; toTop.to = grid.originY; toTop.start() }
        }
        Connections {
            target: ProductCategoryViewModel
            function onUpdateProductListChanged() {
                if (ProductCategoryViewModel.updateProductList && grid.count > 0) toTopDelay.restart()
            }
        }

        // A card is its surface, a press area and its name: no control under it, so that a full grid is made
        // and torn down quickly (a load that ends a search drops every card at once).
        delegate: RaisedCard {
            id: card
            required property string productId
            required property string name
            required property string colorText
            required property bool lightText
            objectName: "product_" + productId
            width: root.layout.tileExtent
            height: root.layout.tileExtent
            color: card.colorText !== "" ? StringHelper.colorFromHex(card.colorText) : Theme.surfaceContainerHigh

            // The press area carries the card's role and name, so that a screen reader can name and press it.
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: card.name
                Accessible.onPressAction: root.tapProduct(card.productId)
                onClicked: root.tapProduct(card.productId)
            }
            Text {
                anchors.fill: parent
                anchors.margins: 4
                text: root.prefs.productIsUppercase === true ? StringHelper.sanitizeUppercase(card.name) : card.name
                font.family: root.textFamily
                font.bold: root.prefs.productIsBold === true
                font.pixelSize: root.prefs.itemFontSize !== undefined ? root.prefs.itemFontSize : 12
                color: card.lightText ? "white" : "black"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
        }
    }
}
