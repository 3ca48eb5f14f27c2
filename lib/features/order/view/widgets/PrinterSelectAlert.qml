import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The choice of the tax-device printer for a new order's documents. Each opening asks the server for the
// printers again; a tap outside does not close it, and nothing is sent unless a printer is confirmed.
Dialog {
    id: root
    objectName: "printerSelectAlert"

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    title: "Επιλογή εκτυπωτή παραστατικών"

    contentItem: Loader {
        id: body
        active: root.visible
        sourceComponent: ColumnLayout {
            property alias choice: choice
            width: 400
            spacing: 16
            PrinterChoice { id: choice }

            BusyIndicator {
                visible: choice.loading
                Layout.preferredHeight: 60
                Layout.alignment: Qt.AlignHCenter
                running: visible
            }
            Label {
                objectName: "noPrinters"
                visible: !choice.loading && choice.printers.length === 0
                text: "Δεν βρέθηκαν εκτυπωτές"
                color: Theme.onSurface
            }
            Flow {
                Layout.fillWidth: true
                visible: !choice.loading && choice.printers.length > 0
                spacing: 8
                Repeater {
                    model: choice.printers
                    delegate: AbstractButton {
                        id: chip
                        required property var modelData
                        readonly property bool chosen: modelData.id === choice.selectedId
                        objectName: "printer_" + modelData.id
                        implicitWidth: chipText.implicitWidth + 24
                        implicitHeight: 32
                        onClicked: choice.select(modelData.id)
                        background: Rectangle {
                            radius: 8
                            color: chip.chosen ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12) : Theme.surface
                            border.width: chip.chosen ? 2 : 1
                            border.color: chip.chosen ? Theme.primary : Theme.outline
                        }
                        contentItem: Label {
                            id: chipText
                            text: chip.modelData.text
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: chip.chosen ? Theme.primary : Theme.onSurface
                        }
                    }
                }
            }
            Rectangle {
                visible: choice.selectedFiscalText !== ""
                Layout.fillWidth: true
                implicitHeight: fiscal.implicitHeight + 16
                border.width: 1
                border.color: Theme.outline
                color: "transparent"
                Label {
                    id: fiscal
                    objectName: "fiscalText"
                    anchors { fill: parent; margins: 8 }
                    text: choice.selectedFiscalText
                    wrapMode: Text.Wrap
                    color: Theme.onSurface
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            text: "ΑΚΥΡΟ"
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: root.close()
        }
        Button {
            objectName: "confirmPrinter"
            text: "ΕΠΙΛΟΓΗ"
            flat: true
            enabled: body.item !== null && body.item.choice.canConfirm
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: {
                if (!body.item.choice.confirm()) return
                root.close()
                root.confirmed()
            }
        }
    }
}
