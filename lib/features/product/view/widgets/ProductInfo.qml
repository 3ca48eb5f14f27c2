import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The product's information in the current language: name, descriptions, allergens, may contain.
ColumnLayout {
    id: root
    objectName: "productInfo"

    // ProductViewModel.productInfo: empty when the product has no texts.
    property var info: ({})
    signal closeRequested()

    readonly property bool hasInfo: info !== undefined && info.text !== undefined
    spacing: 6

    RowLayout {
        visible: root.hasInfo
        Layout.fillWidth: true
        Label { text: root.hasInfo ? root.info.text : ""; color: Theme.primaryText; font.pixelSize: 20; Layout.fillWidth: true; wrapMode: Text.Wrap }
        ToolButton {
            objectName: "productInfoClose"
            Accessible.name: "close"
            contentItem: ShellIcon { name: "close"; size: 20; color: Theme.onSurface }
            onClicked: root.closeRequested()
        }
    }
    Label { visible: root.hasInfo && root.info.shortDescription !== undefined; text: root.hasInfo && root.info.shortDescription !== undefined ? root.info.shortDescription : ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
    Label { visible: root.hasInfo && root.info.longDescription !== undefined; text: root.hasInfo && root.info.longDescription !== undefined ? root.info.longDescription : ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
    MenuSeparator { visible: root.hasInfo; Layout.fillWidth: true; implicitHeight: 15 }
    Label { visible: root.hasInfo; text: Lang.product_allergens; font.bold: true }
    Label { visible: root.hasInfo; text: root.hasInfo && root.info.allergens !== undefined ? root.info.allergens : "-"; wrapMode: Text.Wrap; Layout.fillWidth: true }
    MenuSeparator { visible: root.hasInfo; Layout.fillWidth: true; implicitHeight: 15 }
    Label { visible: root.hasInfo; text: Lang.product_may_contain; font.bold: true }
    Label { visible: root.hasInfo; text: root.hasInfo && root.info.mayContain !== undefined ? root.info.mayContain : "-"; wrapMode: Text.Wrap; Layout.fillWidth: true }
}
