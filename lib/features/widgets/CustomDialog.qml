import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import App

// The frame of every dialog: a 350-wide panel as high as `height` (300, 350, 500 or 620 in use), centred
// over a black barrier at 70 % that closes it when tapped; it fades in while sliding up by a tenth of the
// window. The content sits in a transparent Page: declare it as the dialog's children.
//
//   CustomDialog { id: dialog; height: 500; Label { text: "..." } }   ...   dialog.open()
Popup {
    id: dialog

    default property alias content: page.contentData
    property alias page: page
    // The toolkit's route duration for dialogs.
    property int transitionDuration: 150

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 350
    height: 300
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // Takes the keys while open, so that Esc reaches the close policy.
    focus: true

    // The shift tools' dialogs dim less.
    property real barrierOpacity: 0.7

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, dialog.barrierOpacity)
        Behavior on opacity { NumberAnimation { duration: dialog.transitionDuration } }
    }

    background: null
    contentItem: Rectangle {
        objectName: "customDialogPanel"
        radius: 10
        clip: true
        color: Theme.surfaceContainerHighest
        transform: Translate { id: slide }

        Page {
            id: page
            anchors.fill: parent
            anchors.margins: 20
            background: null
        }
    }

    enter: FadeTransition {
        slide: slide
        distance: (dialog.parent ? dialog.parent.height : 0) / 10
        duration: dialog.transitionDuration
    }
    exit: FadeTransition {
        slide: slide
        distance: (dialog.parent ? dialog.parent.height : 0) / 10
        duration: dialog.transitionDuration
        reversed: true
    }
}
