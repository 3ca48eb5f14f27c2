import QtQuick
import QtTest
import App

// The payment history's cards are sized by the window's width, whatever the width of the tab they sit in.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: historyComponent
        PaymentHistory { width: 380; height: 400 }
    }

    TestCase {
        name: "PaymentHistory"
        when: windowShown

        function test_cardWidthFollowsTheWindow() {
            const view = createTemporaryObject(historyComponent, root)
            const grid = findChild(view, "historyGrid")
            const window = root.Window.window
            const wide = window.width
            verify(wide >= 500)
            compare(grid.maxExtent, 200)
            window.width = 480
            tryCompare(grid, "maxExtent", 300)
            window.width = wide
            tryCompare(grid, "maxExtent", 200)
        }
    }
}
