import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The view settings: sliders and switches over a working copy of the preferences; every change builds the
// whole record and applies and stores it at once. A narrow window offers only the four switches. `done` asks
// the holding sheet to close.
Item {
    id: root
    objectName: "ViewSettings"

    // Taken once when the view opens; each change replaces it.
    property var prefs: SettingsRules.viewSettingsCopy(AppViewModel.preferences)
    readonly property bool narrow: AppViewModel.isMobile
    readonly property var controls: SettingsRules.viewControls().filter(c => !root.narrow || c.isSwitch)

    signal done()

    implicitHeight: Math.min(title.implicitHeight + grid.implicitHeight + closeButton.implicitHeight + 50,
                             (Window.window ? Window.window.height : 800) * 0.85)

    function apply(field, value) {
        root.prefs = SettingsRules.withValue(root.prefs, field, value)
        AppViewModel.startSetPreferences(root.prefs)
    }

    Label {
        id: title
        x: 10
        y: 10
        width: parent.width - 20
        text: Lang.drawer_settings
        font.bold: true
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
    }

    Flickable {
        id: cards
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.bottom: closeButton.top
        anchors.bottomMargin: 10
        x: 10
        width: parent.width - 20
        contentHeight: grid.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The cards below the fold show that they are there, and the bar has a lane of its own beside them.
        ScrollBar.vertical: ScrollBar {
            id: bar
            policy: cards.contentHeight > cards.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        GridLayout {
            id: grid
            width: cards.width - bar.width
            columns: root.narrow ? 1 : 2
            columnSpacing: 10
            rowSpacing: 10

            Repeater {
                model: root.controls
                Pane {
                    id: card
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Material.elevation: 1
                    Material.background: Theme.surfaceContainerLow
                    ColumnLayout {
                        anchors.fill: parent
                        Label {
                            Layout.fillWidth: true
                            text: Lang.localeName && Lang[card.modelData.labelKey]
                            wrapMode: Text.Wrap
                        }
                        Switch {
                            objectName: "viewSetting_" + card.modelData.field
                            Accessible.name: Lang.localeName && Lang[card.modelData.labelKey]
                            visible: card.modelData.isSwitch
                            Material.accent: Theme.tertiary
                            checked: card.modelData.isSwitch && SettingsRules.fieldValue(root.prefs, card.modelData.field) === true
                            onToggled: root.apply(card.modelData.field, checked)
                        }
                        Slider {
                            id: slider
                            objectName: "viewSetting_" + card.modelData.field
                            Accessible.name: Lang.localeName && Lang[card.modelData.labelKey]
                            visible: !card.modelData.isSwitch
                            Layout.fillWidth: true
                            from: card.modelData.from
                            to: card.modelData.to
                            stepSize: card.modelData.stepSize
                            snapMode: Slider.SnapAlways
                            value: card.modelData.isSwitch ? 0 : SettingsRules.fieldValue(root.prefs, card.modelData.field)
                            onMoved: root.apply(card.modelData.field, value)
                            ToolTip {
                                parent: slider.handle
                                visible: slider.pressed && card.modelData.valueLabel !== ""
                                text: SettingsRules.valueText(slider.value, card.modelData.valueLabel)
                            }
                        }
                    }
                }
            }
        }
    }

    Button {
        id: closeButton
        objectName: "viewSettingsClose"
        x: 10
        width: parent.width - 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: StringHelper.sanitizeUppercase(Lang.action_close)
        onClicked: root.done()
    }
}
