import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// One customer of the search: the invoice strip, the name on one line and LINK CUSTOMER. Tapping elsewhere on
// the row does nothing.
ItemDelegate {
    id: row

    required property int index
    required property string name
    required property bool hasInvoice
    readonly property real windowWidth: Window.window ? Window.window.width : 1280

    signal link()

    objectName: "customerRow_" + index
    height: 80
    padding: 0
    down: false
    hoverEnabled: false

    contentItem: RowLayout {
        spacing: 10
        Rectangle {
            Layout.preferredWidth: 30
            Layout.fillHeight: true
            color: Theme.primary
            Label {
                anchors.centerIn: parent
                visible: row.hasInvoice
                text: " " + Lang.receipts_invoice + " "
                rotation: -90
                font.pixelSize: 10
                font.bold: true
                color: Theme.onPrimary
            }
        }
        Label {
            objectName: "customerRowName"
            Layout.preferredWidth: Responsive.isMobile(row.windowWidth) ? 160
                                 : Responsive.isTablet(row.windowWidth) ? 250 : 400
            text: row.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.onSurface
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "customerRowLink"
            Layout.rightMargin: 6
            text: StringHelper.sanitizeUppercase(Lang.action_customer_link)
            font.pixelSize: 12
            Material.background: Theme.primary
            Material.foreground: Theme.onPrimary
            onClicked: row.link()
        }
    }
}
