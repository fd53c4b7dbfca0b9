import QtQuick
import Tableside

// One die or the coin as a tile: the box tinted with its colour, the name, and the number
// last rolled with its glow. A tap anywhere on the tile rolls.
Item {
    id: tile
    required property DiceComponent die
    // The page's share of the full tile size, when it shrinks the tiles to fit.
    property real text_scale: 1

    implicitHeight: Math.max(die.minimum_height, 160)

    // Reached by Tab; Space, Enter and Return roll. The name carries the last roll, so a
    // screen reader hears the result.
    activeFocusOnTab: true
    Keys.onSpacePressed: die.roll()
    Keys.onReturnPressed: die.roll()
    Keys.onEnterPressed: die.roll()
    Accessible.role: Accessible.Button
    // Before the first roll the tile shows a dash, which a reader would read as nothing.
    Accessible.name: die.name_text + ": " + (die.glow_visible ? die.value_text : qsTrId(AppStrings.a11y_not_rolled))
    Accessible.onPressAction: die.roll()
    FocusRing {
        shown: tile.activeFocus
        owner_radius: tile.die.corner_radius
    }

    RoundedBox {
        anchors.fill: parent
        visible: tile.die.tile_style
        radius: tile.die.corner_radius
        color: tile.die.fill_color
        border_width: tile.die.border_width
        border_color: tile.die.border_color
        scale: roll_area.pressed ? 0.97 : 1.0
    }
    Text {
        id: name_label
        anchors.top: parent.top
        anchors.topMargin: 20 * tile.text_scale
        anchors.horizontalCenter: parent.horizontalCenter
        text: tile.die.name_text
        textFormat: Text.PlainText
        font.family: Theme.font_family
        font.pixelSize: Math.round(tile.die.name_font_size * tile.text_scale)
        font.capitalization: Font.AllUppercase
        color: tile.die.color
    }
    Item {
        anchors.top: name_label.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        RoundedBox {
            // The glow behind the value; untinted, shown from the first roll on.
            anchors.centerIn: parent
            width: 96 * tile.text_scale
            height: width
            circle: true
            visible: tile.die.glow_visible
            color: Theme.dice_glow
            shadow_size: 36
            shadow_color: Theme.dice_glow
        }
        Text {
            anchors.centerIn: parent
            text: tile.die.value_text
            textFormat: Text.PlainText
            scale: tile.die.value_scale
            font.family: Theme.font_family
            font.pixelSize: Math.round(tile.die.value_font_size * tile.text_scale)
            color: tile.die.color
        }
    }
    MouseArea {
        id: roll_area
        anchors.fill: parent
        onPressed: tile.die.roll()
    }
}
