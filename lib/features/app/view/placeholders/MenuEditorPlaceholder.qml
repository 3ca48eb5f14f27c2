import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The menu editor until its own view exists: one switch per menu entry, each switching the entry on or
// off at once. `done` asks the holding dialog to close.
Item {
    id: root
    objectName: "MenuEditor"

    property var activeNavItems: []

    signal done()

    implicitWidth: 310
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        Label {
            text: Lang.drawer_menu_editor
            font.bold: true
            font.pixelSize: 18
        }
        Repeater {
            model: Lang.localeName && AppConstants.topNav()
            Switch {
                required property var modelData
                Layout.fillWidth: true
                text: modelData.title
                checked: (root.activeNavItems || []).indexOf(modelData.id) >= 0
                enabled: !AppViewModel.isLoading
                onToggled: AppViewModel.startUpdateActiveNav(modelData.id)
            }
        }
        Button {
            Layout.alignment: Qt.AlignRight
            flat: true
            contentItem: ShellIcon { name: "close" }
            Accessible.name: "Close"
            onClicked: root.done()
        }
    }
}
