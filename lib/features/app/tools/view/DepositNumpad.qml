import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The cashier deposit: an amount typed as cents on the amount keypad, posted in euros by DEPOSIT after the
// dialog closes. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "DepositNumpad"

    property string amount: "0"

    signal done()

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: Lang.tool_cashier_deposit_title
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            radius: 6
            color: Theme.surfaceContainerLowest
            Label {
                objectName: "depositAmount"
                anchors.centerIn: parent
                text: ShiftTools.depositLabel(root.amount)
                font.pixelSize: 26
                font.bold: true
            }
        }
        NumPad {
            objectName: "depositNumPad"
            Layout.fillWidth: true
            Layout.fillHeight: true
            amount: root.amount
            total: 0
            isTip: false
            isDisabled: false
            allowChange: true
            hideTotal: true
            keyRule: (text, key) => ShiftTools.depositKey(text, key)
            onSetAmount: (text) => root.amount = text
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "depositCancel"
                Layout.fillWidth: true
                flat: true
                text: StringHelper.sanitizeUppercase(Lang.tool_cashier_deposit_cancel)
                onClicked: root.done()
            }
            Button {
                objectName: "depositAction"
                Layout.fillWidth: true
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                text: StringHelper.sanitizeUppercase(Lang.tool_cashier_deposit_action)
                onClicked: {
                    const euros = ShiftTools.depositEuros(root.amount)
                    root.done()
                    AppViewModel.startCashierDeposit(euros)
                }
            }
        }
    }
}
