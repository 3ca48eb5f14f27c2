import QtQuick
import QtQuick.Controls
import App

// The editor page of the route "/product" and the content of the editing sheet: a loading indicator while
// the product loads, then the narrow-window editor. Closing pops the route unless a sheet hosts the page.
Page {
    id: root
    objectName: "productView"

    property string productId: ""
    property string mode: "view"
    property bool inSheet: false
    signal closeRequested()

    background: Rectangle { color: Theme.surface }

    function close() {
        if (root.inSheet) root.closeRequested()
        else AppRouter.pop()
    }

    LoaderWidget {
        visible: ProductViewModel.isLoading
        anchors.fill: parent
        color: Theme.primary
    }

    Loader {
        id: mobile
        anchors.fill: parent
        active: !ProductViewModel.isLoading
        sourceComponent: ProductMobileView {
            mode: root.mode
            onCloseRequested: root.close()
        }
    }
}
