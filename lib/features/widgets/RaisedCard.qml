import QtQuick

// The surface of a card raised by Material elevation 2: a rounded rectangle over the style's three shadows of
// that elevation, painted once per card size into an image that every card of that size shares. One image item
// per card, drawn from one texture, instead of the style's two offscreen layers and a dozen helper items (or
// three shader items): a full grid of product cards is built, drawn and torn down in a fraction of the time.
// The colour must be opaque: the style's layers only matter for a see-through card.
Rectangle {
    id: root

    radius: 2
    color: "white"

    Image {
        objectName: "raisedShadow"
        // Under the card, not over it; the image reaches 12 pixels past the card on every side.
        z: -1
        x: -12
        y: -12
        width: root.width + 24
        height: root.height + 24
        cache: true
        source: root.width > 0 && root.height > 0
                ? "image://raisedshadow/" + root.width + "x" + root.height + "@" + Screen.devicePixelRatio : ""
    }
}
