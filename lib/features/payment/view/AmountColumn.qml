import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The amount column of the payment form: due and change, AMOUNT and TIP, the tip percentages, the keypad and
// the PAYMENT button; in partial-payment mode the chosen lines and their sum instead.
ColumnLayout {
    id: root

    property var form
    readonly property bool partial: form && form.isPartialPayment
    readonly property color offColor: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.6)

    spacing: 8

    RowLayout {
        objectName: "dueRow"
        Layout.fillWidth: true
        visible: !root.partial
        Label { text: Lang.payment_title_total; font.pixelSize: 18; Layout.fillWidth: true }
        Label { objectName: "dueText"; text: root.form ? root.form.hostTotalText : ""; font.pixelSize: 18; font.bold: true }
    }

    // Its room is kept while it is empty: the keypad below must not move as the first digits are typed.
    RowLayout {
        objectName: "changeRow"
        readonly property bool shown: !!root.form && root.form.showChange
        Layout.fillWidth: true
        visible: !root.partial
        opacity: shown ? 1 : 0
        Label { text: Lang.payment_title_change; font.pixelSize: 18; Layout.fillWidth: true; Accessible.ignored: !parent.shown }
        Label {
            objectName: "changeText"
            text: root.form ? root.form.changeText : ""
            font.pixelSize: 18
            font.bold: true
            Accessible.ignored: !parent.shown
        }
    }

    Label {
        visible: root.partial
        text: Lang.products
        font.bold: true
    }
    Repeater {
        model: root.partial ? root.form.partialLines : null
        delegate: Frame {
            required property string time
            required property string plateOrder
            required property string title
            required property string unitPriceText
            Layout.fillWidth: true
            RowLayout {
                anchors.fill: parent
                Label { text: time; opacity: 0.7 }
                Label { text: plateOrder; visible: plateOrder.length > 0; opacity: 0.7 }
                Label { text: title; Layout.fillWidth: true; elide: Text.ElideRight }
                Label { text: unitPriceText; font.bold: true }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: !root.partial
        spacing: 6
        Button {
            id: amountButton
            objectName: "amountButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 64
            text: StringHelper.sanitizeUppercase(Lang.payment_title_amount + "\n" + (root.form ? root.form.amountText : ""))
            Material.background: !root.form ? Theme.secondary
                : root.form.amountButtonTone === "neutral" ? Theme.surfaceContainerHigh
                : root.form.amountButtonTone === "error" ? Theme.error : Theme.secondary
            Material.foreground: !root.form ? Theme.onSecondary
                : root.form.amountButtonTone === "neutral" ? Theme.onSurface
                : root.form.amountButtonTone === "error" ? Theme.onError : Theme.onSecondary
            onClicked: root.form.isTipSelected = false
        }
        Button {
            objectName: "tipButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 64
            text: StringHelper.sanitizeUppercase(Lang.payment_title_tip + "\n" + (root.form ? root.form.tipText : ""))
            Material.background: root.form && root.form.isTipSelected ? Theme.secondary : Theme.surfaceContainerHigh
            Material.foreground: root.form && root.form.isTipSelected ? Theme.onSecondary : Theme.onSurface
            onClicked: root.form.isTipSelected = true
        }
    }

    RowLayout {
        objectName: "tipPercentages"
        Layout.fillWidth: true
        // Its room is kept while the amount is keyed: the keypad and PAYMENT stay where they are when TIP
        // brings the percentages.
        visible: !root.partial
        opacity: root.form && root.form.isTipSelected ? 1 : 0
        enabled: opacity === 1
        spacing: 4
        Repeater {
            model: [5, 10, 15, 20]
            NumberButton {
                objectName: "tip" + modelData
                label: modelData + "%"
                onClicked: root.form.applyTipPercentage(modelData)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.partial
        Label { text: Lang.payment_partial_payment; font.pixelSize: 18; Layout.fillWidth: true }
        Label { objectName: "partialTotalText"; text: root.form ? root.form.partialTotalText : ""; font.pixelSize: 18; font.bold: true }
    }

    NumPad {
        objectName: "numPad"
        Layout.fillWidth: true
        Layout.preferredHeight: 4 * 60
        visible: !root.partial && root.form && root.form.hasPaymentTypes
        amount: root.form ? root.form.keypadText : "0"
        total: root.form ? root.form.hostTotal : 0
        isTip: root.form ? root.form.isTipSelected : false
        isDisabled: root.form ? root.form.keypadDisabled : false
        allowChange: root.form ? root.form.allowChange : true
        onSetAmount: (text) => root.form.setKeypadText(text)
    }

    Button {
        objectName: "payButton"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        visible: !root.partial
        text: StringHelper.sanitizeUppercase(Lang.payment_payment)
        font.pixelSize: 18
        Material.background: root.form && root.form.canPay ? Theme.primary : root.offColor
        Material.foreground: root.form && root.form.canPay ? Theme.onPrimary : "white"
        onClicked: root.form.pay()
    }

    Button {
        objectName: "partialPayButton"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        visible: root.partial
        text: StringHelper.sanitizeUppercase(Lang.payment_payment)
        font.pixelSize: 18
        Material.background: root.form && root.form.canPayPartial ? Theme.primary : root.offColor
        Material.foreground: root.form && root.form.canPayPartial ? Theme.onPrimary : "white"
        onClicked: root.form.payPartial()
    }

    Item { Layout.fillHeight: true }
}
