import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import App

// The main screen at "/app": one page of the page table at a time, in the wide frame (top navigation,
// breadcrumb bar, footer) or, below 850 logical pixels, the narrow frame (app bar and bottom bar); both
// drawers in both. It follows the network connectivity with its "OFFLINE MODE" banner and shows the notices
// that the stores post, each once, for its duration.
Page {
    id: appView
    objectName: "appView"

    readonly property bool narrow: Responsive.isMobile(width)
    readonly property string mode: AppViewModel.mode
    readonly property alias controller: controller
    readonly property alias pageItem: pageLoader.item
    readonly property alias navigationDrawer: navDrawer
    readonly property alias settingsDrawer: endDrawerWidget
    property NavigationGuard guard: NavigationGuard {}

    MainScreenController { id: controller }

    background: Rectangle {
        color: AppViewModel.isDark ? Theme.surfaceContainerHighest : "#F5F5F5"
    }

    // The system's back action leaves nothing: sign-out, end of shift and reset are the only ways out.
    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true }

    DrawerWidget { id: navDrawer }
    EndDrawerWidget { id: endDrawerWidget }

    function dineInChosen(pageIndex) {
        appView.guard.handle(controller.dineInTap(pageIndex))
    }

    header: Loader {
        active: appView.narrow
        visible: active
        height: active ? ShellRules.appBarHeight(appView.mode, ShellState.hasSelectedTable, OrderViewModel.isLoading,
                                                 ShellState.takeawayCount) : 0
        sourceComponent: AppBarWidget {
            page: "main"
            drawer: navDrawer
            endDrawer: endDrawerWidget
        }
    }

    footer: Loader {
        id: bottomBar
        objectName: "bottomBar"
        readonly property string kind: appView.narrow ? ShellRules.bottomBarKind(appView.mode, AppViewModel.selectedIndex) : ""
        active: kind.length > 0
        visible: active
        height: active ? 65 : 0
        sourceComponent: kind === "takeaway" ? takeawayBar : dineInBar
    }

    Component {
        id: dineInBar
        BottomNavigationBar {
            onChosen: (pageIndex) => appView.dineInChosen(pageIndex)
        }
    }
    Component {
        id: takeawayBar
        BottomNavigationBarTakeaway {
            onChosen: (pageIndex) => AppViewModel.startSetSelectedIndex(pageIndex)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "offlineBanner"
            visible: controller.isOffline
            Layout.fillWidth: true
            Layout.preferredHeight: offlineText.implicitHeight + (appView.narrow ? 10 : 0)
            color: "#263238"
            Label {
                id: offlineText
                anchors.centerIn: parent
                text: "OFFLINE MODE"
                color: "white"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }

        Rectangle {
            visible: !appView.narrow
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? topnav.implicitHeight : 0
            color: Theme.surfaceContainerLowest
            Topnav {
                id: topnav
                anchors.fill: parent
                endDrawer: endDrawerWidget
            }
        }
        Breadcrumbs {
            visible: !appView.narrow
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
        }

        Loader {
            objectName: "takeawayMobileHeader"
            // Its room is kept on the takeaway page from the start, so that the first product moves nothing.
            active: appView.narrow && appView.mode === "Takeaway"
            visible: active
            Layout.fillWidth: true
            Layout.margins: active ? 10 : 0
            source: ShellRules.viewSource("TakeawayMobileHeader")
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property int index: AppViewModel.selectedIndex
            readonly property url pageUrl: ShellRules.pageSource(index)
            // A page of another kind closes the one shown; pages of one kind (the placeholders 9 to 16) stay.
            // The address loaded last: the change handler and the completion may both ask for the first page,
            // and a page made twice sends its first requests twice.
            property url loadedUrl
            onPageUrlChanged: load()
            Component.onCompleted: load()
            function load() {
                if (loadedUrl === pageUrl) return
                loadedUrl = pageUrl
                if (index === 3) setSource(pageUrl, { type: "main" })
                else setSource(pageUrl)
            }
        }

        // The notice's lane at the foot of the page, kept whether or not a notice shows: a notice then covers
        // none of the page's controls (PAYMENT, PLACE ITEMS and the totals lie at the foot), and its coming and
        // going moves none of them.
        Item {
            id: noticeLane
            objectName: "noticeLane"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
        }

        Footer {
            id: footerBar
            visible: !appView.narrow
            Layout.fillWidth: true
            Layout.topMargin: visible ? 5 : 0
            Layout.preferredHeight: visible ? implicitHeight : 0
            isOffline: controller.isOffline
        }
    }

    // A popup of its own in the window's overlay, above the dialogs, sheets and pages opened over the main
    // screen: a notice posted while one of them stands (a failed save in the customer sheet, a payment on
    // its own page) is seen there, and its close button and swipe answer even over a modal sheet.
    Popup {
        id: noticePopup
        objectName: "noticePopup"
        parent: T.Overlay.overlay
        z: 1000
        visible: controller.noticeVisible
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        enter: null
        exit: null
        width: appView.narrow && parent ? parent.width : 400
        height: notice.implicitHeight
        x: parent ? (parent.width - width) / 2 : 0
        // At the top of its lane at the foot of the page, 12 pixels clear of the footer on a wide window and of
        // the bottom bar on a narrow one. The lane's place in the window is read again when the frame changes.
        y: parent && appView.height > 0 && appView.contentItem.y >= 0 && noticeLane.y >= 0
           ? noticeLane.mapToItem(parent, 0, 0).y : 0
        contentItem: NoticeBar {
            id: notice
            controller: controller
        }
    }
}
