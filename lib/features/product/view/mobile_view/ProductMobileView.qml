import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The editor laid out for narrow windows (also the editor of an existing line on wide windows, inside the
// sheet). On narrow windows it carries the app bar whose back control closes it without saving.
Page {
    id: root
    objectName: "productMobileView"

    property string mode: "view"
    property string tagText: ""
    signal closeRequested()

    readonly property bool ready: ProductViewModel.hasProduct && ProductViewModel.hasCartProduct

    background: Rectangle { color: Theme.surface }

    header: AppViewModel.isMobile ? appBar : null

    AppBarWidget {
        id: appBar
        visible: AppViewModel.isMobile
        page: root.mode === "edit" ? "productEdit" : "productView"
        height: TableCategoryViewModel.selectedTable.length > 0 ? 80 : 60
        onClosePage: root.closeRequested()
    }

    Label {
        visible: !root.ready
        anchors.centerIn: parent
        text: "Product not found"
        color: Theme.onSurface
    }

    ProductEditorList {
        visible: root.ready
        anchors.fill: parent
        anchors.margins: 10
        mode: root.mode
        desktop: false
        tagText: root.tagText
        onTagTextChanged: root.tagText = tagText
        onCloseRequested: root.closeRequested()
    }
}
