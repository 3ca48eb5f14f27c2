import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Chooses single units of the table's sent, unpaid lines and hands them to the payment screen, one entry
// of quantity 1 per unit. No close button: the sheet closes by dragging it down or a tap outside it, and
// `done` once the units are handed over.
Item {
    id: screen
    objectName: "partialPayment"

    signal done()
    readonly property real windowHeight: Window.window ? Window.window.height : 800
    readonly property real windowWidth: Window.window ? Window.window.width : 1000
    implicitHeight: body.implicitHeight + 2 * margin
    // The narrow sheet has no inset of its own.
    readonly property real margin: AppViewModel.isMobile ? 10 : 0

    SelectProductsModel {
        id: selection
        Component.onCompleted: load()
    }

    ColumnLayout {
        id: body
        x: screen.margin
        y: screen.margin
        width: parent.width - 2 * screen.margin
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.payment_partial_payment
            closable: false
        }
        RowLayout {
            objectName: "partialUnits"
            Layout.alignment: Qt.AlignHCenter
            readonly property color tint: selection.selectedCount > 0 ? Theme.secondary : "grey"
            ShellIcon { name: "dining"; font.pixelSize: 22; color: parent.tint }
            Label {
                objectName: "partialUnitsText"
                text: selection.selectedCount + " / " + selection.sentUnits
                font.bold: true
                color: parent.tint
            }
        }
        SelectProducts {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            selection: selection
            maximumHeight: Math.min(400, screen.windowHeight - 260)
        }
        // Its room is kept before the first pick.
        Button {
            objectName: "partialSubmit"
            Layout.fillWidth: true
            opacity: selection.selectedCount > 0 ? 1 : 0
            enabled: selection.selectedCount > 0
            text: StringHelper.sanitizeUppercase(Lang.payment_partial_payment)
            Material.background: Theme.primary
            Material.foreground: Theme.onPrimary
            onClicked: {
                selection.payPartially(!AppViewModel.isMobile)
                screen.done()
            }
        }
    }
}
