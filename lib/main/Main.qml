import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import App

// The root view: the application frame around the router.
ApplicationWindow {
    id: root
    objectName: "appWindow"
    title: "Pelmora v3"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 560
    visible: true

    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light

    onWidthChanged: AppViewModel.setIsMobile(width < 850)
    Component.onCompleted: AppViewModel.setIsMobile(width < 850)

    StackView {
        id: router
        objectName: "router"
        anchors.fill: parent
        initialItem: StartPlaceholder {}
    }
}
