import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The standalone weight dialog's size buttons, each with its price; the marked one is filled.
Flow {
    id: root
    property WeightItemState weightState: null
    spacing: 6

    Repeater {
        model: root.weightState ? root.weightState.sizes : null
        delegate: ColumnLayout {
            id: entry
            required property int index
            required property string name
            required property string priceText
            readonly property bool marked: ProductEditorRules.sizeDrawnMarked(index, root.weightState.markedIndex,
                                                                              root.weightState.sizes.count)
            spacing: 2
            Button {
                objectName: "weightSizeButton"
                flat: true
                text: entry.name
                onClicked: root.weightState.tapSize(entry.index)
                contentItem: Label {
                    text: entry.name
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: entry.marked ? Theme.onPrimary : Theme.primaryText
                }
                background: Rectangle {
                    implicitWidth: 90
                    implicitHeight: 40
                    radius: 4
                    color: entry.marked ? Theme.primary : Theme.surface
                    border.color: Theme.primary
                }
            }
            Label { Layout.alignment: Qt.AlignHCenter; text: entry.priceText; color: Theme.onSurface }
        }
    }
}
