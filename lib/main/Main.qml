import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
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

    // Theme interpolates its colours over 200 ms when AppViewModel.isDark changes.
    Material.theme: AppViewModel.isDark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface
    color: Theme.surface
    font.family: Theme.fontFamily

    onWidthChanged: AppViewModel.setIsMobile(Responsive.isMobile(width))
    Component.onCompleted: AppViewModel.setIsMobile(Responsive.isMobile(width))

    RouterView {
        anchors.fill: parent
    }

    // The one host of the dialogs, sheets and screens opened over the pages.
    readonly property Item overlayItem: T.Overlay.overlay
    ShellDialogs {
        id: screens
        host: root.overlayItem
    }
}
