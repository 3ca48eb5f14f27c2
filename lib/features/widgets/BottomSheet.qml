import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// A modal sheet at the foot of the window, as high as its content needs. It closes on a tap outside it
// and, while `enableDrag`, when dragged down. `withOpacity` gives a translucent sheet over an undimmed
// screen. Declare the content as children with a height of their own (the sheet is as high as they are),
// call open(); `closed` fires however it closes.
//
//   BottomSheet { id: sheet; enableDrag: false; MyForm { } }   ...   sheet.open()
Popup {
    id: sheet

    default property alias content: box.data
    property bool enableDrag: true
    property bool withOpacity: false
    // How far the sheet is pulled down while being dragged.
    readonly property real dragOffset: drag.active ? Math.max(0, drag.translation.y) : 0

    // Slides the sheet in and out without breaking the placement binding.
    property real travel: 0

    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property real inset: AppViewModel.isMobile ? 0 : 10

    parent: T.Overlay.overlay
    width: WidgetRules.bottomSheetWidth(windowWidth, AppViewModel.isMobile)
    height: Math.min(box.childrenRect.height + 2 * inset + 1, windowHeight)
    x: (windowWidth - width) / 2
    y: windowHeight - height + dragOffset + travel
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // Takes the keys while open, so that Esc reaches the close policy.
    focus: true
    Material.elevation: 4

    T.Overlay.modal: Rectangle {
        color: sheet.withOpacity ? "transparent"
                                 : Qt.rgba(Theme.surfaceContainerHighest.r, Theme.surfaceContainerHighest.g,
                                           Theme.surfaceContainerHighest.b, 0.7)
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    enter: Transition {
        NumberAnimation { property: "travel"; from: sheet.height; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "travel"; from: 0; to: sheet.height; duration: 150; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        objectName: "bottomSheetBackground"
        radius: 4
        color: sheet.withOpacity
               ? Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85)
               : Theme.surfaceContainerHighest
        // Only the top corners are rounded.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Item {
        Rectangle {
            objectName: "bottomSheetBox"
            anchors.fill: parent
            radius: 4
            color: sheet.withOpacity ? Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.3)
                                     : Theme.surface
            // Grey border on the top, left and right sides only.
            Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: "grey" }
            Rectangle { anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 1; color: "grey" }
            Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 1; color: "grey" }
        }
        Item {
            id: box
            anchors.fill: parent
            anchors.margins: sheet.inset
            anchors.topMargin: sheet.inset + 1
        }
        DragHandler {
            id: drag
            objectName: "bottomSheetDrag"
            enabled: sheet.enableDrag
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > sheet.height / 3)
                    sheet.close()
            }
        }
    }
}
