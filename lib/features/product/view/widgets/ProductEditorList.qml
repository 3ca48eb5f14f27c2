import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The body both editors share: heading, sizes, extras, the line's extras, plate order and order type, the
// TAG and COMMENTS buttons, and SAVE at the bottom right (floating over the narrow editor). `desktop` selects the wide editor's
// variants; `closeRequested` asks the host (page or sheet) to close after SAVE.
Item {
    id: root

    property string mode: "view"
    property bool desktop: false
    // The tag the tags sheet starts with while the line has none of its own.
    property string tagText: ""

    signal closeRequested()

    readonly property bool dineIn: AppViewModel.mode === "dineIn"
    readonly property var tag: ProductViewModel.lineTagText
    readonly property var comments: ProductViewModel.lineComments
    readonly property bool hasTag: tag !== undefined && tag !== ""
    readonly property bool hasComments: comments !== undefined
    // The wide editor keeps SAVE in a row of its own under the body: floating, it would lie over COMMENTS.
    readonly property real contentHeight: column.implicitHeight + 20 + (desktop ? save.height + 20 : 0)

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: root.desktop ? save.top : parent.bottom }
        anchors.bottomMargin: root.desktop ? 10 : 0
        contentHeight: column.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TapHandler {
            enabled: !root.desktop
            onTapped: root.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            width: flick.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                ProductTexts {}
                Label {
                    objectName: "productName"
                    Layout.preferredWidth: root.desktop ? 180
                                           : (AppViewModel.isMobile && ProductViewModel.lineWeight !== 0
                                              ? 120 : root.width / 3)
                    text: ProductViewModel.productName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.onSurface
                }
                Item { Layout.fillWidth: true }
                WeightWidget {}
                ProductQuantity {
                    quantity: !root.desktop && root.mode === "edit" ? ProductViewModel.lineQuantity : 1
                }
            }

            Label { visible: ProductViewModel.hasSizes; text: Lang.product_sizes; color: Theme.onSurfaceVariant }
            EditorPanel {
                visible: ProductViewModel.hasSizes
                Loader {
                    width: parent.width
                    active: root.desktop || !ProductViewModel.isUpdatingProduct
                    sourceComponent: Sizes { productSizeId: ProductViewModel.lineSizeId }
                }
                LoaderWidget {
                    visible: !root.desktop && ProductViewModel.isUpdatingProduct
                    width: parent.width
                    height: 60
                    color: Theme.primary
                }
            }

            Label {
                visible: extras.visible
                text: Lang.product_extra
                color: Theme.onSurfaceVariant
            }
            EditorPanel {
                id: extras
                visible: root.desktop ? ProductViewModel.hasModifierList
                                      : ProductViewModel.hasModifierList && ProductViewModel.modifiers.count > 0
                ProductModifiers { width: parent.width }
            }

            Label { visible: ProductViewModel.hasLineModifiers; text: Lang.product_options; color: Theme.onSurfaceVariant }
            EditorPanel {
                visible: ProductViewModel.hasLineModifiers
                ModifiersRemove { width: parent.width }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 20
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: root.dineIn ? Lang.product_plate_order : Lang.product_pricelist
                    color: Theme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: root.dineIn ? Lang.product_pricelist : ""
                    color: Theme.onSurfaceVariant
                }
            }
            EditorPanel {
                RowLayout {
                    width: parent.width
                    spacing: 20
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 44
                        Loader {
                            anchors.fill: parent
                            sourceComponent: !root.dineIn ? orderTypes
                                             : (root.desktop || ProductViewModel.hasPlateOrderData ? plateOrder : null)
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 44
                        Loader { anchors.fill: parent; sourceComponent: root.dineIn ? orderTypes : null }
                    }
                }
            }

            Item { implicitHeight: root.desktop || root.mode === "view" ? 30 : 0 }

            RowLayout {
                Layout.fillWidth: true
                spacing: 5
                Button {
                    objectName: root.dineIn ? "tagButton" : "commentsButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    readonly property bool filled: root.dineIn ? root.hasTag : root.hasComments
                    readonly property color tint: root.dineIn ? Theme.tertiary : Theme.secondary
                    readonly property color ink: root.dineIn ? Theme.onTertiary : Theme.onSecondary
                    readonly property color tone: root.dineIn ? Theme.tertiaryText : Theme.secondaryText
                    text: root.dineIn ? Lang.product_tag : Lang.product_comments
                    contentItem: Label {
                        text: parent.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: parent.filled ? parent.ink : parent.tone
                    }
                    background: Rectangle { radius: 4; implicitHeight: 44; color: parent.filled ? parent.tint : "transparent"; border.color: parent.tint }
                    onClicked: root.dineIn ? root.openTags() : root.openComments()
                }
                Button {
                    objectName: "commentsButton"
                    visible: root.dineIn
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Lang.product_comments
                    contentItem: Label {
                        text: parent.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: root.hasComments ? Theme.onSecondary : Theme.secondaryText
                    }
                    background: Rectangle { radius: 4; implicitHeight: 44; color: root.hasComments ? Theme.secondary : "transparent"; border.color: Theme.secondary }
                    onClicked: root.openComments()
                }
                Item { visible: !root.dineIn; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }

            // Room to scroll the last buttons clear of the floating SAVE.
            Item { implicitHeight: root.desktop ? 0 : 120 }
        }
    }

    Button {
        id: save
        objectName: "editorSave"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        text: root.desktop ? Lang.action_save : " " + Lang.action_save + " "
        leftPadding: 30
        rightPadding: 30
        topPadding: 10
        bottomPadding: 10
        contentItem: Label { text: parent.text; color: Theme.onTertiary; font.bold: true; horizontalAlignment: Text.AlignHCenter }
        background: Rectangle { radius: 4; color: Theme.tertiary }
        onClicked: {
            ProductViewModel.save(root.mode)
            root.closeRequested()
        }
    }

    Component { id: orderTypes; OrderTypesWidget { orderType: ProductViewModel.lineOrderTypeId } }
    Component { id: plateOrder; PlateOrderWidget { plateOrder: ProductViewModel.linePlateOrder } }

    // The tag and comments sheets stand in the shell's screen host, not in the editor: a closing editor
    // or a reload of its line must not take an open sheet with it.
    function openTags() {
        ScreenHost.open("PartSheet", { name: "ProductTagSheet", properties: { tagText: root.tag !== undefined ? root.tag : root.tagText } })
    }
    function openComments() {
        ScreenHost.open("PartSheet", { name: "ProductCommentsSheet", properties: { text: root.comments !== undefined ? root.comments : "" } })
    }
}
