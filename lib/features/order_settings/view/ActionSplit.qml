import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Moves chosen units of the current table's sent lines to another table, in two steps: the units, then the
// target. SPLIT closes this sheet and the actions sheet beneath (`beneath`, when the opener passes it).
BottomSheet {
    id: sheet
    objectName: "actionSplit"

    property var beneath: null

    ActionSplitState {
        id: state
        Component.onCompleted: load()
    }

    function closeBeneath() {
        if (!beneath) return
        if (typeof beneath.close === "function") beneath.close()
        else if (typeof beneath.done === "function") beneath.done()
    }

    readonly property bool tableStep: state.splitStep === "selectTable"

    ColumnLayout {
        width: parent.width
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.split_title
            onCloseRequested: sheet.close()
        }
        TableRouteBar {
            Layout.fillWidth: true
            sourceIcon: "dining"
            sourceColor: state.selection.selectedCount > 0 ? Theme.secondary : "grey"
            sourceText: state.selection.selectedCount + " / " + state.selection.sentUnits
            linkColor: sheet.tableStep ? Theme.secondary : "grey"
            hasTarget: state.picker.hasTarget
            targetText: state.picker.targetCategoryName + " - " + state.picker.targetName
        }
        Rectangle {
            objectName: "splitError"
            visible: state.error !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
            Layout.preferredHeight: errorText.implicitHeight + 12
            radius: 6
            color: Theme.error
            Label {
                id: errorText
                anchors.centerIn: parent
                width: parent.width - 12
                text: state.error
                color: Theme.onError
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        SelectProducts {
            visible: !sheet.tableStep
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            selection: state.selection
            maximumHeight: sheet.windowHeight - 300
        }
        ScrollView {
            visible: sheet.tableStep
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? Math.min(pickerList.implicitHeight, sheet.windowHeight - 260) : 0
            contentWidth: availableWidth
            TablePickerList {
                id: pickerList
                width: parent.width
                picker: state.picker
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "splitSelectTable"
                Layout.fillWidth: true
                visible: !sheet.tableStep && state.selection.selectedCount > 0
                text: StringHelper.sanitizeUppercase(Lang.split_select_table)
                highlighted: true
                onClicked: state.selectTable()
            }
            Button {
                objectName: "splitBack"
                visible: sheet.tableStep
                text: StringHelper.sanitizeUppercase(Lang.action_back)
                Material.background: "grey"
                highlighted: true
                onClicked: state.back()
            }
            Item { Layout.fillWidth: true; visible: sheet.tableStep }
            Button {
                objectName: "splitSubmit"
                visible: sheet.tableStep && state.picker.hasTarget
                text: StringHelper.sanitizeUppercase(Lang.split_title)
                highlighted: true
                Material.background: Theme.tertiary
                onClicked: {
                    state.split()
                    sheet.close()
                    sheet.closeBeneath()
                }
            }
        }
    }
}
