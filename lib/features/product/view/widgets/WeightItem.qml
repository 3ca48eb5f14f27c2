import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The weight dialog's content: the product's name, its sizes (standalone only), the weight keypad, and
// CANCEL / ADD. Standalone (from the catalogue) it adds a line with the chosen size and weight; inside the
// editor it hands the weight to the editor's line. `closeRequested` asks the frame to close.
Item {
    id: root
    objectName: "weightItem"

    property alias productId: weight.productId
    property alias isStandalone: weight.isStandalone
    readonly property alias weightState: weight

    signal closeRequested()

    implicitWidth: 310
    implicitHeight: column.implicitHeight

    WeightItemState { id: weight }

    Component.onCompleted: weight.start()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: weight.productName
            font.bold: true
            font.pixelSize: 22
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }

        WeightSizes {
            visible: weight.isStandalone
            Layout.fillWidth: true
            weightState: weight
        }

        ColumnLayout {
            visible: weight.showWeightPart
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 64
                radius: 6
                color: Theme.surface
                border.color: Theme.outlineVariant
                Label {
                    objectName: "weightDisplay"
                    anchors.centerIn: parent
                    text: weight.weightText + (weight.unit.length > 0 ? " " + weight.unit : "")
                    font.pixelSize: 34
                    color: Theme.onSurface
                }
            }

            WeightNumPad {
                Layout.fillWidth: true
                unit: weight.unit
                onKeyPressed: (key) => weight.key(key)
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Button {
                objectName: "weightCancel"
                text: StringHelper.sanitizeUppercase(Lang.action_cancel)
                flat: true
                onClicked: root.closeRequested()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "weightAdd"
                visible: weight.showAdd
                text: Lang.action_add
                leftPadding: 30
                rightPadding: 30
                topPadding: 10
                bottomPadding: 10
                contentItem: Label { text: Lang.action_add; color: Theme.onPrimary; horizontalAlignment: Text.AlignHCenter }
                background: Rectangle { radius: 4; color: Theme.primary }
                onClicked: {
                    weight.add()
                    root.closeRequested()
                }
            }
        }
    }
}
