import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The table-name dialog: UPDATE sends the text, also an empty one, as the table's temporary name.
CustomDialog {
    id: dialog
    objectName: "tableNameAlert"

    property string tableName: ""

    width: AppViewModel.isMobile && parent ? parent.width : 300
    height: 300
    closePolicy: Popup.NoAutoClose

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: Lang.action_table_name
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onSurface
        }
        LinesTextArea {
            id: box
            objectName: "tableNameBox"
            Layout.fillWidth: true
            text: dialog.tableName
            placeholderText: Lang.action_table_name
            field.objectName: "tableNameField"
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button { text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: dialog.close() }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "tableNameUpdate"
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: {
                    OrderSettingsViewModel.startUpdateTableName(box.text, TableCategoryViewModel.selectedTableIsFree)
                    dialog.close()
                }
            }
        }
    }
}
