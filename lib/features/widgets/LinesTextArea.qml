import QtQuick
import QtQuick.Controls

// A text field `shownLines` lines high that scrolls beyond them: whatever is typed, entered or pasted is kept
// whole, however long; only the part shown is bounded. The height stays put, so nothing below it moves.
ScrollView {
    id: root

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias field: field
    property int shownLines: 4

    readonly property real linesHeight: shownLines * metrics.lineSpacing + field.topPadding + field.bottomPadding

    implicitHeight: linesHeight
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    FontMetrics { id: metrics; font: field.font }

    TextArea {
        id: field
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignLeft
        onPressed: selectAll()
    }
}
