import QtQuick
import QtQuick.Controls
import App

// A page whose load ended with nothing to show: it says so, and pulling it down anywhere asks again (the
// same gesture as the filled page's grids).
Flickable {
    id: root

    property string text: Lang.no_results
    signal reload()

    contentWidth: width
    contentHeight: height
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true
    onDragEnded: if (contentY < originY - 70) root.reload()

    Label {
        objectName: "pullToReloadText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 20)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.text
        color: Theme.onSurface
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
