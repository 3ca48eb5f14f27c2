import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import App

// Sorting choice and the select-mode switch of the order panel.
Item {
    id: root
    required property OrderPanel panel
    // Follows the user's choices, starting from the panel's key.
    property string dropdownValue: "-"
    Component.onCompleted: dropdownValue = panel.groupType

    implicitHeight: 75

    readonly property var entries: {
        const list = [{ key: "-", text: Lang.sorting_order }, { key: "time", text: Lang.sorting_time },
                      { key: "plate", text: Lang.sorting_plate }]
        if (panel.tagEntryOffered) list.push({ key: "tag", text: Lang.sorting_tag })
        list.push({ key: "status", text: Lang.sorting_status })
        return list
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        ComboBox {
            id: sorting
            objectName: "sortingChoice"
            Layout.fillWidth: true
            // In select mode the select-mode bar takes its place; the switch stays where it is.
            opacity: root.panel.isSelectMode ? 0 : 1
            enabled: !root.panel.isSelectMode
            model: root.entries
            textRole: "text"
            valueRole: "key"
            currentIndex: Math.max(0, root.entries.findIndex(e => e.key === root.dropdownValue))
            onActivated: (index) => {
                const key = root.entries[index].key
                root.panel.chooseGroup(key)
                root.dropdownValue = key
            }
        }
        ToolButton {
            objectName: "selectModeSwitch"
            contentItem: ShellIcon { name: root.panel.isSelectMode ? "check_box" : "check_box_outline_blank"; size: 32 }
            font.pixelSize: 32
            Material.foreground: root.panel.isSelectMode ? Theme.secondary : Theme.onSurface
            Accessible.name: Lang.select_products
            onClicked: root.panel.toggleSelected()
        }
    }
}
