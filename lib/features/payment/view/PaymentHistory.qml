import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The HISTORY tab: the order's total, paid and due amounts, and a card for each payment made on it.
Item {
    id: root

    // A PaymentScreen: its history list and totals.
    property var screen

    readonly property bool empty: !screen || screen.history.count === 0

    Label {
        objectName: "noHistory"
        anchors.centerIn: parent
        visible: root.empty
        text: "no history"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        visible: !root.empty
        spacing: 8

        Flow {
            objectName: "historyTotals"
            Layout.fillWidth: true
            visible: root.screen && root.screen.hasHistoryOrder
            spacing: 10
            Label { text: StringHelper.sanitizeUppercase(Lang.order_total) + ": " + (root.screen ? root.screen.historyTotalText : "") }
            Rectangle { width: 1; height: 18; color: Theme.outlineVariant }
            Label { text: Lang.payment_title_paid + ": " + (root.screen ? root.screen.historyPaidText : "") }
            Rectangle { width: 1; height: 18; color: Theme.outlineVariant }
            Label { text: Lang.payment_title_due + ": " + (root.screen ? root.screen.historyDueText : "") }
        }

        GridView {
            id: grid
            objectName: "historyGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // By the window's width, not the tab's.
            readonly property real maxExtent: root.Window.width < 500 ? 300 : 200
            readonly property var layout: Responsive.gridDelegate(width, maxExtent)
            cellWidth: layout.cellExtent
            cellHeight: layout.cellExtent
            model: root.screen ? root.screen.history : null
            delegate: Item {
                required property string typeName
                required property string amountText
                required property string tipText
                required property bool hasStamp
                required property string dateText
                required property string timeText
                required property bool isCancelled
                width: grid.layout.tileExtent
                height: grid.layout.tileExtent

                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: isCancelled ? Theme.error : Theme.tertiary
                    layer.enabled: false

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        RowLayout {
                            Layout.fillWidth: true
                            visible: hasStamp
                            Label { text: dateText; color: Theme.onSecondary; Layout.fillWidth: true }
                            Label { text: timeText; color: Theme.onSecondary }
                        }
                        Item { Layout.fillHeight: true }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: typeName
                            font.pixelSize: 17
                            color: Theme.onSecondary
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: amountText
                            font.pixelSize: 20
                            color: Theme.onSecondary
                        }
                        Item { Layout.fillHeight: true }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredHeight: 20
                            text: tipText
                            font.pixelSize: 17
                            color: Theme.onSecondary
                        }
                    }
                }
            }
        }
    }
}
