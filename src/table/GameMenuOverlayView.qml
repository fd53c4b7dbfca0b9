import QtQuick
import Tableside

// The game menu's layout: a dimmed backdrop and the sheet with the header (flip, name and time,
// close), the four tabs, the page shown and the two ways out. The sheet turns round for the
// far side of the table and scales a little as the menu fades.
GameMenuOverlay {
    id: menu
    visible: menu.shown
    opacity: menu.fade
    sheet: sheet
    onIs_open_changed: if (is_open) sheet_content.active = true
    // The scrim's tap closes; screen readers reach the sheet and its close button instead.
    Accessible.ignored: true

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
        Accessible.role: Accessible.Dialog
        Accessible.name: menu.game_name_text
        // Tab stays on the sheet while the menu is open; closed, the keys go back to the table.
        TabFence {
            active: menu.is_open
            fallback: menu.parent
        }

        // The sheet's tiles, icons and pages are made the first time the menu opens, and then
        // kept: the game screen starts without them (about 7 MB resident on a phone). The
        // component reads the menu's id from its context, as the pages' components below do.
        // qmllint disable unqualified
        Loader {
            id: sheet_content
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                id: sheet_items
                // The menu, for the page below that has a property of that name.
                readonly property GameMenuOverlay overlay: menu
                Binding {
                    target: sheet_items.overlay
                    property: "dice_panel"
                    value: dice_panel
                }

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

                    MenuTileView {
                        id: flip_button
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        height: 96
                        icon.source: "qrc:/Tableside/assets/icons/flip.svg"
                        icon_size: 48
                        Accessible.name: qsTrId(AppStrings.a11y_menu_flip)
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
                    MenuTileView {
                        id: close_button
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        height: 96
                        icon.source: "qrc:/Tableside/assets/icons/close.svg"
                        icon_size: 44
                        Accessible.name: qsTrId(AppStrings.a11y_close)
                        onClicked: menu.close()
                    }
                }

                // The turn with its time, and undo and redo of the last committed change, whoever made it.
                Row {
                    id: undo_bar
                    anchors.top: header.bottom
                    anchors.topMargin: menu.gap
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 28
                    anchors.rightMargin: 28
                    height: 84
                    spacing: 12
                    readonly property real share: (width - spacing * 2) / 10
                    Text {
                        id: turn_label
                        width: undo_bar.share * 3
                        height: parent.height
                        text: menu.turn_text
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 18
                        font.family: Theme.font_family
                        font.pixelSize: 30
                        font.capitalization: Font.AllUppercase
                        color: Theme.text
                    }
                    MenuTileView {
                        id: undo_button
                        width: undo_bar.share * 4.6
                        height: parent.height
                        caption: menu.undo_caption
                        caption_font_size: 28
                        enabled: menu.can_undo
                        opacity: enabled ? 1 : 0.45
                        onClicked: menu.request_undo()
                    }
                    MenuTileView {
                        id: redo_button
                        width: undo_bar.share * 2.4
                        height: parent.height
                        caption: menu.redo_caption
                        caption_font_size: 24
                        enabled: menu.can_redo
                        opacity: enabled ? 1 : 0.45
                        onClicked: menu.request_redo()
                    }
                }

                // The monarch, the initiative, day or night.
                MenuDesignations {
                    id: designations
                    z: 3
                    game: menu.game
                    // A menu opened again starts without a chooser open.
                    Connections {
                        target: menu
                        function onIs_open_changed() { designations.choosing = "" }
                    }
                    anchors.top: undo_bar.bottom
                    anchors.topMargin: menu.gap
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 28
                    anchors.rightMargin: 28
                    height: implicitHeight
                }

                Row {
                    id: tabs_container
                    anchors.top: designations.bottom
                    anchors.topMargin: menu.gap
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 28
                    anchors.rightMargin: 28
                    spacing: 12
                    // Not `pragma ComponentBehavior: Bound` in this file: Qt 6.4's Loader refuses to instantiate a
                    // bound component, so these components read outer ids from their context.
                    Repeater {
                        model: menu.tab_keys
                        MenuTileView {
                            id: tab
                            required property int index
                            required property string modelData
                            width: (tabs_container.width - tabs_container.spacing * 3) / 4
                            height: 84
                            caption: modelData
                            caption_font_size: 30
                            Accessible.role: Accessible.PageTab
                            Accessible.checkable: true
                            Accessible.checked: menu.current_tab === index
                            onClicked: menu.show_tab(index)
                            // Selected exactly while its page shows, with the tile's own animation.
                            Component.onCompleted: set_selected(menu.current_tab === index, false)
                            Connections {
                                target: menu
                                function onCurrent_tab_changed() { tab.set_selected(menu.current_tab === tab.index) }
                            }
                        }
                    }
                }

                // The sounds and cards pages are made the first time they are shown and then kept, so
                // the game screen starts without them and a page keeps its state across openings.
                // Named by their files, so that neither they nor the controls modules their text fields
                // and file dialog bring (several MB) are loaded before then.
                component PageLoader: Loader {
                    required property int page
                    readonly property bool shown: menu.current_tab === page
                    anchors.fill: parent
                    visible: shown
                    active: false
                    onShownChanged: if (shown) active = true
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
                    PageLoader { id: soundboard_panel; page: GameMenuOverlay.SoundsPage; source: "SoundboardPanelView.qml" }
                    PageLoader { id: search_panel; page: GameMenuOverlay.CardsPage; source: "ScryfallSearchPanelView.qml" }
                    MenuLayoutPage { id: layout_page; anchors.fill: parent; menu: sheet_items.overlay; visible: sheet_items.overlay.current_tab === GameMenuOverlay.LayoutPage }
                }

                Row {
                    id: ways_out
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 28
                    height: 96
                    spacing: menu.gap
                    MenuTileView {
                        id: reset_button
                        width: (parent.width - parent.spacing) / 2
                        height: parent.height
                        caption: AppStrings.game_menu_reset
                        caption_font_size: 34
                        onClicked: menu.request_reset()
                    }
                    MenuTileView {
                        id: exit_button
                        width: (parent.width - parent.spacing) / 2
                        height: parent.height
                        accent_color: Theme.menu_danger
                        caption: AppStrings.game_menu_main_menu
                        caption_font_size: 34
                        onClicked: menu.request_exit()
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
