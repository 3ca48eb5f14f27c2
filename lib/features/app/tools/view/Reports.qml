import QtQuick
import QtQuick.Controls

// Page 8 of the main screen: reports are printed from the tools menu; the page itself shows its name.
Item {
    objectName: "Reports"
    Label {
        anchors.centerIn: parent
        text: "Reports"
        font.pixelSize: 22
    }
}
