import QtQuick
import QtQuick.Controls
import App

// The receipts page of a narrow window: only a text; it neither asks the server nor touches the store.
Item {
    objectName: "receiptsMobileView"
    Label {
        anchors.centerIn: parent
        text: "Receipts Mobile"
        color: Theme.onSurface
    }
}
