import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The navigation drawer on the start side: the switched-on entries, the tools this user may run and signing
// out; the same entries and rules as the top navigation.
Drawer {
    id: drawer
    objectName: "drawerWidget"

    property NavigationGuard guard: NavigationGuard {}
    readonly property var dialogs: ScreenHost.host

    readonly property real fontSize: AppViewModel.preferences.topNavFontSize !== undefined
                                     ? AppViewModel.preferences.topNavFontSize : 16
    readonly property var entries: {
        return Lang.localeName && ShellRules.menuEntries(AppViewModel.activeNavItems, AppViewModel.showEndOfShift,
                                      AppViewModel.showCashierDeposit, AppViewModel.userRights)
    }

    edge: Qt.LeftEdge
    // Over the whole window, whichever item declares it.
    parent: T.Overlay.overlay
    height: parent ? parent.height : 0
    width: Math.min(304, (parent ? parent.width : 304) * 0.85)

    function choose(id) {
        drawer.close()
        drawer.guard.handle(ShellActions.chooseNavEntry(id))
    }
    function runTool(navType) {
        drawer.close()
        drawer.dialogs.openTool(navType)
    }
    function signOut() {
        drawer.close()
        if (!ShellActions.signOutAsks()) {
            ShellActions.signOut()
            return
        }
        const dialog = ScreenHost.open("InfoDialog")
        if (dialog) dialog.accepted.connect(ShellActions.signOut)
    }

    component Line: ItemDelegate {
        id: line
        property string iconName: ""
        property real indent: 0
        property real size: drawer.fontSize
        Layout.fillWidth: true
        leftPadding: 16 + indent
        contentItem: Row {
            spacing: 12
            ShellIcon {
                id: lineIcon
                anchors.verticalCenter: parent.verticalCenter
                visible: line.iconName.length > 0
                name: line.iconName
                size: 22
                color: Theme.onSurface
            }
            // The longest entries (the Greek tool names) wrap onto a second line rather than run to the edge.
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: line.availableWidth - (lineIcon.visible ? lineIcon.width + parent.spacing : 0)
                wrapMode: Text.Wrap
                text: line.text
                font.pixelSize: line.size
                font.weight: Font.Medium
                color: Theme.onSurface
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "drawerHeading"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 10
            text: "MENU"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            font.weight: Font.Medium
            color: Theme.onSurface
        }

        // Scrolls only when the entries do not fit, so that a tap on an entry is never taken for a flick.
        Flickable {
            objectName: "drawerEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: AppViewModel.isAuth
            clip: true
            contentHeight: entryColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: entryColumn
                width: parent.width
                spacing: 0
                Repeater {
                    model: AppViewModel.isAuth ? drawer.entries : []
                    delegate: ColumnLayout {
                        id: group
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        Line {
                            objectName: "drawerEntry_" + group.modelData.id
                            text: group.modelData.title
                            iconName: group.modelData.isGroup ? "settings_applications_sharp" : group.modelData.icon
                            onClicked: if (!group.modelData.isGroup) drawer.choose(group.modelData.id)
                        }
                        Repeater {
                            model: group.modelData.isGroup ? group.modelData.tools : []
                            Line {
                                required property var modelData
                                objectName: "drawerTool_" + modelData.navType
                                text: modelData.title
                                indent: 34
                                onClicked: drawer.runTool(modelData.navType)
                            }
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: !AppViewModel.isAuth }

        Line {
            objectName: "drawerLogout"
            visible: AppViewModel.isAuth
            Layout.bottomMargin: 10
            text: Lang.drawer_logout
            iconName: "logout"
            size: 16
            onClicked: drawer.signOut()
        }
    }
}
