import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The edit view of a stored customer: its form without the tax-authority lookup (the VAT number stays as
// stored), BACK and SAVE. It closes (`done`) once the server saved the change, so a refusal keeps the edits.
// Without a `customer` it edits the current order's customer.
Item {
    id: root
    objectName: "editCustomer"

    property var customer: ({})
    property string customerType: ""
    property string customerId: ""
    readonly property bool loading: OrderSettingsViewModel.isServiceRequestLoading
    readonly property real padding: 12
    readonly property real maxHeight: Window.window ? Window.window.height * 0.85 : 700

    signal done()

    implicitWidth: 600
    implicitHeight: Math.min(layout.implicitHeight + 2 * padding, maxHeight)

    CustomerFormState {
        id: customerState
        editing: true
        onCloseRequested: root.done()
    }
    Component.onCompleted: {
        const stored = root.customer && Object.keys(root.customer).length > 0
                       ? root.customer : OrderSettingsViewModel.currentOrderCustomer()
        customerState.startEdit(stored)
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "editCustomerTitle"
                Layout.fillWidth: true
                text: customerState.title
                font.bold: true
                font.pixelSize: 18
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "editCustomerClose"
                contentItem: ShellIcon { name: "close"; size: 20 }
                Accessible.name: Lang.action_close
                onClicked: root.done()
            }
        }

        LoaderWidget {
            Layout.alignment: Qt.AlignHCenter
            visible: root.loading
            color: Theme.primary
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 100
            Layout.preferredHeight: contentHeight
            contentHeight: formLoader.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }
            Loader {
                id: formLoader
                width: body.width
                active: customerState.customerType !== "" && !root.loading
                sourceComponent: CustomerForm {
                    formState: customerState
                    hideInvoice: customerState.customerType !== "company"
                }
            }
        }

        // Room for the on-screen keyboard.
        Item { Layout.preferredHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 }

        RowLayout {
            Layout.fillWidth: true
            visible: !root.loading
            Button {
                objectName: "editCustomerBack"
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.action_back)
                onClicked: root.done()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "editCustomerSave"
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                text: StringHelper.sanitizeUppercase(Lang.action_save)
                onClicked: customerState.save()
            }
        }
    }
}
