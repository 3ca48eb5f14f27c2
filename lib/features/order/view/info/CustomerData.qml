import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The CUSTOMER tab: the customer linked to the order and the server's visit statistics, with EDIT CUSTOMER.
Item {
    id: root
    objectName: "customerData"

    property string customerId: ""

    CustomerDataState {
        id: panel
        customerId: root.customerId
    }

    implicitWidth: 320
    implicitHeight: 400

    LoaderWidget {
        objectName: "customerDataProgress"
        anchors.centerIn: parent
        visible: panel.progress
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        visible: !panel.progress && panel.hasCustomer
        spacing: 0

        ListView {
            objectName: "customerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: panel.rows
            header: Label {
                objectName: "customerName"
                width: ListView.view.width
                bottomPadding: 10
                text: panel.lastName
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.onSurface
            }
            delegate: ReceiptRow {
                required property var model
                objectName: "customerRow"
                title: model.title
                text: model.text
            }
        }
        Button {
            objectName: "editCustomerButton"
            Layout.fillWidth: true
            text: Lang.customer_edit
            Material.background: Theme.primary
            Material.foreground: Theme.onPrimary
            onClicked: ScreenHost.open("PartSheet", {
                name: "EditCustomer", enableDrag: false,
                properties: { customerType: panel.customerType, customer: panel.customer, customerId: panel.editCustomerId }
            })
        }
    }
}
