import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The order-actions sheet: "ACTIONS" with a close button, then the tiles the selected table's order allows,
// three a row on a narrow window and five otherwise. `done` closes the sheet that holds it.
Item {
    id: root
    objectName: "OrderSettingsMobileView"

    signal done()

    OrderActionsState { id: actions }

    implicitWidth: 600
    implicitHeight: header.height + body.implicitHeight + 10

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        Label {
            Layout.leftMargin: 10
            Layout.fillWidth: true
            text: Lang.dinein_actions_cap
            font.bold: true
            font.pixelSize: 18
            color: Theme.onSurface
        }
        ToolButton {
            objectName: "orderActionsClose"
            Accessible.name: "Close"
            contentItem: ShellIcon { name: "close"; size: 24; color: Theme.onSurface }
            onClicked: root.done()
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 5 }
        implicitHeight: actions.busy ? 120 : grid.implicitHeight

        LoaderWidget {
            objectName: "orderActionsLoader"
            anchors.centerIn: parent
            visible: actions.busy
            color: Theme.primary
        }

        GridLayout {
            id: grid
            objectName: "orderActionsGrid"
            visible: !actions.busy
            width: parent.width
            columns: actions.columns(AppViewModel.isMobile)
            rowSpacing: 4
            columnSpacing: 4

            Repeater {
                model: actions.tiles
                delegate: Loader {
                    id: tileLoader
                    required property string key
                    required property string labelKey
                    required property string tileColor
                    required property string icon
                    required property int iconSize
                    objectName: "orderAction_" + key
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 90
                    sourceComponent: {
                        switch (key) {
                        case "orderType": return orderTypeTile
                        case "persons": return personsTile
                        case "comments": return commentsTile
                        case "tableName": return tableNameTile
                        case "receiptLanguage": return receiptLanguageTile
                        case "cancelOrder": return cancelOrderTile
                        default: return plainTile
                        }
                    }
                    Component {
                        id: plainTile
                        InkWellWidget {
                            colorText: tileLoader.tileColor
                            title: Lang[tileLoader.labelKey]
                            icon: tileLoader.icon
                            iconSize: tileLoader.iconSize
                            onTapped: root.act(tileLoader.key)
                        }
                    }
                }
            }
        }
    }

    Component { id: orderTypeTile; ActionOrderType { onDone: root.done() } }
    Component { id: personsTile; TablePersons { persons: actions.persons } }
    Component { id: commentsTile; OrderComments { comments: actions.comments } }
    Component { id: tableNameTile; TableName { tableName: actions.tableName } }
    Component { id: receiptLanguageTile; ReceiptLanguage {} }
    Component { id: cancelOrderTile; CancelOrder { onDone: root.done() } }

    // The tiles that start an action or open another feature's screen. The analysis and the partial
    // payment close the sheet first; the customer and table screens open over it.
    function act(key) {
        switch (key) {
        case "orderAnalysis":
            root.done()
            OrderSettingsViewModel.startGetOrderAnalysis()
            break
        case "partialPayment":
            root.done()
            ScreenHost.open("PartSheet", { name: "PartialPayment" })
            break
        case "linkCustomer": ScreenHost.open("PartSheet", { name: "LinkCustomer" }); break
        case "createCustomer": ScreenHost.open("PartSheet", { name: "CreateCustomer" }); break
        case "move": ScreenHost.open("PartSheet", { name: "ActionMove" }); break
        case "split": ScreenHost.open("PartSheet", { name: "ActionSplit" }); break
        case "merge": ScreenHost.open("PartSheet", { name: "ActionMerge" }); break
        }
    }
}
