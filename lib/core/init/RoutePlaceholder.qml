import QtQuick
import QtQuick.Controls

// Stands in for a screen that is not part of the program yet.
Page {
    property string pageName
    objectName: pageName

    Label {
        anchors.centerIn: parent
        text: pageName
        font.pixelSize: 24
    }
}
