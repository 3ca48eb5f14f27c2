import QtQuick

// The order panel's header: nothing until the order screens exist, and it takes no room.
Item {
    objectName: "OrderTopHeader"
    implicitWidth: 0
    implicitHeight: 0
}
