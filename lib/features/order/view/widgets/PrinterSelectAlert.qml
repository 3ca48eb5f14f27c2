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
            implicitWidth: 400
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
                        text: modelData.text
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
                            color: chip.chosen ? Theme.primaryText : Theme.onSurface
                        }
                    }
                }
            }
            // The box keeps the room of the longest fiscal text while any printer has one, so that choosing
            // another printer moves nothing under the finger.
            Rectangle {
                id: fiscalBox
                readonly property var texts: choice.printers.map(p => p.fiscalText).filter(t => t !== "")
                property real tallest: 0
                visible: !choice.loading && texts.length > 0
                opacity: choice.selectedFiscalText !== "" ? 1 : 0
                Layout.fillWidth: true
                implicitHeight: tallest + 16
                border.width: 1
                border.color: Theme.outline
                color: "transparent"
                Repeater {
                    model: fiscalBox.texts
                    Label {
                        width: fiscalBox.width - 16
                        visible: false
                        text: modelData
                        wrapMode: Text.Wrap
                        onImplicitHeightChanged: fiscalBox.tallest = Math.max(fiscalBox.tallest, implicitHeight)
                        Component.onCompleted: fiscalBox.tallest = Math.max(fiscalBox.tallest, implicitHeight)
                    }
                }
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

    // The two answers at the two ends of the row.
    footer: RowLayout {
        Button {
            objectName: "printerCancel"
            Layout.leftMargin: 16
            Layout.bottomMargin: 8
            text: "ΑΚΥΡΟ"
            flat: true
            onClicked: root.close()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "confirmPrinter"
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: "ΕΠΙΛΟΓΗ"
            flat: true
            enabled: body.item !== null && body.item.choice.canConfirm
            onClicked: {
                if (!body.item.choice.confirm()) return
                root.close()
                root.confirmed()
            }
        }
    }
}
