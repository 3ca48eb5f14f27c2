import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// A line's comments: the product's name with a close icon, then the label and the text.
BottomSheet {
    id: sheet
    objectName: "productBottomSheet"
    property string title: ""
    property string label: ""
    property string text: ""

    ColumnLayout {
        width: parent.width
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Label { Layout.fillWidth: true; text: sheet.title; font.bold: true; font.pixelSize: 18; color: Theme.onSurface; elide: Text.ElideRight }
            ToolButton {
                objectName: "productSheetClose"
                Accessible.name: "close"
                contentItem: ShellIcon { name: "close"; size: 22; color: Theme.onSurface }
                onClicked: sheet.close()
            }
        }
        Label { Layout.leftMargin: 10; text: sheet.label; color: Theme.primaryText; font.bold: true }
        Label {
            objectName: "productSheetText"
            Layout.fillWidth: true
            Layout.margins: 10
            text: sheet.text
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
        Item { implicitHeight: 10 }
    }
}
