import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The table categories as coloured cards with the number of free tables; a tap opens the category.
Item {
    id: root
    objectName: "TableCategoryIndex"

    required property var tableCategories

    readonly property bool wide: !AppViewModel.isMobile
    readonly property var prefs: AppViewModel.preferences
    readonly property real maxExtent: wide ? (prefs.categorySize !== undefined ? prefs.categorySize : 250) : 150
    readonly property var layout: Responsive.gridDelegate(gridArea.width, maxExtent)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            visible: root.wide
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: Theme.surfaceContainer
            Label {
                anchors.centerIn: parent
                text: Lang.table_categories
                font.bold: true
                color: Theme.onSurface
            }
        }

        Item {
            id: gridArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            // One spacing wider than the area: the last column needs no gap after it.
            GridView {
                id: grid
                objectName: "tableCategoryGrid"
                width: parent.width + root.layout.spacing
                height: parent.height
                clip: true
                visible: root.tableCategories && root.tableCategories.count > 0
                model: visible ? root.tableCategories : null
                cellWidth: root.layout.cellExtent
                cellHeight: root.layout.cellExtent
                boundsBehavior: Flickable.DragOverBounds

                PullRefresh { flickable: grid }

                delegate: Item {
                    id: card
                    required property string categoryId
                    required property string name
                    required property string colorText
                    required property bool lightText
                    required property int available
                    required property int total
                    readonly property bool chosen: categoryId === TableCategoryViewModel.selectedTableCategory
                    readonly property color content: lightText ? "white" : "black"
                    objectName: "tableCategory_" + categoryId
                    width: root.layout.tileExtent
                    height: root.layout.tileExtent

                    Pane {
                        anchors.fill: parent
                        anchors.margins: card.chosen ? 4 : 0
                        Behavior on anchors.margins { NumberAnimation { duration: 400 } }
                        padding: 6
                        Material.elevation: 2
                        Material.background: StringHelper.colorFromHex(card.colorText)

                        Column {
                            anchors.centerIn: parent
                            width: parent.width
                            spacing: 4
                            ShellIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "restaurant"
                                size: 20
                                color: card.lightText ? "white" : "#424242"
                            }
                            Label {
                                width: parent.width
                                text: card.name
                                font.pixelSize: root.wide && root.prefs.categoryFontSize !== undefined ? root.prefs.categoryFontSize : 12
                                color: card.content
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "availableCount"
                                width: parent.width
                                text: Lang.table_available + " " + card.available + "/" + card.total
                                font.pixelSize: 12
                                color: card.content
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }
                    }
                    // Over the card: the card's pane takes presses itself.
                    MouseArea {
                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        Accessible.name: card.name
                        onClicked: TableCategoryViewModel.startSetSelectedTableCategory(card.categoryId)
                    }
                }
            }
        }
    }
}
