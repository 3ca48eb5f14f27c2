import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The application settings of this machine: four switches, each showing the value in force and storing the
// whole record when flipped. `done` asks the holding sheet to close.
Item {
    id: root
    objectName: "DeviceSettings"

    signal done()

    implicitHeight: column.implicitHeight + 20

    readonly property var entries: [
        { field: "enablePartialPayment", label: Lang.app_settings_partial_payment },
        { field: "autoAdd", label: Lang.app_settings_auto_add },
        { field: "placeOrderRedirectToCategories", label: Lang.app_settings_place_order_redirect },
        { field: "selectInvoicePrinter", label: Lang.app_settings_invoice_printer }
    ]

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 15

        Label {
            Layout.fillWidth: true
            text: Lang.app_view_settings
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
        }
        Repeater {
            model: root.entries
            Pane {
                id: card
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Material.elevation: 1
                Material.background: Theme.surfaceContainerLow
                RowLayout {
                    anchors.fill: parent
                    Label {
                        Layout.fillWidth: true
                        text: card.modelData.label
                        wrapMode: Text.Wrap
                        maximumLineCount: card.index >= 2 ? 3 : 100
                        elide: Text.ElideRight
                    }
                    Switch {
                        objectName: "deviceSetting_" + card.modelData.field
                        // The card's label names the switch for a screen reader.
                        Accessible.name: card.modelData.label
                        Material.accent: Theme.tertiary
                        checked: SettingsRules.effective(AppViewModel.appSettings, card.modelData.field)
                        onToggled: {
                            const value = checked
                            checked = Qt.binding(() => SettingsRules.effective(AppViewModel.appSettings, card.modelData.field))
                            AppViewModel.startSetAppSettings(SettingsRules.flipped(AppViewModel.appSettings,
                                                                                   card.modelData.field, value))
                        }
                    }
                }
            }
        }
        Button {
            objectName: "deviceSettingsClose"
            Layout.fillWidth: true
            text: StringHelper.sanitizeUppercase(Lang.action_close)
            onClicked: root.done()
        }
    }
}
