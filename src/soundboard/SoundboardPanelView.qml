pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The sounds page of the game menu: the tiles, an add and a remove button, a short tutorial
// while there are no sounds, and the add-sound popup. Fills its parent.
SoundboardPanel {
    id: panel
    anchors.fill: parent
    add_sound_popup: popup
    // The parts that a player touches, for the tests and screenshots.
    property alias add_button: add_button
    property alias remove_button: remove_button
    property alias popup_view: popup
    property alias save_error_label: save_error_label
    property alias grid: grid_area
    function tile_item(index) {
        const cell = grid_area.itemAtIndex(index)
        return cell ? cell.children[0] : null
    }

    readonly property int columns: width > 1100 ? 4 : 3
    readonly property real spacing: 20
    readonly property real tile_width: (grid_area.width - (columns - 1) * spacing) / columns
    readonly property real buttons_height: 120

    Column {
        id: tutorial_content
        visible: panel.tutorial_visible
        anchors.centerIn: grid_area
        width: Math.min(grid_area.width, 620)
        spacing: 18
        Text {
            id: tutorial_title
            width: parent.width
            text: qsTrId(AppStrings.soundboard_panel_title)
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.font_family
            font.pixelSize: 52
            color: Theme.text
        }
        Text {
            id: tutorial_description
            width: parent.width
            text: qsTrId(AppStrings.soundboard_panel_copy)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.font_family
            font.pixelSize: 32
            color: Theme.text_dim
        }
    }

    // Tiles are made only as they come into view: a library of thousands stays quick.
    GridView {
        id: grid_area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: save_error_label.visible ? save_error_label.top : buttons.top
        anchors.margins: 24
        // Room for the playing tile's glow.
        topMargin: 20
        bottomMargin: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: panel.tile_width + panel.spacing
        cellHeight: 190 + panel.spacing
        // One cell's spacing hangs past the right edge, so that the columns fill the width.
        rightMargin: -panel.spacing
        model: panel.sounds
        delegate: Item {
            id: cell
            required property var modelData
            width: grid_area.cellWidth
            height: grid_area.cellHeight
            SoundboardSoundView {
                objectName: "sound_tile"
                sound: cell.modelData
                width: panel.tile_width
                height: 190
            }
        }
    }

    Text {
        id: save_error_label
        visible: panel.save_error !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 24
        text: panel.save_error
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.font_family
        font.pixelSize: 28
        color: Theme.sound_error
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        height: panel.buttons_height
        // Gone while the popup is open: dimmed below it, the button read as part of the popup.
        visible: !popup.visible

        MenuTileView {
            id: add_button
            // Wide enough for its caption in every language.
            width: Math.max(260, implicitWidth)
            height: parent.height
            horizontal: true
            icon.source: "qrc:/Tableside/assets/icons/plus.svg"
            icon_size: 44
            caption: AppStrings.add_sound_popup_add_sound_title
            accent_color: Theme.accent
            onClicked: panel.add_button_pressed()
        }
        MenuTileView {
            id: remove_button
            visible: panel.remove_button_visible
            width: parent.height
            height: parent.height
            icon.source: "qrc:/Tableside/assets/icons/trash.svg"
            icon_size: 48
            accent_color: Theme.sound_error
            onClicked: panel.remove_button_pressed()
            Connections {
                target: panel
                function onState_changed() { remove_button.set_selected(panel.is_remove_mode) }
            }
        }
    }

    AddSoundPopupView {
        id: popup
        anchors.fill: parent
        visible: panel.add_sound_popup_shown
    }
}
