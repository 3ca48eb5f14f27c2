// A small screen drawn only from the theme: app bar, list tiles, buttons and a navigation bar.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

Rectangle {
    id: root
    width: 480
    height: 360
    color: Theme.surface
    Material.theme: Theme.isDark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    component StyledButton: Button {
        id: control
        property color fill: Theme.primary
        property var options: ({})
        readonly property var style: Theme.buttonStyle(fill, options)
        leftPadding: style.leftPadding
        rightPadding: style.rightPadding
        topPadding: style.topPadding
        bottomPadding: style.bottomPadding
        contentItem: Text {
            text: control.text
            color: control.style.background.a === 0 ? Theme.primary : Theme.onPrimary
            font.family: Theme.fontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: control.style.radius
            color: control.style.background
            border.width: control.style.borderWidth
            border.color: control.style.borderColor
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "appBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: Theme.surface
            Text {
                anchors.centerIn: parent
                text: "Pelmora v3"
                color: Theme.appBarTitle
                font.pixelSize: Theme.appBarTitleSize
                font.weight: Theme.appBarTitleWeight
                font.family: Theme.fontFamily
            }
        }

        Repeater {
            model: ["Table 1 · €12.50", "Table 2 · €48.00", "Table 3 · free"]
            delegate: Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 4
                Layout.preferredHeight: 44
                radius: Theme.listTileRadius
                color: Theme.listTileColor
                border.color: Theme.listTileBorder
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.listTileMinLeadingWidth
                    text: modelData
                    color: Theme.onSurface
                    font.family: Theme.fontFamily
                }
            }
        }

        RowLayout {
            Layout.margins: 8
            spacing: 8
            StyledButton { text: "PLACE ITEMS"; options: ({ isWide: true }) }
            StyledButton { text: "PAYMENT"; fill: ColorConstants.emerald }
            StyledButton { text: "CANCEL"; options: ({ isOutlined: true, borderColor: Theme.primary }) }
        }

        Item { Layout.fillHeight: true }

        Rectangle {
            objectName: "navigationBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: Theme.navigationBarBackground
            Row {
                anchors.centerIn: parent
                spacing: 48
                Repeater {
                    model: ["TABLES", "CATALOGUE", "ORDER"]
                    delegate: Rectangle {
                        width: 88
                        height: 32
                        radius: 16
                        color: index === 0 ? Theme.navigationBarIndicator : "transparent"
                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            font.pixelSize: Theme.navigationBarLabelSize
                            font.letterSpacing: index === 0 ? Theme.navigationBarLabelSelectedSpacing : Theme.navigationBarLabelSpacing
                            color: index === 0 ? Theme.navigationBarLabelSelected : Theme.navigationBarLabel
                        }
                    }
                }
            }
        }
    }
}
