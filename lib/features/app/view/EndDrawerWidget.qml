import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The settings drawer on the end side: language, theme, application and view settings, menu editor,
// application reset and signing out. Not signed in, it offers the theme and the reset only.
Drawer {
    id: drawer
    objectName: "endDrawerWidget"

    readonly property var dialogs: ScreenHost.host

    // Read afresh each time the drawer opens.
    property string appUrl: ""
    // Which theme button shows as chosen.
    property bool darkChosen: AppViewModel.isDark

    edge: Qt.RightEdge
    // Over the whole window, whichever item declares it.
    parent: T.Overlay.overlay
    height: parent ? parent.height : 0
    width: Math.min(320, (parent ? parent.width : 320) * 0.85)

    onAboutToShow: {
        drawer.darkChosen = AppViewModel.isDark
        drawer.appUrl = ShellRules.storedApiUrl()
    }

    function pressTheme(darkButton) {
        ShellActions.themeButton(darkButton)
        drawer.darkChosen = darkButton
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
        Layout.fillWidth: true
        contentItem: Row {
            spacing: 12
            ShellIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: line.iconName
                size: 22
                color: Theme.onSurface
            }
            // The longest entries wrap onto a second line rather than run past the drawer.
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: line.availableWidth - 34
                wrapMode: Text.Wrap
                text: line.text
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.onSurface
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "endDrawerHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 30
            color: Theme.primary
            Column {
                id: header
                anchors.centerIn: parent
                spacing: 4
                Image {
                    objectName: "endDrawerLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 100
                    height: 70
                    fillMode: Image.PreserveAspectFit
                    source: "assets/images/splash_logo_dark.png"
                }
                Label {
                    objectName: "endDrawerVersion"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Pelmora v3 " + AppViewModel.version
                    font.pixelSize: 14
                    color: Theme.onPrimary
                }
                Label {
                    objectName: "endDrawerApiUrl"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: drawer.appUrl.length > 0
                    text: drawer.appUrl
                    font.pixelSize: 14
                    color: Theme.onPrimary
                }
            }
        }

        // Language.
        RowLayout {
            objectName: "endDrawerLanguage"
            visible: AppViewModel.isAuth
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            ShellIcon { name: "language"; size: 22; color: Theme.onSurface }
            Label {
                text: Lang.drawer_language
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            Item { Layout.fillWidth: true }
            ComboBox {
                id: languageBox
                objectName: "endDrawerLanguageBox"
                Layout.preferredWidth: 150
                readonly property var languages: AppViewModel.languages
                model: languages.map(language => ShellRules.languageMenuLabel(language.key))
                currentIndex: ShellRules.chosenLanguage(languages, AppViewModel.defaultLanguage.id)
                onActivated: (index) => {
                    const language = languages[index]
                    if (!language || !language.key) return
                    drawer.close()
                    ShellActions.chooseLanguage(language.value)
                }
            }
        }

        // Theme.
        RowLayout {
            objectName: "endDrawerTheme"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            ShellIcon { name: "brightness"; size: 22; color: Theme.onSurface }
            Label {
                text: Lang.drawer_theme
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            Item { Layout.fillWidth: true }
            Repeater {
                model: [true, false]
                AbstractButton {
                    id: themeButton
                    required property bool modelData
                    readonly property bool chosen: drawer.darkChosen === modelData
                    objectName: modelData ? "themeDark" : "themeLight"
                    implicitWidth: 50
                    implicitHeight: 35
                    Accessible.name: modelData ? "Dark theme" : "Light theme"
                    onClicked: drawer.pressTheme(modelData)
                    background: Rectangle {
                        radius: 4
                        color: themeButton.chosen ? Theme.primary : Theme.surfaceContainerHigh
                    }
                    contentItem: ShellIcon {
                        name: themeButton.modelData ? "dark_mode" : "light_mode"
                        size: 20
                        color: themeButton.chosen ? Theme.onPrimary : Theme.onSurface
                    }
                }
            }
        }

        Line {
            objectName: "endDrawerAppSettings"
            visible: AppViewModel.isAuth
            text: Lang.drawer_app_settings
            iconName: "settings"
            onClicked: { drawer.close(); drawer.dialogs.openDeviceSettings() }
        }
        Line {
            objectName: "endDrawerViewSettings"
            visible: AppViewModel.isAuth
            text: Lang.drawer_settings
            iconName: "fit_screen"
            onClicked: { drawer.close(); drawer.dialogs.openViewSettings() }
        }
        Line {
            objectName: "endDrawerMenuEditor"
            visible: AppViewModel.isAuth
            text: Lang.drawer_menu_editor
            iconName: "menu"
            onClicked: { drawer.close(); drawer.dialogs.openMenuEditor() }
        }
        Line {
            objectName: "endDrawerAppReset"
            text: Lang.drawer_app_reset
            iconName: "app_reset"
            onClicked: { drawer.close(); drawer.dialogs.openAppReset() }
        }

        Item { Layout.fillHeight: true }

        Line {
            objectName: "endDrawerLogout"
            visible: AppViewModel.isAuth
            Layout.bottomMargin: 10
            text: Lang.drawer_logout
            iconName: "logout"
            onClicked: drawer.signOut()
        }
    }
}
