import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Moves chosen units of the current table's sent lines to another table, in two steps: the units, then the
// target. SPLIT closes this screen's sheet (`done`) and the actions sheet beneath.
Item {
    id: screen
    objectName: "actionSplit"

    ActionSplitState {
        id: state
        Component.onCompleted: load()
    }

    signal done()
    readonly property real windowHeight: Window.window ? Window.window.height : 800
    readonly property real windowWidth: Window.window ? Window.window.width : 1000
    implicitHeight: body.implicitHeight + 2 * margin
    // The narrow sheet has no inset of its own.
    readonly property real margin: AppViewModel.isMobile ? 10 : 0

    function closeBeneath() {
        if (ScreenHost.host && typeof ScreenHost.host.closeOrderActionsSheet === "function")
            ScreenHost.host.closeOrderActionsSheet()
    }

    readonly property bool tableStep: state.splitStep === "selectTable"

    ColumnLayout {
        id: body
        x: screen.margin
        y: screen.margin
        width: parent.width - 2 * screen.margin
        spacing: 10

        TableActionTitle {
            Layout.fillWidth: true
            title: Lang.split_title
            onCloseRequested: screen.done()
        }
        TableRouteBar {
            Layout.fillWidth: true
            sourceIcon: "dining"
            sourceColor: state.selection.selectedCount > 0 ? Theme.secondary : "grey"
            sourceText: state.selection.selectedCount + " / " + state.selection.sentUnits
            linkColor: screen.tableStep ? Theme.secondary : "grey"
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
                text: StringHelper.lineBreaks(state.error)
                color: Theme.onError
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        SelectProducts {
            visible: !screen.tableStep
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            selection: state.selection
            maximumHeight: Math.min(400, screen.windowHeight - 300)
        }
        ScrollView {
            visible: screen.tableStep
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? Math.min(pickerList.implicitHeight, screen.windowHeight - 260) : 0
            contentWidth: availableWidth
            TablePickerList {
                id: pickerList
                width: parent.width
                picker: state.picker
                neutralMark: Theme.onSurface
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "splitSelectTable"
                Layout.fillWidth: true
                // Its room is kept before the first pick.
                visible: !screen.tableStep
                opacity: state.selection.selectedCount > 0 ? 1 : 0
                enabled: state.selection.selectedCount > 0
                text: StringHelper.sanitizeUppercase(Lang.split_select_table)
                Material.background: Theme.primary
                Material.foreground: Theme.onPrimary
                onClicked: state.selectTable()
            }
            Button {
                objectName: "splitBack"
                visible: screen.tableStep
                text: StringHelper.sanitizeUppercase(Lang.action_back)
                Material.background: "grey"
                Material.foreground: Theme.textOn("grey")
                onClicked: state.back()
            }
            Item { Layout.fillWidth: true; visible: screen.tableStep }
            Button {
                objectName: "splitSubmit"
                visible: screen.tableStep && state.picker.hasTarget
                text: StringHelper.sanitizeUppercase(Lang.split_title)
                Material.background: Theme.tertiary
                Material.foreground: Theme.onTertiary
                onClicked: {
                    state.split()
                    screen.done()
                    screen.closeBeneath()
                }
            }
        }
    }
}
