import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The toolkit's standard question: a large title in the secondary colour, the message centred in at most two
// lines in a box 300 wide (as wide as the dialog on a narrow window) and 50 high, and two filled buttons at the
// two ends of the action row. The confirming button emits `accepted`; either button closes the dialog.
Dialog {
    id: dialog

    property string message
    property string cancelText
    property string confirmText
    property color cancelColor: Theme.onSurface
    property color cancelTextColor: Theme.surface
    property color confirmColor: Theme.tertiary
    property color confirmTextColor: Theme.onTertiary
    property alias messageItem: messageLabel
    property alias cancelButton: cancel
    property alias confirmButton: confirm
    // The room kept between the dialog and the window's edges on a narrow window.
    readonly property real narrowMargin: 16

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // The toolkit's own width on a wide window (its implicit width), the window's less a margin on a narrow one.
    width: AppViewModel.isMobile && parent ? parent.width - 2 * narrowMargin : undefined

    header: Label {
        text: dialog.title
        visible: text.length > 0
        color: Theme.secondaryText
        font.pixelSize: 22
        font.bold: true
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
    }

    // The box gives the dialog its size, so that the wrapped message never feeds back into it.
    Item {
        implicitWidth: AppViewModel.isMobile ? 0 : 300
        implicitHeight: 50
        width: dialog.availableWidth
        height: 50
        Label {
            id: messageLabel
            anchors.fill: parent
            text: StringHelper.lineBreaks(dialog.message)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    footer: RowLayout {
        spacing: 8
        Button {
            id: cancel
            Layout.leftMargin: 16
            Layout.bottomMargin: 8
            text: dialog.cancelText
            Material.background: dialog.cancelColor
            Material.foreground: dialog.cancelTextColor
            onClicked: dialog.close()
        }
        Item { Layout.fillWidth: true }
        Button {
            id: confirm
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: dialog.confirmText
            Material.background: dialog.confirmColor
            Material.foreground: dialog.confirmTextColor
            onClicked: {
                dialog.accepted()
                dialog.close()
            }
        }
    }
}
