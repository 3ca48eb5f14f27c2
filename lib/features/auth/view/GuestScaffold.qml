import QtQuick
import QtQuick.Controls
import App

// The frame of the screens shown before sign-in: an app bar on the primary colour whose gear button opens
// and closes the settings drawer, the drawer on the end side, and the body (the children) on the primary
// colour. The system back action is refused; a tap outside a control drops the keyboard focus.
Page {
    id: scaffold

    default property alias body: bodyHolder.data
    property real barHeight: 60
    function toggleDrawer() {
        if (!endDrawer) return
        if (endDrawer.visible) endDrawer.close()
        else endDrawer.open()
    }

    focus: true
    background: Rectangle { color: Theme.primary }
    Keys.onBackPressed: (event) => event.accepted = true

    header: ToolBar {
        height: scaffold.barHeight
        background: Rectangle { color: Theme.primary }
        ToolButton {
            id: settingsButton
            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: "Settings"
            contentItem: ShellIcon {
                name: "settings"
                font.pixelSize: 24
                color: Theme.onPrimary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: scaffold.toggleDrawer()
        }
    }

    Item {
        id: bodyHolder
        anchors.fill: parent
        TapHandler {
            onTapped: scaffold.forceActiveFocus()
        }
    }

    // The settings drawer of the main screen; before sign-in it offers the theme and the reset only.
    property var endDrawer: null
    Component.onCompleted: {
        const drawer = Qt.createComponent(Qt.resolvedUrl("EndDrawerWidget.qml"))
        if (drawer.status === Component.Ready)
            scaffold.endDrawer = drawer.createObject(scaffold, { height: Qt.binding(() => scaffold.height) })
    }
}
