import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// Unsent lines before paying: pay all the same, or not.
Dialog {
    id: unsent
    objectName: "unsentNotice"

    property OrderPanel panel: null
    anchors.centerIn: parent
    modal: true
    title: "Info"
    width: (AppViewModel.isMobile && parent ? parent.width : 300) + leftPadding + rightPadding
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    contentItem: Label {
        height: 150
        maximumLineCount: 2
        wrapMode: Text.Wrap
        text: "Υπάρχουν μη απεσταλμένα προϊόντα\r\n"
    }
    footer: DialogButtonBox {
        Button { text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: unsent.close() }
        Button {
            objectName: "unsentPay"
            text: StringHelper.sanitizeUppercase(Lang.payment_payment)
            flat: true
            onClicked: {
                const panel = unsent.panel
                unsent.close()
                if (panel) panel.navigateToPayment()
            }
        }
    }
}
