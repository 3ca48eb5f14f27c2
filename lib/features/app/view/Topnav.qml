import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The wide main screen's menu bar: the switched-on page entries, the Tools menu with the tools this user
// may run, the language code and the settings-drawer button.
Item {
    id: root
    objectName: "topnav"

    // The main screen's settings drawer, opened and closed by the settings button.
    property var endDrawer: null
    property NavigationGuard guard: NavigationGuard {}
    readonly property var dialogs: ScreenHost.host

    readonly property real fontSize: AppViewModel.preferences.topNavFontSize !== undefined
                                     ? AppViewModel.preferences.topNavFontSize : 16
    readonly property var entries: {
        return Lang.localeName && ShellRules.menuEntries(AppViewModel.activeNavItems, AppViewModel.showEndOfShift,
                                      AppViewModel.showCashierDeposit, AppViewModel.userRights)
    }

    function choose(id) {
        root.guard.handle(ShellActions.chooseNavEntry(id))
    }

    implicitHeight: 54

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.rightMargin: 10
        anchors.bottomMargin: 3
        spacing: 0

        Rectangle {
            objectName: "topnavMenu"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.surfaceContainerLowest

            Row {
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                Repeater {
                    model: AppViewModel.isLoading ? [] : root.entries
                    delegate: AbstractButton {
                        id: entry
                        required property var modelData
                        readonly property bool current: ShellRules.isEntryCurrent(modelData.id, modelData.isGroup,
                                                                                  AppViewModel.mode,
                                                                                  AppViewModel.selectedIndex)
                        readonly property color tint: current ? Theme.primaryText : Theme.onSurface
                        objectName: "topnavEntry_" + modelData.id
                        property alias menu: toolsMenu
                        height: parent.height
                        leftPadding: 14
                        rightPadding: 14
                        Accessible.name: modelData.title
                        onClicked: modelData.isGroup ? toolsMenu.open() : root.choose(modelData.id)
                        background: Rectangle {
                            color: entry.hovered ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06)
                                                 : "transparent"
                        }
                        contentItem: Row {
                            spacing: 5
                            ShellIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: entry.modelData.isGroup ? "settings_applications_sharp" : entry.modelData.icon
                                size: root.fontSize + 4
                                color: entry.tint
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.title
                                font.pixelSize: root.fontSize
                                font.weight: Font.Medium
                                color: entry.tint
                            }
                        }
                        Menu {
                            id: toolsMenu
                            objectName: "topnavToolsMenu"
                            y: entry.height
                            // As wide as its longest entry, so a long tool name is not cut.
                            width: {
                                let widest = 0
                                for (let i = 0; i < count; ++i) {
                                    const item = itemAt(i)
                                    if (item) widest = Math.max(widest, item.implicitWidth)
                                }
                                return Math.max(implicitWidth, widest + leftPadding + rightPadding)
                            }
                            Instantiator {
                                model: entry.modelData.tools
                                delegate: MenuItem {
                                    required property var modelData
                                    objectName: "topnavTool_" + modelData.navType
                                    text: modelData.title
                                    font.pixelSize: root.fontSize
                                    onTriggered: root.dialogs.openTool(modelData.navType)
                                }
                                onObjectAdded: (index, object) => toolsMenu.insertItem(index, object)
                                onObjectRemoved: (index, object) => toolsMenu.removeItem(object)
                            }
                            MenuSeparator {
                                contentItem: Rectangle { implicitHeight: 2; color: "#E0E0E0" }
                            }
                        }
                    }
                }
            }
        }

        Label {
            objectName: "topnavLanguageCode"
            text: AppViewModel.defaultLanguage.code
            font.pixelSize: 1
        }

        ToolButton {
            objectName: "topnavSettings"
            Accessible.name: "Settings"
            contentItem: ShellIcon { name: "settings"; size: 24; color: Theme.primaryText }
            onClicked: {
                if (!root.endDrawer) return
                if (root.endDrawer.opened || root.endDrawer.position > 0) root.endDrawer.close()
                else root.endDrawer.open()
            }
        }
    }
}
