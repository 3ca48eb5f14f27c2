import QtQuick
import QtQuick.Controls

// The page of main-screen entries that have no content of their own; the text is the same in every language.
Item {
    Label {
        anchors.centerIn: parent
        anchors.margins: 5
        width: Math.min(implicitWidth, parent.width - 10)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Please select table first"
        font.pixelSize: 24
    }
}
