import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import App

// Whether the order form is to be marked as printed, with the order's warning message; a tap outside ends
// the press. The answer goes to the panel that asked, if it still stands.
Dialog {
    id: orderForm
    objectName: "orderFormQuestion"

    property OrderPanel panel: null
    readonly property string warning: panel ? panel.orderFormWarning : ""

    // On a narrow window the dialog takes the window's width (its text the width less the padding), so its
    // buttons stay on screen.
    width: AppViewModel.isMobile && parent ? parent.width : 400 + leftPadding + rightPadding
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    contentItem: Label {
        objectName: "orderFormWarning"
        wrapMode: Text.Wrap
        // Kept from the opening: the panel's order may reload while the question stands.
        text: orderForm.shownWarning
    }
    property string shownWarning: ""
    Component.onCompleted: shownWarning = warning

    function answer(mark) {
        const panel = orderForm.panel
        orderForm.close()
        if (panel) panel.answerOrderForm(mark)
    }

    footer: DialogButtonBox {
        Button { objectName: "orderFormNo"; Material.foreground: Theme.primaryText; text: StringHelper.sanitizeUppercase("Όχι"); flat: true; onClicked: orderForm.answer(false) }
        Button { objectName: "orderFormYes"; Material.foreground: Theme.primaryText; text: StringHelper.sanitizeUppercase("Ναι"); flat: true; onClicked: orderForm.answer(true) }
    }
}
