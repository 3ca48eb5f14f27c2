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
    readonly property real maxHeight: Window.window ? Window.window.height * 0.85 : 700

    signal back()
    signal done()

    implicitWidth: 600
    implicitHeight: Math.min(layout.implicitHeight, maxHeight)

    CustomerFormState {
        id: formState
        receiptId: root.receiptId
        onCloseRequested: root.done()
    }
    Component.onCompleted: formState.startCreate()

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "createCustomerTitle"
                Layout.fillWidth: true
                text: formState.title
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
            visible: formState.customerType === "company"
            spacing: 8
            Label { text: " " + Lang.copy_from_tax_office; color: Theme.onSurface }
            TextField {
                id: vatField
                objectName: "vatSearchField"
                Layout.fillWidth: true
                placeholderText: Lang.vat_search
                inputMethodHints: Qt.ImhDigitsOnly
                leftPadding: 36
                onTextChanged: formState.keyword = text
                onAccepted: lookupButton.clicked()
                SearchIcon { anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.onSurfaceVariant }
                TapOutside { target: vatField; enabled: vatField.activeFocus; onTapped: vatField.focus = false }
                Connections {
                    target: formState
                    function onKeywordChanged() { if (vatField.text !== formState.keyword) vatField.text = formState.keyword }
                }
            }
            RoundButton {
                id: lookupButton
                objectName: "vatSearchButton"
                contentItem: ShellIcon { name: "chevron_right"; size: 20; color: "white" }
                Accessible.name: Lang.vat_search
                Material.background: formState.keywordComplete ? Theme.primary : "grey"
                Material.foreground: "white"
                onClicked: {
                    vatField.focus = false
                    formState.lookup()
                }
            }
        }

        Button {
            objectName: "userExistsButton"
            Layout.fillWidth: true
            visible: formState.userExists
            text: Lang.alert_user_exists
            Material.background: Theme.error
            Material.foreground: Theme.onError
            onClicked: formState.userExists = false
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
                    visible: formState.customerType === ""
                    width: 300
                    spacing: 4
                    InkWellWidget {
                        objectName: "kindIndividual"
                        width: 148; height: 100
                        colorText: "#12918F"
                        title: Lang.individual
                        icon: "person"
                        onTapped: formState.chooseKind("individual")
                    }
                    InkWellWidget {
                        objectName: "kindCompany"
                        width: 148; height: 100
                        colorText: "#3E96B6"
                        title: Lang.company
                        icon: "business"
                        onTapped: formState.chooseKind("company")
                    }
                }

                Loader {
                    width: parent.width
                    // Hidden while a request runs; made anew from the values when it ends.
                    active: formState.customerType !== "" && !root.loading
                    sourceComponent: CustomerForm {
                        formState: formState
                        hideInvoice: formState.customerType !== "company"
                    }
                }
            }
        }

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
                visible: formState.customerType !== ""
                highlighted: true
                text: StringHelper.sanitizeUppercase(Lang.action_save)
                onClicked: formState.save()
            }
        }
    }
}
