import QtQuick
import Tableside

// A tile of the game menu's sheet: a tab, a header button or one of the ways out. Selected
// tiles take the accent; a press shrinks the tile a little.
Item {
    id: tile
    property string text
    property bool selected: false
    property color accent: Theme.accent
    property int font_size: 34
    signal clicked()

    implicitHeight: 88
    implicitWidth: 88

    RoundedBox {
        anchors.fill: parent
        radius: 22
        color: tile.selected ? Theme.menu_tile_selected : Theme.menu_tile
        border_width: 2
        border_color: tile.selected ? tile.accent : Theme.menu_tile_border
        scale: area.pressed ? 0.95 : 1.0
        Behavior on scale { NumberAnimation { duration: 80; easing.type: Easing.OutCubic } }
    }
    Text {
        anchors.fill: parent
        anchors.margins: 8
        text: tile.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        font.family: Theme.font_family
        font.pixelSize: tile.font_size
        font.capitalization: Font.AllUppercase
        color: tile.selected ? tile.accent : Theme.text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
