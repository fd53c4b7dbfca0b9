import QtQuick
import Tableside

// One player's panel on the game screen, laid out upright (the player sits at the bottom
// edge); the frame turns `content` to face the player's screen edge.
PlayerGameComponent {
    id: root

    // Long enough that a burst of taps becomes one entry, short enough that the history
    // follows the table.
    grace_period: 1500

    main_container: content
    seat_glow: glow
    life_history: history
    border_stripe: stripe
    identity_bar: identity
    identity_left_pad: identity_left
    identity_right_pad: identity_right
    header_left_pad: header_left
    header_right_pad: header_right
    player_name: name_label
    history_button: history_toggle
    game_container: game_section
    life_zone: zone
    minus_zone: minus_area
    plus_zone: plus_area
    health_label: health
    health_change_label: change
    minus_glyph: minus_mark
    plus_glyph: plus_mark
    life_history_container: history_section
    counter_strip: strip
    counter_summary: summary
    commander_chip: chip
    chip_value: chip_label
    commander_damage_panel: commander_panel
    panel_title: title
    panel_life: header_life
    commander_rows: rows

    LifeHistory {
        id: history
    }

    Item {
        id: content
        clip: false

        SeatGlow {
            id: glow
            z: -1
            corner_radius: 26
        }

        Item {
            id: game_section
            anchors.fill: parent

            Item {
                id: identity
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 64

                Item {
                    id: identity_left
                    anchors.left: parent.left
                    width: 20
                    height: parent.height
                }
                Text {
                    id: name_label
                    anchors.left: identity_left.right
                    anchors.right: chip.visible ? chip.left : history_toggle.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 30
                    font.letterSpacing: 1
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                }
                Item {
                    id: chip
                    visible: false
                    anchors.right: history_toggle.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.min(parent.height - 12, 44)
                    width: Math.max(height * 1.6, chip_row.implicitWidth + 24)

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: "#cc101217"
                        border.width: 2
                        border.color: chip_label.visible ? Qt.rgba(chip_label.color.r, chip_label.color.g, chip_label.color.b, 0.7)
                                                         : "#33ffffff"
                    }
                    Row {
                        id: chip_row
                        anchors.centerIn: parent
                        spacing: 6
                        CommanderGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            size: chip.height * 0.46
                            color: chip_label.visible ? chip_label.color : "#8c8d8e"
                        }
                        Text {
                            id: chip_label
                            visible: false
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: "Oswald"
                            font.weight: Font.Medium
                            font.pixelSize: chip.height * 0.62
                            textFormat: Text.PlainText
                            color: "white"
                            text: "0"
                        }
                    }
                    PressZone {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: root._on_commander_panel_opened()
                    }
                }
                HistoryButton {
                    id: history_toggle
                    anchors.right: identity_right.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(parent.height - 10, 52)
                    height: width
                    onToggled: checked => root._on_history_toggled(checked)
                }
                Item {
                    id: identity_right
                    anchors.right: parent.right
                    width: 0
                    height: parent.height
                }
            }

            Item {
                id: zone
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: identity.bottom
                anchors.bottom: strip.visible ? strip.top : parent.bottom
                anchors.bottomMargin: strip.visible ? 4 : 10

                PressZone {
                    id: minus_area
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width / 2
                    onPressed_down: position => root._on_minus_pressed(mapToItem(content, position))
                    onReleased: root._on_minus_released()
                    onClicked: position => root._on_minus_clicked(mapToItem(content, position))
                }
                PressZone {
                    id: plus_area
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width / 2
                    onPressed_down: position => root._on_plus_pressed(mapToItem(content, position))
                    onReleased: root._on_plus_released()
                    onClicked: position => root._on_plus_clicked(mapToItem(content, position))
                }
                Text {
                    id: minus_mark
                    anchors.verticalCenter: parent.verticalCenter
                    x: Math.max(16, parent.width * 0.08)
                    text: "\u2212"
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 64
                    color: "white"
                    opacity: 0.35
                }
                Text {
                    id: plus_mark
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - width - Math.max(16, parent.width * 0.08)
                    text: "+"
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 64
                    color: "white"
                    opacity: 0.35
                }
                HealthLabel {
                    id: health
                    anchors.centerIn: parent
                    font.pixelSize: 160
                    text: "0"
                }
                Text {
                    id: change
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: false
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 48
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignTop
                    style: Text.Outline
                    styleColor: "#c0000000"
                    color: "white"
                }
            }

            Item {
                id: history_section
                visible: false
                anchors.fill: zone
                anchors.leftMargin: 22
                anchors.rightMargin: 22
                anchors.topMargin: 4

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -8
                    radius: 16
                    color: "#a00a0b0e"
                    border.width: 1
                    border.color: "#22ffffff"
                }
                Flickable {
                    id: history_flick
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    contentWidth: width
                    contentHeight: history_text.height
                    boundsBehavior: Flickable.StopAtBounds
                    // Newest lines are at the bottom; keep them in view as they arrive.
                    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                    Text {
                        id: history_text
                        width: history_flick.width
                        // Rich text is laid out on every change; only while it shows.
                        text: history_section.visible ? history.text : ""
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        color: "#e6e8eb"
                        font.family: "Oswald"
                        font.weight: Font.Medium
                        font.pixelSize: root.size_tier === PlayerGameComponent.Regular ? 26 : 21
                        lineHeight: 1.1
                    }
                }
            }

            Item {
                id: strip
                visible: false
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                anchors.bottomMargin: 16
                height: 60

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: strip_zone.down ? "#40ffffff" : "#990c0d11"
                    border.width: 1
                    border.color: "#30ffffff"
                }
                Row {
                    id: strip_row
                    anchors.centerIn: parent
                    spacing: 14
                    CommanderGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                        color: "#8c8d8e"
                    }
                    Row {
                        id: summary
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 22
                    }
                }
                PressZone {
                    id: strip_zone
                    anchors.fill: parent
                    onClicked: root._on_commander_panel_opened()
                }
            }
        }

        Item {
            id: commander_panel
            visible: false
            anchors.fill: parent

            Item {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 72

                Item {
                    id: header_left
                    anchors.left: parent.left
                    width: 20
                    height: parent.height
                }
                Text {
                    id: title
                    anchors.left: header_left.right
                    anchors.right: header_life.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 28
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                }
                Text {
                    id: header_life
                    anchors.right: close_button.left
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: "Oswald"
                    font.weight: Font.Medium
                    font.pixelSize: 44
                    textFormat: Text.PlainText
                    color: "white"
                }
                Item {
                    id: close_button
                    anchors.right: header_right.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: close_zone.down ? "#40ffffff" : "#1affffff"
                        border.width: 2
                        border.color: "#55ffffff"
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width * 0.46
                        height: 3
                        radius: 1.5
                        rotation: 45
                        color: "white"
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width * 0.46
                        height: 3
                        radius: 1.5
                        rotation: -45
                        color: "white"
                    }
                    PressZone {
                        id: close_zone
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: root._on_commander_panel_closed()
                    }
                }
                Item {
                    id: header_right
                    anchors.right: parent.right
                    width: 0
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
                color: "#26ffffff"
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
                Column {
                    id: rows
                    width: rows_flick.width
                    spacing: 6
                }
            }
        }

        Rectangle {
            id: stripe
            color: "white"
        }
    }
}
