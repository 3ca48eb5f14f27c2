import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The open order: header, lines, total and, while it is still to be dealt with, the preparation chips and
// its buttons.
Pane {
    id: details
    objectName: "webOrderDetails"
    property WebOrdersState webState
    property bool showBack: false
    readonly property var order: webState ? webState.openOrder : ({})

    padding: 12
    background: Rectangle { color: Theme.surface }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ToolButton {
                visible: details.showBack
                objectName: "webOrderBack"
                Accessible.name: "Back"
                contentItem: ShellIcon { name: "back"; size: 22; color: Theme.onSurface }
                onClicked: details.webState.closeOrder()
            }
            Rectangle {
                readonly property color tint: details.order.sourceColor || "grey"
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
                radius: 4
                implicitWidth: tag.implicitWidth + 10
                implicitHeight: tag.implicitHeight + 6
                Row {
                    id: tag
                    anchors.centerIn: parent
                    spacing: 4
                    WebOrderSourceBadge { size: 14; letter: details.order.sourceLetter || ""; color: parent.parent.tint; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: details.order.sourceLabel || ""; color: parent.parent.tint; font.pixelSize: 12 }
                }
            }
            Label { text: details.order.orderNumber || ""; font.bold: true; font.pixelSize: 16; color: Theme.onSurface; Layout.fillWidth: true }
            WebOrderStatusBadge { text: details.order.statusLabel || ""; statusColor: details.order.statusColor || "grey" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            ShellIcon { name: "schedule"; size: 14; color: Theme.onSurfaceVariant }
            Label { text: details.order.arrivalText || ""; color: Theme.onSurfaceVariant; font.pixelSize: 12 }
            ShellIcon { name: "person"; size: 14; color: Theme.onSurfaceVariant; Layout.leftMargin: 8 }
            Label {
                text: details.order.customerName || ""
                color: Theme.onSurfaceVariant
                font.pixelSize: 12
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        RowLayout {
            visible: details.order.prepTimeMinutes !== undefined && details.order.prepTimeMinutes !== null
            spacing: 4
            ShellIcon { name: "timer"; size: 14; color: Theme.primaryText }
            Label {
                objectName: "webOrderPrepTime"
                text: "Prep time: " + details.order.prepTimeMinutes + " min"
                color: Theme.primaryText
                font.pixelSize: 13
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: details.webState ? details.webState.openLines : null
            delegate: Column {
                required property string name
                required property int quantity
                required property string lineTotalText
                required property int index
                width: ListView.view.width
                Rectangle { visible: index > 0; width: parent.width; height: 1; color: Theme.outlineVariant }
                RowLayout {
                    width: parent.width
                    height: 36
                    spacing: 8
                    Rectangle {
                        implicitWidth: 32; implicitHeight: 24; radius: 4
                        color: Theme.surfaceContainerHigh
                        Label { anchors.centerIn: parent; text: quantity + "×"; font.pixelSize: 12; font.bold: true; color: Theme.onSurface }
                    }
                    Label { text: name; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.onSurface }
                    Label { text: lineTotalText; color: Theme.onSurface }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
        RowLayout {
            Layout.fillWidth: true
            Label { text: "Total"; font.bold: true; Layout.fillWidth: true; color: Theme.onSurface }
            Label { text: details.order.totalText || ""; font.bold: true; color: Theme.onSurface }
        }

        ColumnLayout {
            visible: details.order.hasActions === true
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Label { text: "Prep:"; color: Theme.onSurface }
                ListView {
                    Layout.fillWidth: true
                    implicitHeight: 34
                    orientation: ListView.Horizontal
                    spacing: 6
                    clip: true
                    model: details.webState ? details.webState.prepChoices : []
                    delegate: WebOrderPill {
                        required property int modelData
                        objectName: "prepChip_" + modelData
                        text: modelData + "m"
                        pillColor: Theme.primary
                        selected: details.order.prepTimeMinutes === modelData
                        onClicked: details.webState.setPrepTime(modelData)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                visible: details.order.isAwaiting === true
                WebOrderActionButton {
                    objectName: "webOrderReject"
                    Layout.fillWidth: true
                    text: "Reject"
                    iconName: "close"
                    fill: Theme.carnation
                    onClicked: details.webState.act("reject")
                }
                WebOrderActionButton {
                    objectName: "webOrderAccept"
                    Layout.fillWidth: true
                    text: "Accept"
                    iconName: "check"
                    fill: "#51CF67"
                    onClicked: details.webState.act("accept")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                visible: details.order.isAccepted === true
                WebOrderActionButton {
                    objectName: "webOrderReady"
                    Layout.fillWidth: true
                    text: details.order.readyLabel || ""
                    iconName: details.order.callsDelivery ? "local_shipping" : "check"
                    fill: "#1383F1"
                    onClicked: details.webState.act("ready")
                }
                WebOrderActionButton {
                    objectName: "webOrderCancel"
                    Layout.fillWidth: true
                    text: "Cancel"
                    iconName: "cancel"
                    outlined: true
                    onClicked: details.webState.act("cancel")
                }
            }
        }
    }
}
