import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import App

// The shared screen parts, as their callers drive them.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: numPadComponent
        SimpleNumPad {
            id: pad
            width: 300
            height: 240
            property var received: []
            onSetValue: (v) => received.push(v)
        }
    }

    Component {
        id: searchComponent
        SearchWidget {
            width: 400
            property var calls: []
            onAction: (t) => calls.push("action:" + t)
            onSetIsSearching: (v) => calls.push("searching:" + v)
        }
    }

    // What lies beside a search field: a button that counts its clicks, and bare ground.
    Component {
        id: besideSearchComponent
        Item {
            anchors.fill: parent
            property alias search: search
            property alias button: button
            SearchWidget { id: search; width: 400 }
            Button { id: button; y: 200; text: "other"; property int clicks: 0; onClicked: clicks++ }
            Rectangle { objectName: "ground"; x: 600; y: 400; width: 100; height: 100; color: "grey" }
        }
    }

    Component {
        id: dialogComponent
        CustomDialog {
            Label { text: "dialog body" }
        }
    }

    Component {
        id: sheetComponent
        BottomSheet {
            property int closedCount: 0
            onClosed: closedCount++
            Rectangle { width: 200; height: 150; color: "teal" }
        }
    }

    Component {
        id: inkWellComponent
        InkWellWidget { width: 120; height: 90 }
    }

    Component {
        id: cardComponent
        CardWidget {
            width: 200
            height: 60
            color: "orange"
            Rectangle { width: 50; height: 20 }
        }
    }

    // The style's raised pane and the light card, the same size side by side.
    Component {
        id: raisedPairComponent
        Item {
            property alias pane: pane
            property alias card: card
            Pane { id: pane; x: 20; y: 20; width: side; height: side; Material.elevation: 2; Material.background: "#6F4E37" }
            RaisedCard { id: card; x: 220; y: 20; width: side; height: side; color: "#6F4E37" }
            property real side: 150
        }
    }

    Component {
        id: customTileContent
        Text { objectName: "customContent"; text: "custom" }
    }

    TestCase {
        name: "SharedParts"
        when: windowShown

        function cleanup() {
            AppViewModel.setIsMobile(false)
        }

        function key(pad, name) {
            return findChild(pad, "simpleNumPadKey_" + name)
        }

        function test_simpleNumPad_data() {
            return [
                { tag: "digit on full text calls nothing", value: "1234", length: 4, key: "5", expected: [] },
                { tag: "backspace on full text", value: "1234", length: 4, key: "backspace", expected: ["123"] },
                { tag: "C on full text", value: "1234", length: 4, key: "C", expected: [""] },
                { tag: "backspace on one digit", value: "7", length: 4, key: "backspace", expected: [""] },
                { tag: "backspace on empty", value: "", length: 4, key: "backspace", expected: [""] },
                { tag: "digit on empty", value: "", length: 4, key: "3", expected: ["3"] },
                { tag: "length 0 takes no digit", value: "", length: 0, key: "1", expected: [] },
            ]
        }

        function test_simpleNumPad(data) {
            const pad = createTemporaryObject(numPadComponent, root, { value: data.value, length: data.length })
            waitForItemPolished(pad)
            mouseClick(key(pad, data.key))
            compare(pad.received, data.expected)
        }

        function test_simpleNumPadFollowsItsOwner() {
            // The owner stores every text and passes it back, as the application reset does.
            const pad = createTemporaryObject(numPadComponent, root, { length: 4 })
            pad.setValue.connect((v) => pad.value = v)
            waitForItemPolished(pad)
            for (const k of ["1", "2", "3", "4", "5"])
                mouseClick(key(pad, k))
            compare(pad.value, "1234")
            mouseClick(key(pad, "backspace"))
            compare(pad.value, "123")
            mouseClick(key(pad, "C"))
            compare(pad.value, "")
        }

        function test_searchWidgetReportsOpenTypingAndClear() {
            const search = createTemporaryObject(searchComponent, root)
            compare(search.calls, ["searching:false", "action:"])
            const field = findChild(search, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(search.calls.slice(2), ["action:a", "action:ab"])

            // The clear button shows only while the owner says a search is active.
            const icon = findChild(search, "searchClearIcon")
            verify(!icon.visible)
            search.isSearching = true
            verify(icon.visible)
            compare(icon.font.pixelSize, 20)
            compare(icon.color, Theme.error)

            search.calls = []
            mouseClick(findChild(search, "searchClear"))
            compare(field.text, "")
            compare(search.calls, ["searching:false", "action:"])
            verify(!field.activeFocus)
        }

        // A tap outside the field, on bare ground or on a button, takes the focus away; the button still
        // gets its click. A tap in the field keeps the focus.
        function test_searchWidgetTapOutsideRemovesFocus() {
            const page = createTemporaryObject(besideSearchComponent, root)
            const field = findChild(page.search, "searchField")
            mouseClick(field)
            verify(field.activeFocus)
            mouseClick(field, 10, field.height / 2)
            verify(field.activeFocus)
            mouseClick(page, 650, 450)
            verify(!field.activeFocus)

            mouseClick(field)
            verify(field.activeFocus)
            mouseClick(page.button)
            verify(!field.activeFocus)
            compare(page.button.clicks, 1)
        }

        function test_customDialogFrame_data() {
            return [ { tag: "300", height: 300 }, { tag: "620", height: 620 } ]
        }

        function test_customDialogFrame(data) {
            const dialog = createTemporaryObject(dialogComponent, root, { height: data.height })
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.width, 350)
            compare(dialog.height, data.height)
            // Centred in the window.
            compare(dialog.x, (root.width - 350) / 2)
            compare(dialog.y, (root.height - data.height) / 2)
            // A tap on the barrier closes it.
            mouseClick(root, 10, 10)
            tryCompare(dialog, "visible", false)
        }

        function test_bottomSheetWidth_data() {
            return [
                { tag: "wide window", mobile: false, min: 600, max: 840 },
                { tag: "narrow window", mobile: true, min: 1200, max: 1200 },
            ]
        }

        function test_bottomSheetWidth(data) {
            AppViewModel.setIsMobile(data.mobile)
            const sheet = createTemporaryObject(sheetComponent, root)
            sheet.open()
            tryCompare(sheet, "opened", true)
            verify(sheet.width >= data.min && sheet.width <= data.max, "width " + sheet.width)
            // At the foot of the window, centred.
            compare(sheet.y + sheet.height, root.height)
            compare(sheet.x, (root.width - sheet.width) / 2)
        }

        function test_bottomSheetDrag_data() {
            return [ { tag: "draggable", enableDrag: true, closes: true },
                     { tag: "not draggable", enableDrag: false, closes: false } ]
        }

        function test_bottomSheetDrag(data) {
            const sheet = createTemporaryObject(sheetComponent, root, { enableDrag: data.enableDrag })
            sheet.open()
            tryCompare(sheet, "opened", true)
            const content = sheet.contentItem
            mouseDrag(content, content.width / 2, 20, 0, sheet.height * 0.8)
            if (data.closes) {
                tryCompare(sheet, "visible", false)
            } else {
                wait(300)
                verify(sheet.visible)
                // A tap outside still closes it, and the result completes.
                mouseClick(root, 10, 10)
                tryCompare(sheet, "visible", false)
            }
            compare(sheet.closedCount, 1)
        }

        function test_inkWellColours_data() {
            return [
                { tag: "dark colour text", colorText: "#1A237E", textWhite: true, other: "#FFEB3B" },
                { tag: "light colour text", colorText: "#FFEB3B", textWhite: false, other: "#1A237E" },
                // Near where white and black meet, black at part strength fell under 4.5:1.
                { tag: "mid blue", colorText: "#3D76DA", textWhite: false, other: "#1A237E" },
            ]
        }

        function test_inkWellColours(data) {
            const tile = createTemporaryObject(inkWellComponent, root, { colorText: data.colorText, title: "T" })
            compare(findChild(tile, "inkWellBackground").color, StringHelper.colorFromHex(data.colorText))
            const title = findChild(tile, "inkWellTitle")
            compare(title.color.toString(), data.textWhite ? "#ffffff" : "#000000")
            // An explicit colour overrides the tile's colour, and the text follows the colour shown.
            tile.color = data.other
            compare(findChild(tile, "inkWellBackground").color, Qt.color(data.other))
            compare(title.color.toString(), data.textWhite ? "#000000" : "#ffffff")
        }

        function test_inkWellTapAndWidget() {
            const tile = createTemporaryObject(inkWellComponent, root, { title: "Title", widget: customTileContent })
            let taps = 0
            tile.tapped.connect(() => taps++)
            verify(findChild(tile, "customContent") !== null)
            verify(!findChild(tile, "inkWellDefault").visible)
            mouseClick(tile)
            compare(taps, 1)
        }

        function test_cardWidgetDefaults() {
            const card = createTemporaryObject(cardComponent, root)
            const child = findChild(card, "cardHolder").children[0]
            // Centre right inside 2 left, 2 top, 4 right, 2 bottom.
            compare(child.x + 2, 200 - 4 - 50)
            compare(child.y + 2, 2 + (60 - 4 - 20) / 2)
            compare(card.radius, 4)
        }

        // Every shadow shader item under `item`, with its place relative to `origin`.
        function shadowsOf(item, origin, out, seen) {
            if (seen.indexOf(item) >= 0) return out
            seen.push(item)
            if (item.relativeSizeX !== undefined) {
                const p = item.mapToItem(origin, 0, 0)
                out.push({ x: p.x, y: p.y, width: item.width, height: item.height, color: item.color,
                           relativeSizeX: item.relativeSizeX, relativeSizeY: item.relativeSizeY,
                           spread: item.spread, cornerRadius: item.cornerRadius, z: item.z })
            }
            for (let i = 0; i < item.children.length; ++i) shadowsOf(item.children[i], origin, out, seen)
            return out
        }

        // What one of the style's shadow items draws at a point: its glow shader, faded towards its edges.
        function glowAt(s, px, py) {
            const ramp = (edge, v) => {
                if (edge <= 0) return v >= edge ? 1 : 0
                const t = Math.max(0, Math.min(1, v / edge))
                return t * t * (3 - 2 * t)
            }
            const u = (px - s.x) / s.width
            const v = (py - s.y) / s.height
            const edge = ramp(s.relativeSizeX, 0.5 - Math.abs(0.5 - u)) * ramp(s.relativeSizeY, 0.5 - Math.abs(0.5 - v))
            const spread = Math.max(0, Math.min(1, (edge - s.spread) / (1 - 2 * s.spread)))
            return s.color.a * spread * spread
        }

        // The light card draws, pixel for pixel, the shadows the style's shader items draw under a pane of
        // elevation 2 (their places and sizes read from a live pane), below its surface.
        function test_raisedCardDrawsTheStylesShadows_data() {
            return [{ tag: "a product tile", side: 150 }, { tag: "a narrow tile", side: 40 }, { tag: "a tiny tile", side: 6 }]
        }
        function test_raisedCardDrawsTheStylesShadows(data) {
            const pair = createTemporaryObject(raisedPairComponent, root, { side: data.side })
            const styled = shadowsOf(pair.pane, pair.pane, [], [])
            compare(styled.length, 3)
            const shadow = findChild(pair.card, "raisedShadow")
            verify(shadow !== null)
            verify(shadow.z < 0, "the shadow is under the card")
            tryCompare(shadow, "status", Image.Ready)
            waitForRendering(shadow)
            // The whole window: grabImage crops by an item's own x and y, not its place in the window.
            const picture = grabImage(root)
            const at = shadow.mapToItem(root, 0, 0)
            const background = picture.red(at.x, at.y)
            let darkest = 0
            let worst = 0
            for (let y = 0; y < shadow.height; ++y)
                for (let x = 0; x < shadow.width; ++x) {
                    // Pixel centres in the card's coordinates; the card itself covers its own square.
                    const px = shadow.x + x + 0.5
                    const py = shadow.y + y + 0.5
                    if (px > 0 && px < data.side && py > 0 && py < data.side) continue
                    let through = 1
                    for (const s of styled) through *= 1 - glowAt(s, px, py)
                    darkest = Math.max(darkest, 1 - through)
                    worst = Math.max(worst, Math.abs(picture.red(at.x + x, at.y + y) - background * through))
                }
            verify(darkest > 0.05, "the style draws a visible shadow: " + darkest)
            verify(worst <= 2.5, "largest difference from the style's shadows, in levels of 255: " + worst)
            compare(pair.card.radius, 2)
        }
    }
}
