import QtQuick
import QtQuick.Controls

Page {
    Label {
        anchors.centerIn: parent
        text: "Pelmora v3"
        font.pixelSize: 32
    }
}
