import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// The comments button: opens a sheet with the line's comments under the product's name.
Item {
    id: root
    property string productName: ""
    property string comments: ""
    implicitWidth: 25
    implicitHeight: 25

    ToolButton {
        anchors.centerIn: parent
        width: 25
        height: 25
        padding: 0
        contentItem: ShellIcon { name: "notes"; size: 22 }
        font.pixelSize: 22
        Material.foreground: Theme.primaryText
        objectName: "commentsButton"
        Accessible.name: Lang.product_comments
        onClicked: ScreenHost.open("ProductBottomSheet",
                                   { title: root.productName, label: Lang.product_comments, text: root.comments })
    }
}
