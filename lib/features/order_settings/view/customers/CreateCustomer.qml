import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The create view: the kind tiles, for a company the tax-authority lookup by VAT number, the form, BACK (only
// inside the customer sheet) and SAVE. Opened for a receipt it starts on the company form. It closes (`done`)
// when the server saved the customer, and stays with its values when the save was refused.
Item {
    id: root
    objectName: "createCustomer"

    property string receiptId: ""
    // Inside the customer sheet: BACK returns to its search.
    property bool canGoBack: false
    readonly property bool loading: OrderSettingsViewModel.isServiceRequestLoading
    readonly property real padding: 12
    readonly property real maxHeight: Window.window ? Window.window.height * 0.85 : 700

    signal back()
    signal done()

    implicitWidth: 600
    implicitHeight: Math.min(layout.implicitHeight + 2 * padding, maxHeight)

    CustomerFormState {
        id: customerState
        receiptId: root.receiptId
        onCloseRequested: root.done()
    }
    Component.onCompleted: customerState.startCreate()

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "createCustomerTitle"
                Layout.fillWidth: true
                text: customerState.title
                font.bold: true
                font.pixelSize: 18
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "createCustomerClose"
                contentItem: ShellIcon { name: "close"; size: 20 }
                Accessible.name: Lang.action_close
                onClicked: root.done()
            }
        }

        // The tax-authority lookup, for a company only.
        RowLayout {
            Layout.fillWidth: true
            visible: customerState.customerType === "company"
            spacing: 8
            Label { text: " " + Lang.copy_from_tax_office; color: Theme.onSurface }
            TextField {
                id: vatField
                objectName: "vatSearchField"
                Layout.fillWidth: true
                placeholderText: Lang.vat_search
                inputMethodHints: Qt.ImhDigitsOnly
                leftPadding: 36
                onTextChanged: customerState.keyword = text
                onAccepted: lookupButton.clicked()
                SearchIcon { anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.onSurfaceVariant }
                TapOutside { target: vatField; enabled: vatField.activeFocus; onTapped: vatField.focus = false }
                Connections {
                    target: customerState
                    function onKeywordChanged() { if (vatField.text !== customerState.keyword) vatField.text = customerState.keyword }
                }
            }
            RoundButton {
                id: lookupButton
                objectName: "vatSearchButton"
                contentItem: ShellIcon { name: "chevron_right"; size: 20; color: lookupButton.Material.foreground }
                Accessible.name: Lang.vat_search
                Material.background: customerState.keywordComplete ? Theme.primary : "grey"
                Material.foreground: Theme.textOn(Material.background)
                onClicked: {
                    vatField.focus = false
                    customerState.lookup()
                }
            }
        }

        Button {
            objectName: "userExistsButton"
            Layout.fillWidth: true
            visible: customerState.userExists
            text: Lang.alert_user_exists
            Material.background: Theme.error
            Material.foreground: Theme.onError
            onClicked: customerState.userExists = false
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
            contentHeight: bodyColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }

            Column {
                id: bodyColumn
                width: body.width

                // The kind chooser while no kind is chosen.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: customerState.customerType === ""
                    width: 300
                    spacing: 4
                    InkWellWidget {
                        objectName: "kindIndividual"
                        width: 148; height: 100
                        colorText: "#12918F"
                        title: Lang.individual
                        icon: "person"
                        onTapped: customerState.chooseKind("individual")
                    }
                    InkWellWidget {
                        objectName: "kindCompany"
                        width: 148; height: 100
                        colorText: "#3E96B6"
                        title: Lang.company
                        icon: "business"
                        onTapped: customerState.chooseKind("company")
                    }
                }

                Loader {
                    width: parent.width
                    // Hidden while a request runs; made anew from the values when it ends.
                    active: customerState.customerType !== "" && !root.loading
                    sourceComponent: CustomerForm {
                        formState: customerState
                        hideInvoice: customerState.customerType !== "company"
                    }
                }
            }
        }

        // Room for the on-screen keyboard.
        Item { Layout.preferredHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 }

        RowLayout {
            Layout.fillWidth: true
            visible: !root.loading
            Button {
                objectName: "createCustomerBack"
                visible: root.canGoBack
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.action_back)
                onClicked: root.back()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "createCustomerSave"
                visible: customerState.customerType !== ""
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                text: StringHelper.sanitizeUppercase(Lang.action_save)
                onClicked: customerState.save()
            }
        }
    }
}
