import QtQuick
import Tableside

// The layout page: the seat layout picker, rebuilt from the game at every opening of the menu
// so it shows the current players, colours and layout. A pick (also of the layout already set)
// re-seats the panels and closes the menu.
Item {
    id: page
    required property GameMenuOverlay menu

    SeatLayoutPickerView {
        id: layout_choices
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        readonly property int count: Math.max(1, choices.length)
        readonly property real tile_width: Math.min(300, (page.width - 24 * (count - 1)) / count)
        choice_size: Qt.size(tile_width, tile_width * 1.4)
        onLayout_chosen: page.menu.layout_picked()
    }
    Connections {
        target: page.menu
        function onOpened() { layout_choices.build(page.menu.game) }
    }
    Component.onCompleted: layout_choices.build(page.menu.game)
}
