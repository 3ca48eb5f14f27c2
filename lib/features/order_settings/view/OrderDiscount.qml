import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The discount sheet's content: the branch's rules are asked for when it opens; the list, or the
// no-permission text; APPLY DISCOUNT once a discount is chosen. `done` closes the sheet that holds it.
Item {
    id: root
    objectName: "orderDiscount"

    property string discountType: "order"
    signal done()

    OrderDiscountState {
        id: discount
        discountType: root.discountType
    }

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: StringHelper.sanitizeUppercase(root.discountType === "order" ? Lang.discount_order : Lang.discount_product)
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        LoaderWidget {
            objectName: "discountLoader"
            Layout.alignment: Qt.AlignHCenter
            visible: discount.loading
            color: Theme.primary
        }
        Label {
            objectName: "discountNoRights"
            Layout.fillWidth: true
            visible: discount.noPermission
            text: root.discountType === "order" ? Lang.discount_no_rights_order : Lang.discount_no_rights_product
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        Label {
            visible: discount.listShown
            text: Lang.discount_list
            font.pixelSize: 12
            color: Theme.onSurfaceVariant
        }
        ComboBox {
            objectName: "discountList"
            visible: discount.listShown
            Layout.fillWidth: true
            model: discount.texts
            currentIndex: discount.selectedIndex
            displayText: currentIndex < 0 ? "" : currentText
            onActivated: (index) => discount.choose(index)
        }
        Item { Layout.preferredHeight: 10 }
        Button {
            objectName: "discountApply"
            visible: discount.canApply
            Layout.fillWidth: true
            text: Lang.discount_apply
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            onClicked: {
                root.done()
                discount.apply()
            }
        }
    }
}
