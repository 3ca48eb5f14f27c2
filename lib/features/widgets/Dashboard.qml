import QtQuick
import QtQuick.Controls

// The dashboard page: a placeholder.
Item {
    Label {
        text: "Dashboard"
    }
}
