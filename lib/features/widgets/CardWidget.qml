import QtQuick

// A coloured panel, corners of radius 4, its content placed by `alignment` (centre right) inside
// `padding` (2 left, 2 top, 4 right, 2 bottom).
Rectangle {
    id: root

    default property alias content: holder.data
    property int alignment: Qt.AlignRight | Qt.AlignVCenter
    property real leftPadding: 2
    property real topPadding: 2
    property real rightPadding: 4
    property real bottomPadding: 2

    radius: 4
    color: "transparent"
    implicitWidth: holder.childrenRect.width + leftPadding + rightPadding
    implicitHeight: holder.childrenRect.height + topPadding + bottomPadding

    Item {
        id: holder
        objectName: "cardHolder"
        readonly property Item child: children.length > 0 ? children[0] : null
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.topMargin: root.topPadding
        anchors.rightMargin: root.rightPadding
        anchors.bottomMargin: root.bottomPadding

        // Places the (single) child as `alignment` asks.
        function place() {
            if (!child) return
            const a = root.alignment
            child.x = (a & Qt.AlignLeft) ? 0 : (a & Qt.AlignHCenter) ? (width - child.width) / 2 : width - child.width
            child.y = (a & Qt.AlignTop) ? 0 : (a & Qt.AlignBottom) ? height - child.height : (height - child.height) / 2
        }
        onWidthChanged: place()
        onHeightChanged: place()
        onChildChanged: place()
        Connections {
            target: holder.child
            function onWidthChanged() { holder.place() }
            function onHeightChanged() { holder.place() }
        }
    }
    onAlignmentChanged: holder.place()
}
