import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// The line's tag: plain text while the panel has no lines, else a small button that opens the tag sheet.
Item {
    id: root
    property string tagText: ""
    readonly property bool asButton: OrderViewModel.orderProducts.count > 0
    implicitWidth: shown.implicitWidth
    implicitHeight: 20

    // Only the form that shows is made.
    Loader {
        id: shown
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.asButton ? button : plain
    }
    Component {
        id: plain
        Label {
            text: root.tagText
            color: Theme.onSurface
        }
    }
    Component {
        id: button
        Button {
            objectName: "tagButton"
            height: 20
            topInset: 0
            bottomInset: 0
            padding: 0
            leftPadding: 8
            rightPadding: 8
            text: StringHelper.sanitizeUppercase(root.tagText)
            font.pixelSize: 11
            Material.background: Theme.tertiary
            Material.foreground: Theme.onTertiary
            Material.elevation: 0
            onClicked: ScreenHost.open("TagBottomSheet", { tagText: root.tagText })
        }
    }
}
