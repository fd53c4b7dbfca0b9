import QtQuick
import Tableside

// A − or + button of a commander row: a flat box in the commander owner's colour, brighter
// while held.
PressZone {
    id: root
    property color tint: Theme.panel_white
    property string glyph: "+"

    implicitWidth: 72
    implicitHeight: 64
    // Reached by Tab; Space, Enter and Return click it.
    activeFocusOnTab: true
    FocusRing {
        shown: root.activeFocus
        gap: 4
        owner_radius: 14
    }

    // The box, for a list that draws it itself, under all of its rows' texts (CommanderRow).
    property bool draws_box: true
    readonly property real box_radius: 14
    readonly property real box_border_width: 3
    readonly property color box_color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.down ? 0.18 : 0.06)
    readonly property color box_border_color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b,
                                                      root.down ? 0.9 : (root.hovered ? 0.55 : 0.38))

    RoundedBox {
        visible: root.draws_box
        anchors.fill: parent
        radius: root.box_radius
        color: root.box_color
        border_width: root.box_border_width
        border_color: root.box_border_color
    }
    Text {
        anchors.centerIn: parent
        text: root.glyph === "-" ? "\u2212" : "+"
        color: Theme.panel_white
        opacity: root.down ? 1.0 : 0.85
        font.family: Theme.font_family
        font.weight: Font.Medium
        font.pixelSize: 40
    }
}
