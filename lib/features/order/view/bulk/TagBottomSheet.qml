import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The lines of one tag: sent lines in the text colour, the others grey with their total struck through; the
// balance of the sent ones and, above 0, their partial payment.
BottomSheet {
    id: sheet
    objectName: "tagBottomSheet"
    property string tagText: ""

    TagSheet { id: state; tagText: sheet.tagText }

    ColumnLayout {
        width: parent.width
        spacing: 6
        Label { Layout.margins: 10; text: sheet.tagText; font.bold: true; font.pixelSize: 18; color: Theme.primaryText }
        Label {
            visible: state.lines.count === 0
            Layout.leftMargin: 10
            text: "-"
            color: Theme.onSurfaceVariant
        }
        Repeater {
            model: state.lines
            delegate: RowLayout {
                required property string title
                required property int quantity
                required property real total
                required property bool hasTotal
                required property bool sent
                objectName: "tagSheetLine"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Label { Layout.fillWidth: true; text: title + " x " + quantity; color: sent ? Theme.onSurface : "grey"; elide: Text.ElideRight }
                Label { visible: hasTotal; text: StringHelper.formatCurrency(total); font.strikeout: !sent; color: sent ? Theme.onSurface : "grey" }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Label { Layout.fillWidth: true; text: Lang.order_balance + ": " + sheet.tagText; color: Theme.onSurface }
            Label { objectName: "tagSheetBalance"; text: StringHelper.formatCurrency(state.balance); font.bold: true; color: Theme.onSurface }
        }
        Button {
            objectName: "tagSheetPay"
            visible: state.canPay
            Layout.fillWidth: true
            Layout.margins: 10
            text: StringHelper.sanitizeUppercase(Lang.payment_partial_payment) + " " + StringHelper.formatCurrency(state.balance)
            onClicked: state.pay(sheet, !AppViewModel.isMobile)
        }
        Item { implicitHeight: 6 }
    }
}
