import QtQuick
import QtQuick.Controls
import App

// The floating bar of the notice on screen: its text centred on the colour of its kind, a close button,
// dismissed by a downward swipe; 400 wide on a wide window, the window's width on a narrow one (its holder
// sizes it).
Rectangle {
    id: bar
    objectName: "noticeBar"

    property MainScreenController controller: null

    readonly property string role: controller ? controller.noticeColorRole : ""

    visible: controller !== null && controller.noticeVisible
    implicitWidth: 400
    implicitHeight: Math.max(48, message.implicitHeight + 16)
    z: 100
    radius: 4
    color: role === "tertiary" ? Theme.tertiary : role === "error" ? Theme.error : Theme.primary
    readonly property color ink: role === "tertiary" ? Theme.onTertiary : role === "error" ? Theme.onError : Theme.onPrimary

    Label {
        id: message
        objectName: "noticeText"
        anchors.left: parent.left
        anchors.right: close.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: close.width
        text: bar.controller ? bar.controller.noticeMessage : ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // Two lines at most, so that the bar stays within the lane kept for it.
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 14
        font.weight: Font.Medium
        color: bar.ink
    }

    ToolButton {
        id: close
        objectName: "noticeClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: "Close"
        contentItem: ShellIcon { name: "close"; size: 16; color: bar.ink }
        onClicked: bar.controller.closeNotice()
    }

    DragHandler {
        target: null
        xAxis.enabled: false
        onActiveChanged: if (!active && translation.y > 20) bar.controller.closeNotice()
    }
}
