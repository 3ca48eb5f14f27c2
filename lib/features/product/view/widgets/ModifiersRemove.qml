import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The extras already on the line; a tap takes one count off (a qualified entry goes at once).
Flow {
    id: root
    objectName: "modifiersRemove"
    spacing: 10

    readonly property color tint: Theme.tertiary

    Repeater {
        model: ProductViewModel.lineModifiers
        delegate: AbstractButton {
            id: entry
            required property int index
            required property string modifierName
            required property string qualifierName
            required property bool hasQualifier
            required property int quantity
            required property bool showAmount
            required property string amountText
            objectName: "lineModifierButton"
            width: 120
            height: 64
            padding: 6
            onClicked: ProductViewModel.startRemoveModifier(index)
            background: Rectangle {
                radius: 4
                color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.1)
                border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.5)
            }
            contentItem: ColumnLayout {
                spacing: 1
                Label {
                    visible: entry.hasQualifier
                    Layout.fillWidth: true
                    text: entry.qualifierName
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.modifierName
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onSurface
                }
                Label {
                    visible: entry.showAmount
                    Layout.alignment: Qt.AlignRight
                    text: entry.amountText
                    color: Theme.onSurface
                }
            }
            Rectangle {
                visible: !entry.hasQualifier
                width: 20
                height: 20
                radius: 10
                x: parent.width - width / 2 - 4
                y: -height / 2 + 4
                color: "#FF5722"
                Label {
                    anchors.centerIn: parent
                    text: entry.quantity
                    font.pixelSize: 11
                    color: Theme.surface
                }
            }
        }
    }
}
