import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// One payment type's button: filled in the primary colour while it is the chosen type.
Button {
    id: root

    property string typeId: ""
    property string paymentMethod: ""
    readonly property bool chosen: typeId === paymentMethod

    signal setPaymentMethod(string id)

    implicitHeight: 56
    Material.background: chosen ? Theme.primary : Theme.surfaceContainerHigh
    Material.foreground: chosen ? Theme.onPrimary : Theme.onSurface
    font.pixelSize: 16
    onClicked: root.setPaymentMethod(root.typeId)
}
