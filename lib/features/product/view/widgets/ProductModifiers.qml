import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The product's qualifiers and extras. A qualifier chosen first applies to the one extra tapped after it.
ColumnLayout {
    id: root
    objectName: "productModifiers"

    property string selectedQualifierId: ""
    readonly property real extrasFontSize: AppViewModel.preferences.extrasFontSize > 0
                                           ? AppViewModel.preferences.extrasFontSize : 11

    spacing: 0

    Flow {
        Layout.fillWidth: true
        spacing: 5
        Repeater {
            model: ProductViewModel.qualifiers
            delegate: Button {
                required property string qualifierId
                required property string name
                readonly property bool chosen: root.selectedQualifierId === qualifierId
                objectName: "qualifierButton"
                text: StringHelper.sanitizeUppercase(name)
                flat: true
                onClicked: root.selectedQualifierId = chosen ? "" : qualifierId
                contentItem: Label {
                    text: parent.text
                    horizontalAlignment: Text.AlignHCenter
                    color: chosen ? Theme.onPrimary : Theme.onSurface
                }
                background: Rectangle { radius: 4; implicitHeight: 36; color: chosen ? Theme.primary : Theme.surfaceContainer }
            }
        }
    }

    Item { implicitHeight: 10 }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.surfaceContainer }
    Item { implicitHeight: 10 }

    Flow {
        Layout.fillWidth: true
        spacing: 5
        Repeater {
            model: ProductViewModel.modifiers
            delegate: AbstractButton {
                id: extra
                required property string modifierId
                required property string name
                required property string priceText
                objectName: "modifierButton"
                text: name
                width: 110
                height: 62
                padding: 6
                onClicked: {
                    ProductViewModel.startUpdateModifiers(modifierId, root.selectedQualifierId)
                    root.selectedQualifierId = ""
                }
                background: Rectangle {
                    radius: 4
                    color: root.selectedQualifierId.length > 0 ? "transparent" : Theme.surface
                    border.color: Theme.primary
                }
                contentItem: ColumnLayout {
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: extra.name
                        maximumLineCount: 3
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        font.pixelSize: root.extrasFontSize
                        color: Theme.onSurface
                    }
                    Label { text: extra.priceText; color: Theme.secondaryText; font.pixelSize: root.extrasFontSize }
                }
            }
        }
    }
}
