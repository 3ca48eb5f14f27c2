import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The menu editor: the mode the main screen opens in after sign-in, and which top-navigation entries show.
// Every change is stored at once. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "MenuEditor"

    // The switched-on entries, handed in (and followed) by the opener.
    property var activeNavItems: []
    property string defaultMode: SettingsRules.defaultMode()

    signal done()

    function chooseMode(mode) {
        SettingsRules.setDefaultMode(mode)
        root.defaultMode = mode
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: Lang.drawer_menu_editor
            font.bold: true
            font.pixelSize: 22
        }
        MenuSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: Lang.default_mode
                wrapMode: Text.Wrap
            }
            Repeater {
                model: [{ mode: "dineIn", text: " Dine in", icon: "restaurant_menu" },
                        { mode: "Takeaway", text: " Takeaway", icon: "directions_walk_outlined" }]
                Button {
                    required property var modelData
                    objectName: "menuEditorMode_" + modelData.mode
                    Accessible.name: modelData.text.trim()
                    implicitHeight: 45
                    highlighted: root.defaultMode === modelData.mode
                    Material.accent: Theme.primary
                    Material.foreground: highlighted ? Theme.onPrimary : Theme.onSurface
                    checkable: false
                    contentItem: Row {
                        spacing: 2
                        ShellIcon { name: modelData.icon; size: 18; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: modelData.text; anchors.verticalCenter: parent.verticalCenter }
                    }
                    onClicked: root.chooseMode(modelData.mode)
                }
            }
        }
        MenuSeparator { Layout.fillWidth: true }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Lang.localeName && AppConstants.topNav()
            delegate: ItemDelegate {
                id: entry
                required property var modelData
                objectName: "menuEditorEntry_" + modelData.id
                width: ListView.view.width
                text: modelData.title
                readonly property bool isOn: (root.activeNavItems || []).indexOf(modelData.id) >= 0
                onClicked: AppViewModel.startUpdateActiveNav(modelData.id)
                contentItem: RowLayout {
                    ShellIcon { name: entry.modelData.icon }
                    Label { Layout.fillWidth: true; text: entry.modelData.title }
                    Switch {
                        objectName: "menuEditorSwitch_" + entry.modelData.id
                        Accessible.name: entry.modelData.title
                        checked: entry.isOn
                        Material.accent: Theme.tertiary
                        onToggled: {
                            // The switch shows the stored list, not its own flip.
                            checked = Qt.binding(() => entry.isOn)
                            AppViewModel.startUpdateActiveNav(entry.modelData.id)
                        }
                    }
                }
            }
        }
        Button {
            objectName: "menuEditorClose"
            Layout.fillWidth: true
            text: StringHelper.sanitizeUppercase(Lang.action_close)
            onClicked: root.done()
        }
    }
}
