import QtQuick
import QtQuick.Controls
import App

// The search field of the catalogue, table and delivery screens. Every change of the text goes to
// `action`; the clear button empties the field, reports `setIsSearching(false)` and then `action("")`.
// The owner keeps the searching flag: it sets it from its action and passes it back as `isSearching`,
// which shows the clear button.
Item {
    id: root

    property bool isSearching: false
    readonly property alias text: field.text

    signal action(string text)
    signal setIsSearching(bool value)

    function clear() {
        field.text = ""
        root.setIsSearching(false)
        root.action("")
        field.focus = false
    }

    implicitWidth: 300
    implicitHeight: field.implicitHeight + 15

    Component.onCompleted: {
        root.setIsSearching(false)
        root.action("")
        field.text = ""
    }

    // A tap anywhere in the window outside the field takes the keyboard focus away from it; the tap still
    // reaches what it lands on.
    TapOutside {
        target: field
        enabled: field.activeFocus
        onTapped: field.focus = false
    }

    TextField {
        id: field
        objectName: "searchField"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 5 }
        leftPadding: 44
        rightPadding: 40
        topPadding: 14
        bottomPadding: 10
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.onSurface
        placeholderText: ""
        Accessible.name: Lang.search
        // Only the user's edits are reported; emptying the field from here is not.
        onTextEdited: root.action(text)

        background: Rectangle {
            implicitHeight: 50
            radius: 4
            color: Theme.surfaceContainerHigh
            border.width: field.activeFocus ? 2 : 1
            border.color: Theme.primary
        }

        // The label floats above the text while the field has focus or text.
        Label {
            id: floating
            readonly property bool up: field.activeFocus || field.text.length > 0
            x: field.leftPadding
            y: up ? 2 : (field.height - height) / 2
            text: Lang.search
            font.pixelSize: up ? 11 : 15
            color: up ? Theme.primaryText : Theme.onSurfaceVariant
            Behavior on y { NumberAnimation { duration: 120 } }
        }

        // The search icon sits on a button that does nothing.
        AbstractButton {
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            width: 30
            height: 30
            focusPolicy: Qt.NoFocus
            Accessible.name: Lang.search
            contentItem: SearchIcon { size: 22; color: Theme.primaryText }
        }

        AbstractButton {
            id: clearButton
            objectName: "searchClear"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 30
            height: 30
            focusPolicy: Qt.NoFocus
            Accessible.name: "Clear"
            onClicked: root.clear()
            contentItem: ShellIcon {
                objectName: "searchClearIcon"
                name: "close"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Drawn only during a search; otherwise size 0 and transparent.
                font.pixelSize: root.isSearching ? 20 : 1
                visible: root.isSearching
                color: root.isSearching ? Theme.errorText : "transparent"
            }
        }
    }
}
