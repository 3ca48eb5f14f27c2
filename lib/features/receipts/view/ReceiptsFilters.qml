import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The search filters: the day with its picker, then check boxes for the order origins, the receipt types and
// the payment types. Changing a filter requests nothing: SEARCH does.
ScrollView {
    id: filters
    objectName: "receiptsFilters"
    clip: true
    contentWidth: availableWidth
    // The column fits its width: a sideways bar would only lie over the last check boxes and take their taps.
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    // The upright bar keeps a lane of its own beside the boxes, so that it takes none of their taps; kept
    // whether or not it shows, so that nothing moves when it does.
    rightPadding: ScrollBar.vertical.width

    function openPicker() {
        const today = DatePickerRules.today()
        const picker = ScreenHost.open("DatePicker", {
            firstDay: DatePickerRules.rangeFirst("2025-01-01", today),
            lastDay: today,
            initialDay: today,
            localeName: ReceiptsViewModel.pickerLocale()
        })
        if (picker) picker.picked.connect(day => ReceiptsViewModel.setSelectedDay(day))
    }

    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 12
        font.bold: true
        color: Theme.onSurface
    }

    // A bordered box of check boxes; `checkedValues` is the store's list the boxes follow.
    component CheckList: Rectangle {
        id: box
        property var options: []
        property var checkedValues: []
        property string namePrefix: ""
        signal toggled(var value)
        Layout.fillWidth: true
        Layout.preferredHeight: 150
        border.color: Theme.outline
        radius: 4
        color: "transparent"
        ListView {
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: box.options
            delegate: CheckBox {
                required property var modelData
                width: ListView.view.width
                objectName: box.namePrefix + modelData.value
                text: modelData.label
                checked: box.checkedValues.indexOf(modelData.value) >= 0
                onClicked: box.toggled(modelData.value)
            }
        }
    }

    ColumnLayout {
        width: filters.availableWidth - 12
        x: 6
        spacing: 4

        Heading { text: StringHelper.sanitizeUppercase(Lang.receipts_date) }
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                border.color: Theme.outline
                radius: 4
                color: "transparent"
                Label {
                    objectName: "receiptsDay"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.onSurface
                    text: ReceiptsViewModel.selectedDay
                          ? StringHelper.formatDate(ReceiptsViewModel.selectedDay, "dayOnly", "el")
                          : Lang.receipts_select_date
                }
            }
            ToolButton {
                objectName: "receiptsPickDay"
                Accessible.name: Lang.receipts_select_date
                contentItem: ShellIcon { name: "calendar_today"; color: Theme.onSurface }
                onClicked: filters.openPicker()
            }
        }

        Heading { text: StringHelper.sanitizeUppercase(Lang.product_order_type) }
        CheckList {
            visible: options.length > 0
            namePrefix: "receiptsOrigin_"
            options: AppViewModel.hasInitialData ? ReceiptsViewModel.originOptions() : []
            checkedValues: ReceiptsViewModel.selectedOrigins
            onToggled: (value) => ReceiptsViewModel.setSelectedOrigin(value)
        }

        Heading { text: StringHelper.sanitizeUppercase(Lang.receipts_type) }
        CheckList {
            namePrefix: "receiptsType_"
            options: Lang.receipts_type, ReceiptsViewModel.typeOptions()
            checkedValues: ReceiptsViewModel.selectedTypes
            onToggled: (value) => ReceiptsViewModel.setSelectedType(value)
        }

        Heading { text: StringHelper.sanitizeUppercase(Lang.payment_method) }
        CheckList {
            visible: options.length > 0
            namePrefix: "receiptsPayment_"
            options: AppViewModel.hasInitialData ? (AppViewModel.langId, ReceiptsViewModel.paymentOptions()) : []
            checkedValues: ReceiptsViewModel.selectedPayments
            onToggled: (value) => ReceiptsViewModel.setSelectedPayment(value)
        }

        Item { Layout.preferredHeight: 50 }
    }
}
