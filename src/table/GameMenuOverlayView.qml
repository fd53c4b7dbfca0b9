import QtQuick
import Tableside

// The game menu's layout: a dimmed backdrop and the sheet with the header (flip, name and time,
// close), the four tabs, the page shown and the two ways out. The sheet turns round for the
// far side of the table and scales a little as the menu fades.
GameMenuOverlay {
    id: menu
    sheet: sheet
    dice_panel: dice_panel

    readonly property real gap: 16

    Rectangle {
        anchors.fill: parent
        color: Theme.menu_scrim
    }

    Item {
        id: sheet
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 800)
        height: Math.min(parent.height - 96, 1560)
        scale: menu.sheet_scale
        rotation: menu.sheet_rotation
        // Fading out, the sheet takes no taps either: they reach the table.
        enabled: menu.is_open

        RoundedBox {
            anchors.fill: parent
            radius: 36
            color: Theme.menu_sheet
            border_width: 2
            border_color: Theme.menu_sheet_border
            shadow_size: 28
            shadow_color: Theme.menu_shadow
        }

        Item {
            id: header
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 28
            height: 104

            MenuSheetTile {
                id: flip_button
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                text: "\u21c5"
                font_size: 48
                selected: menu.flipped
                onClicked: menu.toggle_flip()
            }
            Column {
                anchors.left: flip_button.right
                anchors.right: close_button.left
                anchors.margins: menu.gap
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: game_name_label
                    width: parent.width
                    text: menu.game_name_text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.family: Theme.font_family
                    font.pixelSize: 46
                    font.capitalization: Font.AllUppercase
                    color: Theme.text
                }
                Text {
                    id: game_time_label
                    width: parent.width
                    text: menu.game_time_text
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.font_family
                    font.pixelSize: 32
                    font.letterSpacing: 3
                    color: Theme.accent
                }
            }
            MenuSheetTile {
                id: close_button
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                text: "\u00d7"
                font_size: 56
                onClicked: menu.close()
            }
        }

        Row {
            id: tabs_container
            anchors.top: header.bottom
            anchors.topMargin: menu.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            spacing: 12
            Repeater {
                model: menu.tab_keys
                MenuSheetTile {
                    required property int index
                    required property string modelData
                    width: (tabs_container.width - tabs_container.spacing * 3) / 4
                    height: 84
                    font_size: 30
                    text: qsTrId(modelData)
                    selected: menu.current_tab === index
                    onClicked: menu.show_tab(index)
                }
            }
        }

        Item {
            id: pages
            anchors.top: tabs_container.bottom
            anchors.bottom: ways_out.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 28
            clip: true

            // One line per page; a page that is not built yet shows nothing.
            DicePanelView { id: dice_panel; anchors.fill: parent; visible: menu.current_tab === GameMenuOverlay.DicePage }
            Item { id: soundboard_panel; anchors.fill: parent; visible: menu.current_tab === GameMenuOverlay.SoundsPage }
            Item { id: search_panel; anchors.fill: parent; visible: menu.current_tab === GameMenuOverlay.CardsPage }
            MenuLayoutPage { id: layout_page; anchors.fill: parent; menu: menu; visible: menu.current_tab === GameMenuOverlay.LayoutPage }
        }

        Row {
            id: ways_out
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 28
            height: 96
            spacing: menu.gap
            MenuSheetTile {
                id: reset_button
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: qsTrId(AppStrings.game_menu_reset)
                onClicked: menu.request_reset()
            }
            MenuSheetTile {
                id: exit_button
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                accent: Theme.menu_danger
                text: qsTrId(AppStrings.game_menu_main_menu)
                onClicked: menu.request_exit()
            }
        }
    }
}
