import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// The customer sheet: search the customers (800 ms after the last keystroke, from three characters on) and
// link one to the current order, or, opened for a receipt, to that receipt as its invoice. The plus button
// puts the create view in the sheet's place until its BACK. `done` closes the sheet.
Item {
    id: root
    objectName: "linkCustomer"

    property string receiptId: ""
    // "link" (search and link) or "create".
    property string type: "link"
    readonly property bool loading: OrderSettingsViewModel.isServiceRequestLoading
    readonly property int found: OrderSettingsViewModel.customersModel.count
    readonly property bool narrow: AppViewModel.isMobile
    readonly property real padding: 12
    readonly property real maxHeight: Window.window ? Window.window.height * 0.85 : 700
    // The results' room is kept from the start, so that nothing above or around them moves when they come.
    readonly property real resultsRoom: 260

    signal done()

    implicitWidth: 600
    implicitHeight: type === "create" ? createLoader.implicitHeight : Math.min(layout.implicitHeight + 2 * padding, maxHeight)

    Component.onCompleted: {
        search.text = ""
        OrderSettingsViewModel.resetCustomers()
    }

    function close() {
        if (root.narrow) AppViewModel.setOrderSettingAction()
        root.done()
    }

    function link(row) {
        if (root.narrow) {
            root.done()
            AppViewModel.setOrderSettingAction()
            OrderSettingsViewModel.startAssignCustomer(row, root.receiptId)
        } else {
            OrderSettingsViewModel.startAssignCustomer(row, root.receiptId)
            root.done()
        }
    }

    Timer {
        id: pause
        interval: 800
        onTriggered: {
            if (search.text.length <= 2) OrderSettingsViewModel.resetCustomers()
            else OrderSettingsViewModel.startGetCustomer(search.text)
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: root.padding
        visible: root.type === "link"
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: StringHelper.sanitizeUppercase(Lang.action_customer_link)
                font.bold: true
                font.pixelSize: 18
                color: Theme.onSurface
            }
            ToolButton {
                objectName: "linkCustomerClose"
                contentItem: ShellIcon { name: "close"; size: 20 }
                Accessible.name: Lang.action_close
                onClicked: root.close()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "linkCustomerCreate"
                highlighted: true
                contentItem: ShellIcon { name: "add"; size: 20; color: Theme.onPrimary }
                Accessible.name: Lang.action_customer_create
                onClicked: root.type = "create"
            }
        }

        TextField {
            id: search
            objectName: "customerSearchField"
            Layout.fillWidth: true
            placeholderText: Lang.search_customer
            leftPadding: 36
            onTextChanged: pause.restart()
            SearchIcon { anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter; size: 20; color: Theme.onSurfaceVariant }
            TapOutside { target: search; enabled: search.activeFocus; onTapped: search.focus = false }
        }

        Label {
            objectName: "customerCount"
            Layout.fillWidth: true
            opacity: !root.loading && search.text.length >= 3 ? 1 : 0
            text: root.found === 0 ? Lang.no_results : (Lang.localeName && Lang.results_text(root.found))
            elide: Text.ElideRight
            color: Theme.onSurfaceVariant
        }

        ListView {
            id: list
            objectName: "customerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 80
            Layout.preferredHeight: root.resultsRoom
            opacity: !root.loading || root.found > 0 ? 1 : 0
            clip: true
            spacing: 4
            model: OrderSettingsViewModel.customersModel
            delegate: CustomerRow {
                width: list.width
                onLink: root.link(index)
            }
        }
    }

    // Over the results' room while the first results load.
    LoaderWidget {
        x: layout.x + list.x + (list.width - width) / 2
        y: layout.y + list.y + 20
        visible: root.type === "link" && root.loading && root.found === 0
        color: Theme.primary
    }

    Loader {
        id: createLoader
        anchors.left: parent.left
        anchors.right: parent.right
        active: root.type === "create"
        visible: active
        sourceComponent: CreateCustomer {
            receiptId: root.receiptId
            canGoBack: true
            onBack: root.type = "link"
            onDone: root.done()
        }
    }
}
