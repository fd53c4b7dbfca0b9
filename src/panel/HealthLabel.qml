import QtQuick

// The life digits: a dark halo (shadow_size) and a dark outline (outline_size) keep them
// legible on top of the glow; the digits themselves take the tint.
Item {
    id: root
    property alias text: digits.text
    property alias font: digits.font
    property color color: "white"
    property int outline_size: 0
    property int shadow_size: 0

    implicitWidth: digits.implicitWidth
    implicitHeight: digits.implicitHeight

    Repeater {
        model: 8
        Text {
            readonly property real angle: index * Math.PI / 4
            x: Math.cos(angle) * root.shadow_size * 0.5
            y: Math.sin(angle) * root.shadow_size * 0.5 + root.shadow_size * 0.25
            text: digits.text
            font: digits.font
            color: "#000000"
            opacity: 0.14
            textFormat: Text.PlainText
        }
    }
    Repeater {
        model: 12
        Text {
            readonly property real angle: index * Math.PI / 6
            x: Math.cos(angle) * root.outline_size * 0.6
            y: Math.sin(angle) * root.outline_size * 0.6
            text: digits.text
            font: digits.font
            color: "#05060a"
            opacity: 0.55
            textFormat: Text.PlainText
        }
    }
    Text {
        id: digits
        color: root.color
        textFormat: Text.PlainText
        font.family: "Oswald"
        font.weight: Font.Medium
    }
}
