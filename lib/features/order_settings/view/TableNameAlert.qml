import QtQuick
import QtQuick.Controls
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
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            TextArea {
                id: field
                objectName: "tableNameField"
                text: dialog.tableName
                placeholderText: Lang.action_table_name
                wrapMode: TextEdit.Wrap
                horizontalAlignment: TextEdit.AlignLeft
                onPressed: selectAll()
                // Four lines at most.
                onLineCountChanged: if (lineCount > 4) remove(cursorPosition - 1, cursorPosition)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button { text: StringHelper.sanitizeUppercase(Lang.action_cancel); flat: true; onClicked: dialog.close() }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "tableNameUpdate"
                text: StringHelper.sanitizeUppercase(Lang.action_update)
                highlighted: true
                onClicked: {
                    OrderSettingsViewModel.startUpdateTableName(field.text, TableCategoryViewModel.selectedTableIsFree)
                    dialog.close()
                }
            }
        }
    }
}
