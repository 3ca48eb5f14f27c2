import QtQuick
import QtQuick.Controls
import App

// Page 7: a fixed text; the order list itself is not built.
Item {
    objectName: "OrderList"
    Label {
        anchors.centerIn: parent
        text: "OrderList"
        color: Theme.onSurface
    }
}
