import QtQuick
import QtQuick.Controls
import App

// The editor in the shared bottom sheet of wide windows: a new line in ProductDesktopView, an existing
// line in ProductView (the narrow layout) on a panel. The product store opens it in the shell's screen host,
// which removes it once closed.
BottomSheet {
    id: sheet
    objectName: "productEditSheet"

    property string productId: ""
    property string mode: "view"

    Item {
        width: parent.width
        height: Math.min(sheet.windowHeight * 0.9, sheet.mode === "edit" ? 700 : Math.max(300, desktop.item ? desktop.item.implicitHeight : 300))

        Loader {
            id: desktop
            anchors.fill: parent
            active: sheet.mode !== "edit"
            sourceComponent: ProductDesktopView {
                mode: "view"
                onCloseRequested: sheet.close()
            }
        }

        Rectangle {
            visible: sheet.mode === "edit"
            anchors.fill: parent
            radius: 4
            color: Theme.surface
            Loader {
                anchors.fill: parent
                anchors.margins: 10
                active: sheet.mode === "edit"
                sourceComponent: ProductView {
                    productId: sheet.productId
                    mode: "edit"
                    inSheet: true
                    onCloseRequested: sheet.close()
                }
            }
        }
    }
}
