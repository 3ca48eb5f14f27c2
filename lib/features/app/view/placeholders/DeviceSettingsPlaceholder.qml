import QtQuick

ViewPlaceholder {
    objectName: "DeviceSettings"
    name: "App settings"
    description: "Automatic adding, partial payment, the return after placing an order, the invoice printer."
}
