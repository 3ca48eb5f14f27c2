import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The receipt-language dialog: a tap outside closes it without a request. The choice lives in the tile
// that opened it, so it stays for the next opening.
CustomDialog {
    id: dialog
    objectName: "receiptLanguageDialog"

    required property var languages
    property int selectedIndex: 0
    signal chosen(int index)

    width: AppViewModel.isMobile && parent ? parent.width : 300
    height: 260

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: Lang.action_receipt_lang
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        Label { text: Lang.select_invoice_language; color: Theme.onSurfaceVariant }
        ComboBox {
            objectName: "receiptLanguageBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            model: dialog.languages
            textRole: "key"
            currentIndex: dialog.selectedIndex
            onActivated: (index) => dialog.chosen(index)
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button { text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: dialog.close() }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "receiptLanguageUpdate"
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                enabled: dialog.languages.length > 0
                onClicked: {
                    OrderSettingsViewModel.startUpdateReceiptLanguage(dialog.languages[dialog.selectedIndex].value)
                    dialog.close()
                }
            }
        }
    }
}
