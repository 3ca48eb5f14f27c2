import QtQuick
import App

// Page 3: nothing but the order-actions sheet's content.
Item {
    id: root
    objectName: "OrderSettingsView"

    // Who opened the order actions; the main screen passes "main". It changes nothing shown.
    property string type: "main"

    OrderSettingsMobileView {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: implicitHeight
    }
}
