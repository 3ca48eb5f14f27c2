import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The title bar of a table action's sheet: the title in capitals and, unless told otherwise, a close button.
RowLayout {
    id: bar
    property string title: ""
    property bool closable: true
    signal closeRequested()

    Label {
        Layout.fillWidth: true
        text: StringHelper.sanitizeUppercase(bar.title)
        font.bold: true
        font.pixelSize: 18
        color: Theme.onSurface
        horizontalAlignment: bar.closable ? Text.AlignLeft : Text.AlignHCenter
    }
    ToolButton {
        objectName: "tableActionClose"
        visible: bar.closable
        Accessible.name: "close"
        contentItem: ShellIcon { name: "close"; font.pixelSize: 22; color: Theme.onSurface; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
        onClicked: bar.closeRequested()
    }
}
