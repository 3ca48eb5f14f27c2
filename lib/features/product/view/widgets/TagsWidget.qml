import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The tag sheet's content: one tag, typed (a comma, a period or Enter ends it) or picked from the table's
// tags. SAVE hands the tag to `setTagText` once and asks the sheet to close; the cross closes it without.
ColumnLayout {
    id: root
    objectName: "tagsWidget"

    property string title: ""
    property string tagText: ""

    signal setTagText(string tag)
    signal closeRequested()

    readonly property alias field: tagsState
    readonly property real distanceToField: root.Window.width > 0 ? root.Window.width : width

    spacing: 0

    TagsFieldState { id: tagsState; tagText: root.tagText }

    RowLayout {
        Layout.fillWidth: true
        Label { text: root.title; color: Theme.primaryText; font.pixelSize: 18; Layout.fillWidth: true }
        ToolButton {
            objectName: "tagsClose"
            Accessible.name: "close"
            contentItem: ShellIcon { name: "close"; size: 20; color: Theme.onSurface }
            onClicked: root.closeRequested()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 44
        radius: 4
        color: "transparent"
        border.color: Theme.primary
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 4
            ListView {
                id: chips
                objectName: "tagChips"
                Layout.preferredWidth: Math.min(contentWidth, root.distanceToField * 0.8)
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                spacing: 4
                clip: true
                interactive: contentWidth > width
                model: tagsState.tags
                onCountChanged: positionViewAtEnd()
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    height: 30
                    width: chipRow.implicitWidth + 20
                    radius: 20
                    color: "green"
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Label { text: modelData; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                        ShellIcon {
                            objectName: "tagChipRemove"
                            name: "cancel"
                            font.pixelSize: 14
                            color: "lightgrey"
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: "remove " + modelData
                            TapHandler { onTapped: tagsState.removeTag(index) }
                        }
                    }
                }
            }
            TextField {
                id: input
                objectName: "tagInput"
                Layout.fillWidth: true
                readOnly: tagsState.readOnly
                placeholderText: tagsState.tags.length === 0 ? "Προσθήκη ετικέτας..." : ""
                background: Item {}
                onTextEdited: {
                    const next = tagsState.textEdited(text)
                    if (next !== text) text = next
                }
                onAccepted: text = tagsState.submitted(text)
            }
        }
    }
    Label {
        objectName: "tagError"
        visible: tagsState.message.length > 0
        text: tagsState.message
        color: Theme.errorText
        font.pixelSize: 12
    }
    Label { text: Lang.tag_help_text; color: Theme.onSurfaceVariant; font.pixelSize: 12 }

    Item { implicitHeight: 10 }

    ListView {
        objectName: "tagSuggestions"
        visible: tagsState.suggestions.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        orientation: ListView.Horizontal
        spacing: 5
        clip: true
        model: tagsState.suggestions
        delegate: Button {
            required property string modelData
            objectName: "tagSuggestion"
            flat: true
            enabled: !tagsState.readOnly
            onClicked: tagsState.pickSuggestion(modelData)
            contentItem: Label { text: modelData; color: Theme.tertiaryText; opacity: enabled ? 1 : 0.4 }
            background: Rectangle { radius: 4; color: "transparent"; border.color: Theme.tertiary; implicitHeight: 36 }
        }
    }

    Item { implicitHeight: 10 }

    Button {
        objectName: "tagsSave"
        Layout.alignment: Qt.AlignRight
        text: Lang.action_save
        contentItem: Label { text: Lang.action_save; color: Theme.onPrimary; horizontalAlignment: Text.AlignHCenter }
        background: Rectangle { radius: 4; implicitWidth: 100; implicitHeight: 40; color: Theme.primary; border.color: Theme.primary }
        onClicked: {
            const tag = tagsState.saveValue(input.text)
            if (tag === undefined) return
            root.setTagText(tag)
            root.closeRequested()
        }
    }
}
