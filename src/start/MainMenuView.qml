pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tableside

// The start screen: player count, format and turn-order rule as tile groups, the table preview
// showing the choice, the game's name, then start (or the history of saved games).
Item {
    id: root
    focus: true

    readonly property MainMenu menu: MainMenu {
        id: menu
        screen_height: root.height
        table_preview: table_preview
        entrance_slots: root.footer_slot + 1
    }
    // The elements tests and owners reach.
    readonly property alias players_group: players_group
    readonly property alias start_button: start_button
    readonly property alias history_button: history_button
    readonly property alias game_title_edit: game_title_edit
    readonly property alias app_title: app_title
    readonly property alias player_count_label: player_count_label
    readonly property alias player_order_label: player_order_label
    readonly property alias table_preview: table_preview
    readonly property alias game_settings: game_settings
    readonly property var player_tiles: [two_players_button, three_players_button, four_players_button,
                                         five_players_button, six_players_button]
    readonly property var mode_tiles: [commander_checkbox, standard_checkbox]
    readonly property var order_tiles: [player_order_manual_checkbox, player_order_keep_order_checkbox,
                                        player_order_random_order_checkbox]

    // A base font size at the present text scale; bindings that call it follow the scale.
    function scaled(base) { return Math.round(base * menu.text_scale) }

    // The entrance: the header, then every visible section in turn, then the footer fade in,
    // each eased out (cubic) from its turn on. A hidden section takes no turn.
    function entrance_opacity(slot) {
        if (slot < 0)
            return 1
        const local = Math.max(0, Math.min(1, (menu.entrance_time - slot * menu.entrance_stagger)
                                                  / menu.entrance_duration))
        const u = local - 1
        return u * u * u + 1
    }
    function section_slot(section) {
        if (!section.visible)
            return -1
        const children = game_settings.children
        let slot = 1
        for (let i = 0; i < children.length; ++i) {
            if (children[i] === section)
                return slot
            if (children[i].visible)
                ++slot
        }
        return -1
    }
    readonly property int footer_slot: {
        const children = game_settings.children
        let slot = 1
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                ++slot
        }
        return slot
    }

    // Each group's tiles show the menu's choice. One the player pressed shows already; one the
    // menu takes (the last game's) shows at once, the old tile let go before the new one is
    // selected, so the group never animates it.
    function show_choice(tiles, is_chosen) {
        let chosen = null
        for (const t of tiles) {
            if (is_chosen(t))
                chosen = t
        }
        for (const t of tiles) {
            if (t !== chosen && t.checked)
                t.set_selected(false, false)
        }
        if (chosen && !chosen.checked)
            chosen.set_selected(true, false)
    }
    function show_choices() {
        const counts = [two_players_button, three_players_button, four_players_button, five_players_button,
                        six_players_button]
        show_choice(counts, t => t.count === menu.players_count)
        const modes = [commander_checkbox, standard_checkbox]
        show_choice(modes, t => t.mode === menu.shown_game_mode)
        const orders = [player_order_manual_checkbox, player_order_keep_order_checkbox,
                        player_order_random_order_checkbox]
        show_choice(orders, t => t.order === menu.shown_player_order)
    }
    Connections {
        target: menu
        function onChoices_changed() { root.show_choices() }
    }

    Component.onCompleted: menu.setup()

    // No background of its own: the window is cleared in the same colour.
    // Tapping outside the field ends the edit (and hides the keyboard).
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: (mouse) => { root.forceActiveFocus(); mouse.accepted = false }
    }

    ButtonGroup { id: players_group }
    ButtonGroup { id: mode_group }
    ButtonGroup { id: order_group }

    component Heading: Text {
        color: Theme.start_heading
        font.family: Theme.font_family
        font.pixelSize: root.scaled(26)
        font.letterSpacing: 2
        font.capitalization: Font.AllUppercase
    }
    component CountTile: MenuTileView {
        required property int count
        width: 92
        height: 92
        checkable: true
        ButtonGroup.group: players_group
        value_text: String(count)
        Accessible.name: qsTrId(AppStrings.a11y_players_count).replace("{count}", count)
        value_font_size: root.scaled(44)
        caption_font_size: root.scaled(30)
        onClicked: menu.count_pressed(count)
    }
    component ModeTile: MenuTileView {
        required property int mode
        width: 360
        height: 100
        checkable: true
        horizontal: true
        ButtonGroup.group: mode_group
        accent_color: Theme.start_format_accent
        icon_size: 46
        caption_font_size: root.scaled(30)
        value_font_size: root.scaled(48)
        onClicked: menu.mode_pressed(mode)
    }
    component OrderTile: MenuTileView {
        required property int order
        width: 246
        // Taller when large text needs it, so the icon keeps clear of the edge.
        height: Math.max(132, implicitHeight + 12)
        checkable: true
        ButtonGroup.group: order_group
        accent_color: Theme.start_order_accent
        icon_size: 44
        caption_font_size: root.scaled(20)
        value_font_size: root.scaled(48)
        onClicked: menu.order_pressed(order)
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        opacity: root.entrance_opacity(0)
        // On a tall screen the title comes down towards the choices.
        height: 124 + Math.max(0, root.height - 1194) * 0.3

        Text {
            id: app_title
            anchors.centerIn: parent
            // The app's name, not a translated text.
            text: Qt.application.name
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.font_family
            font.pixelSize: root.scaled(76)
            font.letterSpacing: 10
            font.capitalization: Font.AllUppercase
        }
    }

    Flickable {
        id: settings_scroll
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
        contentWidth: width
        contentHeight: scroll_content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: scroll_content
            width: settings_scroll.width
            // At least the scroll area's height, so the choices sit in its middle.
            height: Math.max(settings_scroll.height, game_settings.height + 24)

            Column {
                id: game_settings
                anchors.centerIn: parent
                width: 760
                spacing: 26

                // Count and preview.
                Row {
                    id: count_section
                    width: parent.width
                    opacity: root.entrance_opacity(root.section_slot(count_section))
                    height: 330
                    spacing: 26

                    TablePreviewView {
                        id: table_preview
                        width: 234
                        height: 330
                    }
                    Column {
                        width: parent.width - table_preview.width - parent.spacing
                        spacing: 12

                        Heading {
                            id: section_label
                            text: qsTrId(AppStrings.main_menu_number_of_players)
                        }
                        Item {
                            width: parent.width
                            height: 170

                            // A soft halo behind the number.
                            RoundedBox {
                                id: player_count_glow
                                anchors.centerIn: player_count_label
                                width: 36
                                height: 36
                                circle: true
                                color: Theme.start_count_glow
                                shadow_color: Theme.start_count_glow
                                shadow_size: 78
                                opacity: menu.glow_opacity
                                scale: menu.count_glow_scale
                            }
                            Text {
                                id: player_count_label
                                anchors.centerIn: parent
                                text: menu.count_text
                                color: Theme.text
                                font.family: Theme.font_family
                                font.pixelSize: root.scaled(150)
                                scale: menu.count_label_scale
                            }
                        }
                        Row {
                            spacing: 10
                            CountTile { id: two_players_button; count: 2 }
                            CountTile { id: three_players_button; count: 3 }
                            CountTile { id: four_players_button; count: 4 }
                            CountTile { id: five_players_button; count: 5 }
                            CountTile { id: six_players_button; count: 6 }
                        }
                    }
                }

                // Format.
                Column {
                    id: mode_section
                    width: parent.width
                    opacity: root.entrance_opacity(root.section_slot(mode_section))
                    spacing: 12
                    Heading { text: qsTrId(AppStrings.main_menu_game_type) }
                    Row {
                        spacing: 40
                        ModeTile {
                            id: commander_checkbox
                            mode: Config.GameMode.Commander
                            caption: AppStrings.main_menu_commander_type
                            icon.source: "qrc:/Tableside/assets/icons/commander.svg"
                        }
                        ModeTile {
                            id: standard_checkbox
                            mode: Config.GameMode.Standard
                            caption: AppStrings.main_menu_standard_type
                            icon.source: "qrc:/Tableside/assets/icons/standard.svg"
                        }
                    }
                }

                // Turn-order rule.
                Column {
                    id: order_section
                    width: parent.width
                    opacity: root.entrance_opacity(root.section_slot(order_section))
                    spacing: 12
                    Heading { text: qsTrId(AppStrings.main_menu_player_order) }
                    Row {
                        spacing: 11
                        OrderTile {
                            id: player_order_manual_checkbox
                            order: Config.PlayerOrder.Manual
                            caption: AppStrings.main_menu_manual_order
                            icon.source: "qrc:/Tableside/assets/icons/order_manual.svg"
                        }
                        OrderTile {
                            id: player_order_keep_order_checkbox
                            order: Config.PlayerOrder.KeepOrderRandomFirstPlayer
                            caption: AppStrings.main_menu_keep_order_random_first_player
                            icon.source: "qrc:/Tableside/assets/icons/order_keep.svg"
                        }
                        OrderTile {
                            id: player_order_random_order_checkbox
                            order: Config.PlayerOrder.RandomOrderRandomFirstPlayer
                            caption: AppStrings.main_menu_random_order_random_first_player
                            icon.source: "qrc:/Tableside/assets/icons/order_random.svg"
                        }
                    }
                    Text {
                        id: player_order_label
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: menu.order_caption
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.start_order_accent
                        opacity: menu.order_label_opacity
                        font.family: Theme.font_family
                        font.pixelSize: root.scaled(26)
                    }
                }

                // The game's name.
                TextField {
                    id: game_title_edit
                    width: parent.width
                    height: 84
                    opacity: root.entrance_opacity(root.section_slot(game_title_edit))
                    // Back from the setup screen the field still holds what was typed.
                    text: menu.typed_title
                    placeholderText: qsTrId(AppStrings.main_menu_enter_game_title)
                    Accessible.name: qsTrId(AppStrings.a11y_game_title)
                    placeholderTextColor: Theme.start_placeholder
                    color: Theme.text
                    font.family: Theme.font_family
                    font.pixelSize: root.scaled(34)
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 80
                    background: RoundedBox {
                        color: Theme.start_field_fill
                        radius: 22
                        border_width: 2
                        border_color: game_title_edit.activeFocus ? Theme.start_field_border_focus
                                                                  : Theme.start_field_border
                    }
                    // Every edit counts, so start straight after typing keeps the name.
                    onTextEdited: menu.title_edited(text)
                    onAccepted: { menu.title_edited(text); root.forceActiveFocus() }
                    onActiveFocusChanged: if (!activeFocus) menu.title_edited(text)
                    // Kept above the on-screen keyboard while it has the focus.
                    Component.onCompleted: VirtualKeyboardController.register_line_edit(game_title_edit)
                    Component.onDestruction: VirtualKeyboardController.deregister_input_label(game_title_edit)
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        opacity: root.entrance_opacity(root.footer_slot)

        Row {
            anchors.centerIn: parent
            spacing: 30

            MenuTileView {
                id: history_button
                width: 250
                height: 104
                horizontal: true
                round_shape: true
                enabled: menu.history_enabled
                opacity: enabled ? 1.0 : 0.4
                caption: AppStrings.history_title
                caption_font_size: root.scaled(28)
                value_font_size: root.scaled(48)
                icon_size: 38
                icon.source: "qrc:/Tableside/assets/icons/history.svg"
                onClicked: menu.open_history()
            }
            MenuTileView {
                id: start_button
                width: 440
                height: 104
                horizontal: true
                round_shape: true
                filled: true
                always_lit: true
                breathing: true
                caption: AppStrings.ui_start
                caption_font_size: root.scaled(36)
                value_font_size: root.scaled(48)
                icon_size: 40
                icon.source: "qrc:/Tableside/assets/icons/start.svg"
                onClicked: menu.start()
            }
        }
    }
}
