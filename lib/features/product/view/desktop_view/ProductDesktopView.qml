import QtQuick
import QtQuick.Controls
import App

// The editor of a new line on wide windows, shown in the bottom sheet.
Item {
    id: root
    objectName: "productDesktopView"

    property string mode: "view"
    property string tagText: ""
    signal closeRequested()

    readonly property bool ready: ProductViewModel.hasProduct && ProductViewModel.hasCartProduct
                                  && !ProductViewModel.isLoading
    readonly property real contentHeight: ready ? list.contentHeight : 200
    implicitWidth: 600
    implicitHeight: Math.min(contentHeight, (Window.height > 0 ? Window.height : 800) * 0.9)

    LoaderWidget {
        visible: !root.ready
        anchors.fill: parent
        color: Theme.primary
    }

    ProductEditorList {
        id: list
        visible: root.ready
        anchors.fill: parent
        mode: root.mode
        desktop: true
        tagText: root.tagText
        onTagTextChanged: root.tagText = tagText
        onCloseRequested: root.closeRequested()
    }
}
