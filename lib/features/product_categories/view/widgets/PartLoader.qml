import QtQuick
import QtQuick.Controls
import App

// A screen part that another feature provides, loaded by its name with the given properties. Until that
// feature has built it, a short note stands in its place.
Item {
    id: root

    property string name: ""
    property var properties: ({})
    property string note: ""
    readonly property url partUrl: OrderPanelRules.partSource(name)
    readonly property bool present: loader.status === Loader.Ready
    readonly property alias item: loader.item

    implicitWidth: present ? loader.item.implicitWidth : 320
    implicitHeight: present ? loader.item.implicitHeight : notice.implicitHeight + 20

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: if (root.partUrl.toString() !== "") setSource(root.partUrl, root.properties)
    }

    Column {
        id: notice
        objectName: "partPlaceholder"
        visible: !root.present
        anchors.centerIn: parent
        width: Math.min(parent.width - 20, 420)
        spacing: 6
        Label {
            width: parent.width
            text: root.name
            font.bold: true
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            visible: root.note !== ""
            text: root.note
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
}
