import QtQuick
import Tableside

// One player's panel on the game screen, laid out upright (the player sits at the bottom
// edge); the frame turns `content` to face the player's screen edge. Every text, size, colour
// and visibility here is bound to the panel's controllers: its life counter (`life`), its
// commander section (`commanders`) and its layout rules (`fitting`).
PlayerGameComponent {
    id: root

    // Long enough that a burst of taps becomes one entry, short enough that the history
    // follows the table.
    life.grace_period: 1500
    commanders.grace_period: 1500
    counters.grace_period: 1500
    fitting.font_family: Theme.font_family
    // The game screen draws every panel's backdrop into one texture; it hands each panel its
    // glow to drive and its cell of the texture, in texels. A panel on its own draws its
    // backdrop itself.
    property bool backdrop_shared: false
    property SeatGlow shared_glow: null
    property ShaderEffectSource backdrop_source: null
    property rect backdrop_cell
    seat_glow: backdrop_shared ? shared_glow : own_backdrop.item ? (own_backdrop.item as PanelBackdrop).glow : null
    fitting.life_zone_rect: Qt.rect(zone.x, zone.y, zone.width, zone.height)

    // Keyboard and screen readers: the game screen picks a panel by Tab or its number and steps
    // its life through the tap path (a tap at the middle of the − or + half, in content units).
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: player_name
    // Opened from the keyboard, the keys go on to the commander panel's close button.
    function open_commander_panel_from(opener) {
        const keys_here = opener.activeFocus
        open_commander_panel()
        if (keys_here && close_zone.visible)
            close_zone.forceActiveFocus(Qt.TabFocusReason)
    }
    // The same for the counters panel; `opener` or a control inside it held the keys.
    function open_counters_panel_from(opener) {
        let keys_here = false
        for (let item = opener.Window.activeFocusItem; item && !keys_here; item = item.parent)
            keys_here = item === opener
        open_counters_panel()
        // Not cast to its type: naming the type here would load it with this file.
        const opened = counters_loader.item
        if (keys_here && opened && opened.close_item.visible)
            opened.close_item.forceActiveFocus(Qt.TabFocusReason)
    }
    // The life can be stepped only while the panel shows it: a page over it (the history, the
    // commander or counters page) takes the wheel and the keys itself.
    readonly property bool face_shown: commanders.game_section_visible && commanders.life_zone_visible
                                       && !counters.panel_open
    function step_life(step) {
        if (!face_shown)
            return
        const zone_rect = fitting.life_zone_rect
        const at = Qt.point(zone_rect.x + zone_rect.width * (step > 0 ? 0.75 : 0.25),
                            zone_rect.y + zone_rect.height / 2)
        if (step > 0)
            click_plus(at)
        else
            click_minus(at)
    }

    // What a backdrop needs of the panel: the glow's corners and where the digits are, in the
    // content's coordinates.
    readonly property real glow_corner_radius: 26
    readonly property HealthLabel digits: health
    readonly property point digits_position: Qt.point(game_section.x + zone.x + health.x, game_section.y + zone.y + health.y)
    readonly property bool digits_shown: game_section.visible && zone.visible && health.visible
    readonly property real digits_opacity: game_section.opacity * health.opacity

    Item {
        id: content
        x: root.content_position.x
        y: root.content_position.y
        width: root.local_size.width
        height: root.local_size.height
        rotation: root.content_rotation
        transformOrigin: Item.Center
        opacity: root.fitting.content_opacity
        scale: root.fitting.content_scale

        // The glow and the digits' halo in one texture. Both are soft: they are drawn on a third
        // of the pixels in each direction, into a texture that is scaled up and kept while
        // nothing in it moves, so a still frame draws the panel's background as one quad.
        Loader {
            id: own_backdrop
            z: -1
            active: !root.backdrop_shared
            sourceComponent: PanelBackdrop {
                glow_rect: root.fitting.glow_rect
                corner_radius: root.glow_corner_radius
                digits: root.digits
                digits_position: root.digits_position
                digits_shown: root.digits_shown
                digits_opacity: root.digits_opacity
                layer.enabled: true
                layer.smooth: true
                layer.textureSize: Qt.size(Math.max(1, Math.ceil(width / 3)), Math.max(1, Math.ceil(height / 3)))
            }
        }
        // On the game screen: the panel's cell of the shared texture, where its own would be.
        BackdropCell {
            z: -1
            visible: root.backdrop_shared
            x: root.fitting.glow_rect.x
            y: root.fitting.glow_rect.y
            width: root.fitting.glow_rect.width
            height: root.fitting.glow_rect.height
            source: root.backdrop_source
            source_rect: root.backdrop_cell
            corner_radius: root.glow_corner_radius
            turn: root.content_rotation
        }

        // Whose turn it is, seen from every seat: a ring in the player's colour round the panel.
        RoundedBox {
            z: 5
            visible: root.status.active
            x: 3
            y: 3
            width: parent.width - 6
            height: parent.height - 6
            radius: root.glow_corner_radius
            color: "transparent"
            border_width: 5
            border_color: root.tint_color
        }
        Item {
            id: game_section
            anchors.fill: parent
            visible: root.commanders.game_section_visible && !root.counters.panel_open
            opacity: root.commanders.section_opacity

            Item {
                id: identity
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                // A hub over the middle of the top edge: the bar drops below it unless the
                // whole name fits left of it and the buttons right of it.
                readonly property bool below_hub: root.fitting.hub_over_edge
                    && (identity_left.width + name_label.implicitWidth > root.fitting.hub_gap_start - 8
                        || (chip.visible ? chip.x : history_toggle.x) < root.fitting.hub_gap_end)
                anchors.topMargin: below_hub ? root.fitting.hub_depth : 0
                height: root.fitting.identity_bar_height

                Item {
                    id: identity_left
                    anchors.left: parent.left
                    width: root.fitting.left_pad_width
                    height: parent.height
                }
                Text {
                    id: name_label
                    anchors.left: identity_left.right
                    anchors.right: chip.visible ? chip.left : counters_button.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: root.fitting.player_name_font_size
                    font.letterSpacing: 1
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.player_name
                    color: root.tint_color
                    opacity: root.life.state_alpha
                }
                Item {
                    id: chip
                    visible: root.commanders.chip_visible
                    anchors.right: counters_button.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.min(parent.height - 12, 44)
                    width: Math.max(height * 1.6, chip_row.implicitWidth + 24)

                    RoundedBox {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.panel_chip_fill
                        border_width: 2
                        border_color: chip_label.visible ? Qt.rgba(root.commanders.chip_color.r, root.commanders.chip_color.g, root.commanders.chip_color.b, 0.7)
                                                         : Theme.panel_chip_border_idle
                    }
                    Row {
                        id: chip_row
                        anchors.centerIn: parent
                        spacing: 6
                        CommanderGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            size: chip.height * 0.46
                            color: chip_label.visible ? root.commanders.chip_color : Theme.text_dim
                        }
                        Text {
                            id: chip_label
                            visible: root.commanders.chip_value > 0
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: Theme.font_family
                            font.weight: Font.Medium
                            font.pixelSize: chip.height * 0.62
                            textFormat: Text.PlainText
                            color: root.commanders.chip_color
                            text: root.commanders.chip_value
                        }
                    }
                    PressZone {
                        id: chip_zone
                        anchors.fill: parent
                        anchors.margins: -6
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId(AppStrings.commander_damage_title)
                        Accessible.onPressAction: root.open_commander_panel()
                        onClicked: root.open_commander_panel_from(chip_zone)
                        FocusRing {
                            shown: chip_zone.activeFocus
                            owner_radius: height / 2
                        }
                    }
                }
                // Opens the counters panel.
                Item {
                    id: counters_button
                    objectName: "counters_button"
                    anchors.right: history_toggle.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(parent.height - 10, 52)
                    height: width
                    RoundedBox {
                        anchors.fill: parent
                        radius: width / 2
                        color: counters_zone.down ? Theme.panel_button_pressed : Theme.panel_button_fill
                        border_width: 2
                        border_color: Theme.panel_button_border
                    }
                    // A ± of three bars, drawn rather than loaded: the first picture on the game
                    // screen would bring in the image loader and its thread (about 9 MB resident).
                    Item {
                        id: plus_minus
                        anchors.centerIn: parent
                        width: parent.width * 0.5
                        height: width
                        opacity: 0.85
                        readonly property real unit: width / 64
                        RoundedBox {
                            x: 12 * plus_minus.unit; y: 18 * plus_minus.unit
                            width: 40 * plus_minus.unit; height: 8 * plus_minus.unit
                            radius: height / 2; color: Theme.panel_white
                        }
                        RoundedBox {
                            x: 28 * plus_minus.unit; y: 2 * plus_minus.unit
                            width: 8 * plus_minus.unit; height: 40 * plus_minus.unit
                            radius: width / 2; color: Theme.panel_white
                        }
                        RoundedBox {
                            x: 12 * plus_minus.unit; y: 50 * plus_minus.unit
                            width: 40 * plus_minus.unit; height: 8 * plus_minus.unit
                            radius: height / 2; color: Theme.panel_white
                        }
                    }
                    PressZone {
                        id: counters_zone
                        anchors.fill: parent
                        anchors.margins: -4
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId(AppStrings.a11y_counters).replace("{name}", root.player_name)
                        Accessible.onPressAction: root.open_counters_panel()
                        activeFocusOnTab: true
                        onClicked: root.open_counters_panel_from(counters_zone)
                        FocusRing {
                            shown: counters_zone.activeFocus
                            circle: true
                        }
                    }
                }
                HistoryButton {
                    id: history_toggle
                    anchors.right: identity_right.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(parent.height - 10, 52)
                    height: width
                    color: root.tint_color
                    checked: root.commanders.history_shown
                    Accessible.name: qsTrId(AppStrings.a11y_life_history).replace("{name}", root.player_name)
                    onToggled: checked => root.set_history_shown(checked)
                }
                Item {
                    id: identity_right
                    anchors.right: parent.right
                    width: root.fitting.right_pad_width
                    height: parent.height
                }
            }

            Item {
                id: zone
                visible: root.commanders.life_zone_visible
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: identity.bottom
                anchors.bottom: badges.visible ? badges.top : strip.visible ? strip.top : next_turn.below ? next_turn.top : parent.bottom
                anchors.bottomMargin: strip.visible || next_turn.below || badges.visible ? 4 : 10
                // The life as a value with its state; the name changes with each committed or
                // pending change, which is what a screen reader hears.
                readonly property int value: root.life.shown_life
                Accessible.role: Accessible.SpinBox
                Accessible.name: qsTrId(AppStrings.a11y_player_life).replace("{name}", root.player_name).replace("{life}", root.life.shown_life)
                                 + (root.life.life_state === LifeCounter.Low ? ", " + qsTrId(AppStrings.a11y_life_low)
                                    : root.life.life_state === LifeCounter.Eliminated ? ", " + qsTrId(AppStrings.a11y_player_out) : "")
                Accessible.onIncreaseAction: root.step_life(1)
                Accessible.onDecreaseAction: root.step_life(-1)

                PressZone {
                    id: minus_area
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width / 2
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId(AppStrings.a11y_lose_life)
                    Accessible.onPressAction: root.step_life(-1)
                    onPressed_down: position => root.press_minus(mapToItem(content, position))
                    onReleased: root.release_minus()
                    onClicked: position => root.click_minus(mapToItem(content, position))
                }
                PressZone {
                    id: plus_area
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width / 2
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId(AppStrings.a11y_gain_life)
                    Accessible.onPressAction: root.step_life(1)
                    onPressed_down: position => root.press_plus(mapToItem(content, position))
                    onReleased: root.release_plus()
                    onClicked: position => root.click_plus(mapToItem(content, position))
                }
                Text {
                    id: minus_mark
                    anchors.verticalCenter: parent.verticalCenter
                    x: Math.max(16, parent.width * 0.08)
                    text: "\u2212"
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: root.fitting.glyph_font_size
                    color: root.tint_color
                    opacity: root.life.minus_glyph_alpha
                }
                Text {
                    id: plus_mark
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - width - Math.max(16, parent.width * 0.08)
                    text: "+"
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: root.fitting.glyph_font_size
                    color: root.tint_color
                    opacity: root.life.plus_glyph_alpha
                }
                HealthLabel {
                    id: health
                    anchors.centerIn: parent
                    font.pixelSize: Math.max(1, root.fitting.health_font_size)
                    outline_size: root.fitting.health_outline_size
                    shadow_size: root.fitting.health_shadow_size
                    text: root.life.shown_life
                    color: root.tint_color
                    opacity: root.life.state_alpha
                    scale: root.life.health_scale
                    transformOrigin: Item.Center
                    outer_scale: root.fitting.content_scale
                }
                // The rules' marks, facing the player with the rest of the panel: out with its
                // cause, or the winner, just above the digits, as far from the hub (which may
                // reach into the top of the zone) as there is room. A pending change takes the
                // same place while it shows.
                RoundedBox {
                    id: status_mark
                    visible: (root.status.out || root.status.winner) && !root.life.change_visible
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Its bottom on the change label's baseline: the gap the label keeps above the digits.
                    y: Math.max(2, root.fitting.change_label_y + root.fitting.change_label_height * 0.78 - height)
                    height: Math.round(Math.max(34, Math.min(56, parent.height * 0.16)))
                    width: Math.min(parent.width - 24, status_row.implicitWidth + height)
                    radius: height / 2
                    color: Theme.panel_chip_fill
                    border_width: 2
                    border_color: root.status.winner ? Theme.accent : Theme.panel_out_mark
                    Row {
                        id: status_row
                        anchors.centerIn: parent
                        spacing: 10
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.status.winner ? root.status.winner_text : root.status.out_text
                            textFormat: Text.PlainText
                            font.family: Theme.font_family
                            font.weight: Font.Medium
                            font.letterSpacing: 2
                            font.pixelSize: Math.round(status_mark.height * 0.58)
                            color: root.status.winner ? Theme.accent : Theme.panel_out_mark
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.status.winner && text.length > 0
                            width: Math.min(implicitWidth, status_mark.width - 40 - parent.children[0].implicitWidth)
                            elide: Text.ElideRight
                            text: root.status.out_cause_text
                            textFormat: Text.PlainText
                            font.family: Theme.font_family
                            font.pixelSize: Math.round(status_mark.height * 0.42)
                            color: Theme.text
                        }
                    }
                }
                Text {
                    id: change
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.fitting.change_label_y
                    height: root.fitting.change_label_height
                    visible: root.life.change_visible
                    opacity: root.life.change_opacity
                    text: root.life.change_text
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: root.fitting.change_font_size
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignTop
                    style: Text.Outline
                    styleColor: Theme.panel_change_outline
                    color: root.tint_color
                }
            }

            Item {
                id: history_section
                visible: root.commanders.history_shown
                anchors.fill: zone
                anchors.leftMargin: 22
                anchors.rightMargin: 22
                anchors.topMargin: 4
                // Clear of the border stripe along the bottom edge.
                anchors.bottomMargin: 12

                RoundedBox {
                    anchors.fill: parent
                    anchors.margins: -8
                    radius: 16
                    color: Theme.panel_history_fill
                    border_width: 1
                    border_color: Theme.panel_history_border
                }
                // One item per line in view (a label over the whole text would keep the glyphs
                // of every line, and the open history would grow with each commit); the lines
                // are followed only while it shows.
                LifeHistoryLines {
                    id: history_lines
                    history: history_section.visible ? root.life_history : null
                }
                ListView {
                    id: history_list
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    model: history_lines
                    boundsBehavior: Flickable.StopAtBounds
                    // A line of the history is about 40 characters: narrow panels take a
                    // smaller size rather than wrapping every line.
                    readonly property real font_size: Math.max(14, Math.min(root.fitting.size_tier === PanelFitting.Regular ? 26 : 21,
                                                                            Math.floor(width / 19)))
                    // Newest lines are at the bottom. They are followed only while the end is in
                    // view: a player reading older lines is not thrown to the end by a commit.
                    property bool follow_end: true
                    function show_end() {
                        if (follow_end)
                            positionViewAtEnd()
                    }
                    onMovementEnded: follow_end = atYEnd
                    onCountChanged: Qt.callLater(show_end)
                    onHeightChanged: Qt.callLater(show_end)
                    onFont_sizeChanged: Qt.callLater(show_end)
                    // Lines stand as far apart as in one label of the whole text, where each
                    // line but the last takes its full line height.
                    spacing: pitch_two.height - 2 * pitch_one.height
                    Text {
                        id: pitch_one
                        visible: false
                        width: history_list.width
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        font: pitch_two.font
                        lineHeight: 1.1
                        text: "0"
                    }
                    Text {
                        id: pitch_two
                        visible: false
                        width: history_list.width
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        font.family: Theme.font_family
                        font.weight: Font.Medium
                        font.pixelSize: history_list.font_size
                        lineHeight: 1.1
                        text: "0<br>0"
                    }
                    delegate: Text {
                        required property string line
                        width: ListView.view.width
                        text: line
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        color: Theme.panel_history_text
                        font.family: Theme.font_family
                        font.weight: Font.Medium
                        font.pixelSize: history_list.font_size
                        lineHeight: 1.1
                    }
                }
            }

            // The counters in use and the designations held, under the life zone: the zone
            // gives up their height and the digits fit in what is left.
            CounterBadges {
                id: badges
                objectName: "counter_badges"
                counters: root.counters
                player_name: root.player_name
                tint: root.tint_color
                visible: root.counters.badges_visible && root.commanders.life_zone_visible
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: strip.visible ? strip.top : next_turn.below ? next_turn.top : parent.bottom
                anchors.leftMargin: 24
                anchors.rightMargin: next_turn.visible && next_turn.beside ? parent.width - next_turn.x + 10 : 24
                anchors.bottomMargin: strip.visible || next_turn.below ? 6 : 14
                height: root.counters.badge_height
                onActivated: root.open_counters_panel_from(badges)
            }

            // The active player passes the turn here: at the player's own edge, as tall as the
            // strip and sharing its row, so it is hit without looking and covers no digits.
            // A wide, low seat has room beside the digits but none to spare below them: there
            // it sits in the corner and the digits keep the size the other seats have.
            RoundedBox {
                id: next_turn
                objectName: "next_turn"
                visible: root.status.active && root.commanders.life_zone_visible
                readonly property bool beside: !strip.visible && parent.width >= 2.6 * parent.height
                readonly property bool below: visible && !beside
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: strip.visible || beside ? 18 : Math.round((parent.width - width) / 2)
                anchors.bottomMargin: 16
                height: 60
                width: Math.round(strip.visible ? Math.max(150, Math.min(300, parent.width * 0.4))
                                  : beside ? Math.max(150, Math.min(260, parent.width * 0.28))
                                  : Math.min(parent.width * 0.6, 380))
                radius: height / 2
                color: Qt.rgba(root.tint_color.r, root.tint_color.g, root.tint_color.b, next_turn_zone.down ? 0.45 : 0.22)
                border_width: 2
                border_color: root.tint_color
                Text {
                    anchors.centerIn: parent
                    width: parent.width - parent.height * 0.6
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    text: root.status.next_turn_text
                    textFormat: Text.PlainText
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.letterSpacing: 2
                    font.pixelSize: 26
                    color: Theme.text
                }
                PressZone {
                    id: next_turn_zone
                    anchors.fill: parent
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId(AppStrings.a11y_next_turn)
                    Accessible.onPressAction: root.request_next_turn()
                    onClicked: {
                        const keys_here = next_turn_zone.activeFocus
                        root.request_next_turn()
                        // The button goes with the turn; the keys stay with the panel.
                        if (keys_here)
                            root.forceActiveFocus(Qt.TabFocusReason)
                    }
                    FocusRing {
                        shown: next_turn_zone.activeFocus
                        owner_radius: height / 2
                    }
                }
            }

            Item {
                id: strip
                visible: root.commanders.strip_visible
                anchors.left: parent.left
                anchors.right: next_turn.visible ? next_turn.left : parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 18
                anchors.rightMargin: next_turn.visible ? 10 : 18
                anchors.bottomMargin: 16
                height: 60

                // Before any commander damage the strip is a quiet labelled button, not a row
                // of empty boxes.
                readonly property bool empty: root.commanders.chip_value <= 0
                RoundedBox {
                    anchors.fill: parent
                    radius: height / 2
                    color: strip_zone.down ? Theme.panel_strip_pressed
                                           : strip.empty ? Theme.panel_strip_empty_fill : Theme.panel_strip_fill
                    border_width: 1
                    border_color: Theme.panel_strip_border
                }
                Row {
                    id: strip_row
                    anchors.centerIn: parent
                    spacing: 14
                    CommanderGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                        color: Theme.text_dim
                    }
                    Text {
                        // Where the strip shares its row and the words would not fit, the glyph
                        // alone says what it opens.
                        visible: strip.empty && implicitWidth <= strip.width - 26 - 14 - 48
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, strip.width - 26 - 14 - 48)
                        text: root.commanders.panel_title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.font_family
                        font.weight: Font.Medium
                        font.pixelSize: 22
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1.5
                        color: Theme.text_dim
                    }
                    Row {
                        id: summary
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 22
                        Repeater {
                            model: root.commanders.rows
                            // One commander's damage, tinted with the commander owner's colour.
                            Text {
                                required property CommanderComponent modelData
                                visible: modelData.shown_damage > 0
                                text: modelData.shown_damage
                                color: modelData.opponent_color
                                font.family: Theme.font_family
                                font.weight: Font.Medium
                                font.pixelSize: root.commanders.counter_label_size
                                textFormat: Text.PlainText
                                verticalAlignment: Text.AlignVCenter
                                style: Text.Raised
                                styleColor: Theme.panel_digits_shadow
                            }
                        }
                    }
                }
                PressZone {
                    id: strip_zone
                    anchors.fill: parent
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId(AppStrings.commander_damage_title)
                    Accessible.onPressAction: root.open_commander_panel()
                    onClicked: root.open_commander_panel_from(strip_zone)
                    FocusRing {
                        shown: strip_zone.activeFocus
                        owner_radius: height / 2
                    }
                }
            }
        }

        Item {
            id: commander_panel
            visible: root.commanders.panel_open
            opacity: root.commanders.section_opacity
            anchors.fill: parent

            Item {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                // As the identity bar: beside the hub when the title fits left of it (shrunk at
                // most to 20 of its 28) and the life right of it, else below it.
                readonly property bool beside_hub: root.fitting.hub_over_edge && !below_hub
                readonly property bool below_hub: root.fitting.hub_over_edge
                    && (header_left.width + title.implicitWidth * 20 / 28 > root.fitting.hub_gap_start - 8
                        || header_life.x < root.fitting.hub_gap_end)
                anchors.topMargin: below_hub ? root.fitting.hub_depth : 0
                height: 72

                Item {
                    id: header_left
                    anchors.left: parent.left
                    width: root.fitting.left_pad_width
                    height: parent.height
                }
                Text {
                    id: title
                    anchors.left: header_left.right
                    anchors.right: header_life.left
                    anchors.rightMargin: header.beside_hub ? Math.max(12, header_life.x - root.fitting.hub_gap_start + 8) : 12
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: 28
                    // Narrow seats shrink the title rather than cut it.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.commanders.panel_title
                    color: root.tint_color
                }
                Text {
                    id: header_life
                    anchors.right: close_button.left
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: 44
                    textFormat: Text.PlainText
                    text: root.life.shown_life
                    color: root.tint_color
                }
                Item {
                    id: close_button
                    anchors.right: header_right.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    RoundedBox {
                        anchors.fill: parent
                        radius: width / 2
                        color: close_zone.down ? Theme.panel_button_pressed : Theme.panel_button_fill
                        border_width: 2
                        border_color: Theme.panel_button_border
                    }
                    Repeater {
                        model: [45, -45]
                        RoundedBox {
                            required property int modelData
                            anchors.centerIn: parent
                            width: parent.width * 0.46
                            height: 3
                            radius: 1.5
                            rotation: modelData
                            color: Theme.panel_white
                        }
                    }
                    PressZone {
                        id: close_zone
                        anchors.fill: parent
                        anchors.margins: -8
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId(AppStrings.a11y_close)
                        Accessible.onPressAction: root.close_commander_panel()
                        activeFocusOnTab: true
                        onClicked: {
                            const keys_here = close_zone.activeFocus
                            root.close_commander_panel()
                            // The keys stay with this panel, not with a hidden button.
                            if (keys_here)
                                root.forceActiveFocus(Qt.TabFocusReason)
                        }
                        FocusRing {
                            shown: close_zone.activeFocus
                            gap: -2
                            circle: true
                        }
                    }
                }
                Item {
                    id: header_right
                    anchors.right: parent.right
                    width: root.fitting.right_pad_width
                    height: parent.height
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                height: 1
                color: Theme.panel_divider
            }
            Flickable {
                id: rows_flick
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.topMargin: 8
                anchors.bottomMargin: 16
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                // The rows' − and + boxes, under all of the rows (see CommanderRow).
                Item {
                    id: row_boxes
                    width: rows.width
                    height: rows.height
                }
                Column {
                    id: rows
                    width: rows_flick.width
                    spacing: 6
                    // The rows shrink (down to a size that still takes a thumb) so that all of
                    // them fit; the player's own commander is last and must not hide.
                    readonly property bool stacked: root.commanders.count > 0 && root.commanders.rows_stacked
                    readonly property real name_height: stacked ? 30 : 0
                    readonly property real line_height: root.commanders.count <= 0 ? 76 : Math.max(46, Math.min(76,
                        (rows_flick.height - (root.commanders.count - 1) * spacing) / root.commanders.count - name_height))
                    // Rows exist only while the commander panel is open: six panels of six rows
                    // would otherwise hold hundreds of idle items.
                    Repeater {
                        model: commander_panel.visible ? root.commanders.rows : null
                        CommanderRow {
                            required property CommanderComponent modelData
                            row: modelData
                            box_layer: row_boxes
                            width: rows.width
                            line_height: rows.line_height
                            name_height: rows.name_height
                        }
                    }
                }
            }
            // Where rows still do not fit, the list shows that it scrolls: the next row is cut
            // by a fade, and a bar at the side gives the position.
            Rectangle {
                anchors.left: rows_flick.left
                anchors.right: rows_flick.right
                anchors.bottom: rows_flick.bottom
                height: 40
                visible: rows_flick.contentHeight > rows_flick.height + 1 && !rows_flick.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.panel_fade_clear }
                    GradientStop { position: 1.0; color: Theme.panel_fade_dark }
                }
            }
            RoundedBox {
                visible: rows_flick.contentHeight > rows_flick.height + 1
                anchors.right: parent.right
                anchors.rightMargin: 6
                y: rows_flick.y + rows_flick.visibleArea.yPosition * rows_flick.height
                width: 4
                radius: 2
                height: rows_flick.visibleArea.heightRatio * rows_flick.height
                color: Theme.panel_scroll_bar
            }
        }

        // Made as it opens, like the commander rows: six panels would otherwise each keep a
        // panel of chips and a text field that is rarely shown. Named by its file, not written
        // inline, so the game screen does not load it (nor the text field's controls module,
        // several MB) until a counters panel first opens.
        Loader {
            id: counters_loader
            anchors.fill: parent
            active: root.counters.panel_open
            opacity: root.counters.panel_opacity
            Component.onCompleted: setSource("CountersPanel.qml", { objectName: "counters_panel", panel: root })
        }

        // The stripe ends where the glow's rounded corners begin, with rounded ends, so no
        // square corner shows under the rounding.
        RoundedBox {
            id: stripe
            x: root.fitting.stripe_rect.x + root.glow_corner_radius
            y: root.fitting.stripe_rect.y
            width: Math.max(0, root.fitting.stripe_rect.width - 2 * root.glow_corner_radius)
            height: root.fitting.stripe_rect.height
            radius: height / 2
            color: root.tint_color
            opacity: root.life.state_alpha
        }
    }

    // After the content, which stays the panel's first child.
    FocusRing {
        shown: root.activeFocus
        gap: -10
        owner_radius: 26
    }
}
