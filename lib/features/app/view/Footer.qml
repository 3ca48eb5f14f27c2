import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The wide main screen's status line: clock, branch, user, language, server address, version and whether
// the machine is online.
Rectangle {
    id: root
    objectName: "footer"

    property bool isOffline: false
    // The bar is black in both schemes, so its texts are white in both.
    readonly property color ink: "white"

    color: Theme.shadow
    implicitHeight: 30

    component Separator: Rectangle {
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.alignment: Qt.AlignBottom
        width: 1
        height: 26
        color: Qt.rgba(1, 1, 1, 0.3)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        spacing: 0

        TimeWidget {
            lang: AppViewModel.defaultLanguage.code
            color: root.ink
        }
        Separator {}
        ShellIcon { name: "restaurant"; size: 17; color: root.ink }
        Label {
            objectName: "footerBranch"
            text: " " + AppViewModel.branchName
            font.pixelSize: 14
            font.weight: Font.Medium
            color: root.ink
        }
        Separator {}
        ShellIcon { name: "person"; size: 18; color: root.ink }
        Label {
            objectName: "footerUser"
            text: " " + AppViewModel.fullName
            font.pixelSize: 14
            font.weight: Font.Medium
            color: root.ink
        }

        Item { Layout.fillWidth: true }

        Separator {}
        Label {
            objectName: "footerLanguage"
            text: ShellRules.languageLabelForCode(AppViewModel.defaultLanguage.code)
            font.pixelSize: 12
            color: root.ink
        }
        Separator {}
        Label {
            objectName: "footerApi"
            text: "API: " + AppViewModel.apiUrl
            font.pixelSize: 12
            color: root.ink
        }
        Separator {}
        Label {
            text: "v" + AppViewModel.version
            font.pixelSize: 12
            color: root.ink
        }
        Rectangle {
            objectName: "footerConnection"
            Layout.leftMargin: 10
            Layout.fillHeight: true
            Layout.preferredWidth: connection.implicitWidth + 30
            color: root.isOffline ? Theme.error : Theme.tertiary
            Row {
                id: connection
                anchors.verticalCenter: parent.verticalCenter
                x: 10
                ShellIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.isOffline ? "wifi_off" : "wifi"
                    size: 18
                    color: root.isOffline ? Theme.onError : Theme.onTertiary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "footerConnectionText"
                    text: root.isOffline ? " Offline" : " Online"
                    font.pixelSize: 12
                    color: root.isOffline ? Theme.onError : Theme.onTertiary
                }
            }
        }
    }
}
