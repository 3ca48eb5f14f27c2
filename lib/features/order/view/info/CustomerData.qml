import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The CUSTOMER tab: the customer linked to the order and the server's visit statistics, with EDIT CUSTOMER.
Item {
    id: root
    objectName: "customerData"

    property string customerId: ""

    CustomerDataState {
        id: data
        customerId: root.customerId
    }

    implicitWidth: 320
    implicitHeight: 400

    LoaderWidget {
        objectName: "customerDataProgress"
        anchors.centerIn: parent
        visible: data.progress
        color: Theme.primary
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        visible: !data.progress && data.hasCustomer
        spacing: 0

        ListView {
            objectName: "customerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: data.rows
            header: Label {
                objectName: "customerName"
                width: ListView.view.width
                bottomPadding: 10
                text: data.lastName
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
            highlighted: true
            onClicked: ScreenHost.open("PartSheet", {
                name: "EditCustomer", enableDrag: false,
                properties: { customerType: data.customerType, customer: data.customer, customerId: data.editCustomerId }
            })
        }
    }
}
