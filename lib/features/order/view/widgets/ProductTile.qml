import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The contents of an order line's tile: the status block with the quantity, the time with the order type
// and plate order, the name with its size and the price, the modifiers, and the tag and comments. Kind
// "order" draws an order row; any other kind a choice row (split and partial payment) with a label and
// the given colours.
Rectangle {
    id: root

    required property var row
    property OrderLineListModel rows: null
    property string kind: "order"
    property string label: ""
    property bool selected: row.selected
    property color defaultColor: "transparent"
    property color selectedColor: "transparent"

    readonly property bool isOrder: kind === "order"
    readonly property real scale_: AppViewModel.preferences.orderItemScale !== undefined ? AppViewModel.preferences.orderItemScale : 1
    readonly property real pad: row.density > 0 ? 10 : 5

    color: isOrder ? "transparent" : (selected ? selectedColor : defaultColor)
    implicitHeight: Math.max(content.implicitHeight + 2 * pad, 48)

    ProductColor {
        id: status
        visible: root.isOrder
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        row: root.row
    }

    ColumnLayout {
        id: content
        anchors {
            left: root.isOrder ? status.right : parent.left
            leftMargin: root.isOrder ? 5 : 10
            right: parent.right
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            ProductTime { time: root.row.time; scale_: root.scale_ }
            Item { Layout.fillWidth: true }
            Label {
                text: root.row.orderTypeName
                font.pixelSize: 11
                font.bold: root.row.dineIn
                color: Theme.onSurfaceVariant
            }
            PlateOrder {
                visible: root.row.dineIn
                text: root.row.plateOrder
                scale_: root.scale_
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                visible: root.label !== ""
                text: root.label
                font.pixelSize: 12
                font.bold: true
                color: Theme.isDark ? "white" : Qt.rgba(0, 0, 0, 0.6)
            }
            ProductTitle {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                name: root.row.name
                sizeText: root.row.sizeText
                scale_: root.scale_
            }
            ProductPrice {
                Layout.alignment: Qt.AlignTop
                rows: root.rows
                cartId: root.row.cartId
                scale_: root.scale_
            }
        }

        // The parts few lines have are made only for those lines: a row is made each time it scrolls in.
        Loader {
            Layout.fillWidth: true
            active: root.row.modifiers.length > 0
            visible: active
            sourceComponent: Modifiers {
                entries: root.row.modifiers
                scale_: root.scale_
            }
        }

        Loader {
            Layout.fillWidth: true
            active: root.row.showLastLine
            visible: active
            sourceComponent: RowLayout {
                Loader {
                    active: root.row.tagText !== undefined && root.row.tagText !== ""
                    visible: active
                    sourceComponent: ItemTag { tagText: root.row.tagText !== undefined ? root.row.tagText : "" }
                }
                Item { Layout.fillWidth: true }
                Loader {
                    active: root.row.comments !== undefined
                    visible: active
                    sourceComponent: ItemComments {
                        productName: root.row.productFirstName
                        comments: root.row.comments !== undefined ? root.row.comments : ""
                    }
                }
            }
        }
    }
}
