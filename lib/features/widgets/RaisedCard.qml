import QtQuick
import QtQuick.Controls.Material.impl

// The surface of a card raised by Material elevation 2: the style's own three shadows of that elevation,
// drawn by its own shadow shader under a rounded rectangle, as three bare shader items instead of the style's
// two offscreen layers and a dozen helper items per card. A full grid of product cards is built and torn down
// in a few times less (a search grid ended by a reload took a frame of 70-130 ms, now about 25). The colour
// must be opaque: the style's layers only matter for a see-through card.
Rectangle {
    id: root

    radius: 2
    color: "white"

    component Shadow: ShaderEffect {
        // The shadow's offset, blur and spread in pixels, as the style gives them for the elevation.
        required property int offsetY
        required property int blur
        required property int grow
        required property color shade

        readonly property real glow: blur / 2
        readonly property real boxWidth: root.width + 2 * grow
        readonly property real boxHeight: root.height + 2 * grow
        readonly property real corner: Math.max(0, Math.min(blur + root.radius,
                                                            Math.min(boxWidth, boxHeight) / 2 + glow))

        // Under the card, not over it.
        z: -1
        x: -grow - glow - corner
        y: offsetY - grow - glow - corner
        width: boxWidth + 2 * glow + 2 * corner
        height: boxHeight + 2 * glow + 2 * corner

        // The shader's inputs, by name.
        property color color: shade
        property real spread: 0.025
        property real relativeSizeX: (0.9025 * glow + 2 * corner) / width
        property real relativeSizeY: relativeSizeX * (width / height)
        property real cornerRadius: corner
        fragmentShader: "qrc:/qt-project.org/imports/QtQuick/Controls/Material/shaders/RectangularGlow.frag"
    }

    Shadow { offsetY: 1; blur: 5; grow: 0; shade: Qt.rgba(0, 0, 0, 0.2) }
    Shadow { offsetY: 2; blur: 2; grow: 0; shade: Qt.rgba(0, 0, 0, 0.14) }
    Shadow { offsetY: 3; blur: 1; grow: -2; shade: Qt.rgba(0, 0, 0, 0.12) }
}
