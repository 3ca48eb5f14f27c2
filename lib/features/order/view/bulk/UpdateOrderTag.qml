import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The tag choice of select mode: the tag field (a comma, a period or Enter ends a tag, trimmed and in
// capitals; it holds several), the table's tags, CANCEL and ADD. ADD gives the ticked lines the field's
// first tag, else the text as typed.
ColumnLayout {
    id: root
    objectName: "updateOrderTag"

    signal closeRequested()

    readonly property real distanceToField: root.Window.width > 0 ? root.Window.width : width

    spacing: 4

    TagsFieldState { id: tags; tagText: ""; holdsSeveral: true }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 44
        radius: 4
        color: "transparent"
        border.color: Theme.primary
        TapHandler { onTapped: input.forceActiveFocus() }
        RowLayout {
            id: fieldRow
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 4
            ListView {
                objectName: "orderTagChips"
                // The input keeps room for the next tag however many chips stand before it.
                Layout.preferredWidth: Math.min(contentWidth, root.distanceToField * 0.8, Math.max(0, fieldRow.width - 80))
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                spacing: 4
                clip: true
                interactive: contentWidth > width
                model: tags.tags
                onCountChanged: Qt.callLater(positionViewAtEnd)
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
                            name: "cancel"
                            font.pixelSize: 14
                            color: "lightgrey"
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: "remove " + modelData
                            TapHandler { onTapped: tags.removeTag(index) }
                        }
                    }
                }
            }
            TextField {
                id: input
                objectName: "orderTagInput"
                Layout.fillWidth: true
                readOnly: tags.readOnly
                placeholderText: tags.tags.length === 0 ? Lang.tag_hint + "..." : ""
                background: Item {}
                onTextEdited: {
                    const next = tags.textEdited(text)
                    if (next !== text) text = next
                }
                onAccepted: text = tags.submitted(text)
            }
        }
    }
    Label {
        objectName: "orderTagError"
        visible: tags.message.length > 0
        text: tags.message
        color: Theme.errorText
        font.pixelSize: 12
    }
    Label { text: Lang.tag_help_text; color: Theme.onSurfaceVariant; font.pixelSize: 12 }

    ListView {
        objectName: "orderTagTableTags"
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        orientation: ListView.Horizontal
        spacing: 5
        clip: true
        model: tags.suggestions
        delegate: Button {
            required property string modelData
            flat: true
            enabled: !tags.readOnly
            onClicked: tags.pickSuggestion(modelData)
            contentItem: Label { text: modelData; color: Theme.tertiaryText; opacity: enabled ? 1 : 0.4 }
            background: Rectangle { radius: 4; color: "transparent"; border.color: Theme.tertiary; implicitHeight: 36 }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "orderTagCancel"
            flat: true
            text: StringHelper.sanitizeUppercase(Lang.action_cancel)
            onClicked: root.closeRequested()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "orderTagAdd"
            text: StringHelper.sanitizeUppercase(Lang.action_add)
            contentItem: Label { text: StringHelper.sanitizeUppercase(Lang.action_add); color: Theme.onPrimary; horizontalAlignment: Text.AlignHCenter }
            background: Rectangle { radius: 4; implicitWidth: 100; implicitHeight: 40; color: Theme.primary }
            onClicked: {
                OrderViewModel.setNewTag(tags.tags.length > 0 ? tags.tags[0] : input.text)
                OrderViewModel.startUpdatePartialOrderTag()
                root.closeRequested()
            }
        }
    }
}
