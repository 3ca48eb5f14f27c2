import QtQuick
import QtQuick.Controls
import QtTest
import App

// The comments and table-name fields keep every character typed, entered or pasted, however many lines
// it takes: they show four lines and scroll to the cursor.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: commentsComponent; CommentsTextarea { width: 300; height: 220 } }
    Component { id: tableNameComponent; TableNameAlert { } }

    // The clipboard is filled from here, as another program would.
    TextEdit { id: source; visible: false }

    TestCase {
        name: "TextDialogs"
        when: windowShown

        function openField(tag) {
            if (tag === "comments") {
                const editor = createTemporaryObject(commentsComponent, root)
                return { field: findChild(editor, "commentsField"), box: findChild(editor, "commentsBox") }
            }
            const dialog = createTemporaryObject(tableNameComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return { field: findChild(dialog.contentItem, "tableNameField"), box: findChild(dialog.contentItem, "tableNameBox") }
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i) keyClick(text[i])
        }

        // The height of four of the field's own lines, with its padding.
        function fourLines(field) {
            return 4 * field.contentHeight / field.lineCount + field.topPadding + field.bottomPadding
        }

        function test_keepsWhatIsTyped_data() {
            return [{ tag: "comments" }, { tag: "table name" }]
        }
        function test_keepsWhatIsTyped(data) {
            const parts = openField(data.tag)
            verify(parts.field && parts.box)
            mouseClick(parts.field)
            tryVerify(() => parts.field.activeFocus)

            // Words that wrap over many more than four lines of the narrow field.
            let typed = ""
            while (typed.length < 268) typed += "word" + (typed.length % 10) + " "
            typed = typed.substring(0, 268)
            typeText(typed)
            compare(parts.field.text, typed, "every key typed is kept")
            verify(parts.field.lineCount > 4, "the text wraps past four lines")
            fuzzyCompare(parts.box.height, fourLines(parts.field), 2, "four lines are shown")
            verify(parts.box.contentItem.contentY > 0, "the field scrolls to the cursor")

            // A fifth and sixth Enter start new lines; none is merged into another.
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            compare(parts.field.text, "")
            for (const line of ["one", "two", "three", "four", "five", "six"]) {
                if (line !== "one") keyClick(Qt.Key_Return)
                typeText(line)
            }
            compare(parts.field.text, "one\ntwo\nthree\nfour\nfive\nsix")
            fuzzyCompare(parts.box.height, fourLines(parts.field), 2)

            // A pasted six-line text is kept whole, and typing goes on after it.
            source.text = "a\nb\nc\nd\ne\nf"
            source.selectAll()
            source.copy()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(parts.field.text, "a\nb\nc\nd\ne\nf")
            typeText("g")
            compare(parts.field.text, "a\nb\nc\nd\ne\nfg")
        }
    }
}
