import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The frame of the plate-order and order-type dialogs of select mode: a title, the choosing part, and
// CANCEL and UPDATE at the two ends. A tap outside does not close it.
CustomDialog {
    id: dialog
    objectName: "bulkEditDialog"

    // "plateOrder" or "orderType"
    property string kind: "plateOrder"

    width: AppViewModel.isMobile ? (parent ? parent.width - 40 : 350) : 340
    height: 220
    closePolicy: Popup.NoAutoClose

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: dialog.kind === "plateOrder" ? Lang.action_plate_order : Lang.product_order_type
            font.bold: true
            font.pixelSize: 18
            color: Theme.primaryText
        }
        Loader {
            id: part
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            sourceComponent: dialog.kind === "plateOrder" ? plateComponent : typeComponent
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "bulkEditCancel"
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                onClicked: {
                    if (dialog.kind === "plateOrder") part.item.choices.cancelPlateOrder()
                    else part.item.choices.cancelOrderType()
                    dialog.close()
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "bulkEditUpdate"
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                onClicked: {
                    if (dialog.kind === "plateOrder") part.item.choices.confirmPlateOrder()
                    else part.item.choices.confirmOrderType()
                    dialog.close()
                }
            }
        }
    }

    Component { id: plateComponent; UpdatePlateOrder {} }
    Component { id: typeComponent; UpdateOrderType {} }
}
