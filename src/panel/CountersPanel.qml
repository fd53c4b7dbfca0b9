pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The counters panel, shown in place of the game section like the commander panel: a row per
// counter in use, the table's designations for this player, and the counters to add (the
// built-ins, the own commanders' taxes, a named one).
Item {
    id: root
    required property PlayerGameComponent panel
    readonly property CountersSection counters: panel.counters
    // The parts, for the tests.
    property alias rows_column: rows
    property alias name_field: name_input
    property alias add_named_item: add_named
    // Where the keys go when a keyboard user opens the panel.
    property alias close_item: close_zone

    // A rounded toggle with an icon and a label.
    component Chip: Item {
        id: chip
        property url icon
        property string label
        // The label is upper case on screen; a reader gets the words as they are written.
        property string accessible_name: label
        property bool on: false
        property color tint: Theme.panel_white
        property string name
        signal activated()
        height: 52
        width: chip_row.implicitWidth + 28
        Accessible.role: Accessible.Button
        Accessible.name: chip.accessible_name
        Accessible.checkable: true
        Accessible.checked: chip.on
        Accessible.onPressAction: chip.activated()
        // Reached by Tab; Space, Enter and Return press it.
        activeFocusOnTab: enabled
        Keys.onSpacePressed: chip.activated()
        Keys.onReturnPressed: chip.activated()
        Keys.onEnterPressed: chip.activated()
        FocusRing {
            shown: chip.activeFocus
            owner_radius: height / 2
        }
        RoundedBox {
            anchors.fill: parent
            radius: height / 2
            color: chip_zone.down ? Theme.panel_button_pressed
                                  : chip.on ? Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.28) : Theme.panel_button_fill
            border_width: 2
            border_color: chip.on ? chip.tint : Theme.panel_button_border
        }
        Row {
            id: chip_row
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                source: chip.icon
                sourceSize: Qt.size(56, 56)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textFormat: Text.PlainText
                font.family: Theme.font_family
                font.weight: Font.Medium
                font.pixelSize: 22
                font.letterSpacing: 1
                color: chip.on ? Theme.panel_white : Theme.text_dim
            }
        }
        PressZone {
            id: chip_zone
            anchors.fill: parent
            anchors.margins: -3
            onClicked: chip.activated()
        }
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 72

        Item {
            id: header_left
            anchors.left: parent.left
            width: root.panel.fitting.left_pad_width
            height: parent.height
        }
        Text {
            anchors.left: header_left.right
            anchors.right: header_life.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            font.family: Theme.font_family
            font.weight: Font.Medium
            font.pixelSize: 28
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            font.letterSpacing: 1.5
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: qsTrId(AppStrings.counters_title)
            color: root.panel.tint_color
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
            text: root.panel.life.shown_life
            color: root.panel.tint_color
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
                objectName: "counters_close"
                anchors.fill: parent
                anchors.margins: -8
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId(AppStrings.a11y_close)
                Accessible.onPressAction: root.panel.close_counters_panel()
                activeFocusOnTab: true
                onClicked: {
                    const keys_here = close_zone.activeFocus
                    root.panel.close_counters_panel()
                    // The keys stay with the panel, not with a hidden button.
                    if (keys_here)
                        root.panel.forceActiveFocus(Qt.TabFocusReason)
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
            width: root.panel.fitting.right_pad_width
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
        id: flick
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
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: flick.width
            spacing: 12

            Column {
                id: rows
                width: parent.width
                spacing: 4
                Repeater {
                    model: root.visible ? root.counters.rows : null
                    CounterRow {
                        required property CounterComponent modelData
                        row: modelData
                        tint: root.panel.tint_color
                        width: rows.width
                        line_height: Math.max(52, Math.min(72, flick.height / 4))
                    }
                }
            }
            // The table's designations: this player takes the monarch or the initiative (and
            // gives it up again); day or night is the table's.
            Flow {
                width: parent.width
                spacing: 8
                Chip {
                    objectName: "designation_monarch"
                    icon: "qrc:/Tableside/assets/icons/counter_monarch.svg"
                    label: qsTrId(AppStrings.designation_monarch)
                    accessible_name: qsTrId(AppStrings.a11y_monarch)
                    on: root.counters.monarch
                    tint: root.panel.tint_color
                    onActivated: root.counters.toggle_designation("monarch")
                }
                Chip {
                    objectName: "designation_initiative"
                    icon: "qrc:/Tableside/assets/icons/counter_initiative.svg"
                    label: qsTrId(AppStrings.designation_initiative)
                    accessible_name: qsTrId(AppStrings.a11y_initiative)
                    on: root.counters.initiative
                    tint: root.panel.tint_color
                    onActivated: root.counters.toggle_designation("initiative")
                }
                Chip {
                    objectName: "designation_day"
                    icon: "qrc:/Tableside/assets/icons/counter_day.svg"
                    label: qsTrId(AppStrings.designation_day)
                    accessible_name: qsTrId(AppStrings.a11y_day)
                    on: root.counters.day_night === 1
                    onActivated: root.counters.choose_day_night(1)
                }
                Chip {
                    objectName: "designation_night"
                    icon: "qrc:/Tableside/assets/icons/counter_night.svg"
                    label: qsTrId(AppStrings.designation_night)
                    accessible_name: qsTrId(AppStrings.a11y_night)
                    on: root.counters.day_night === 2
                    onActivated: root.counters.choose_day_night(2)
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.panel_divider
            }
            // What can be put in use.
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: root.counters.addable
                    Chip {
                        required property string modelData
                        objectName: "add_" + modelData
                        name: modelData
                        icon: root.counters.icon_of(modelData)
                        label: "+ " + root.counters.label_of(modelData)
                        accessible_name: qsTrId(AppStrings.a11y_add_named).replace("{counter}", root.counters.spoken_label_of(modelData))
                        onActivated: root.counters.add(modelData)
                    }
                }
            }
            Item {
                width: parent.width
                height: 52
                RoundedBox {
                    anchors.left: parent.left
                    anchors.right: add_named.left
                    anchors.rightMargin: 8
                    height: parent.height
                    radius: height / 2
                    color: Theme.panel_button_fill
                    border_width: 2
                    border_color: name_input.editor_has_focus ? root.panel.tint_color : Theme.panel_button_border
                    // The app's text field: upper case, at most 16 characters as the players
                    // see them, and kept above the on-screen keyboard.
                    InputLabelView {
                        id: name_input
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 16
                        enabled: !root.counters.custom_full
                        uppercase_input: true
                        max_length: 16
                        placeholder_text: root.counters.custom_full ? qsTrId(AppStrings.counters_custom_full)
                                                                    : qsTrId(AppStrings.counters_custom_placeholder)
                        placeholder_color: Theme.text_dim
                        text_color: Theme.panel_white
                        caret_color: root.panel.tint_color
                        font.pixelSize: 22
                        font.weight: Font.Medium
                        font.letterSpacing: 1
                        accessible_name: qsTrId(AppStrings.a11y_own_counter)
                        onAccepted: add_named.activated()
                    }
                }

                Chip {
                    id: add_named
                    anchors.right: parent.right
                    icon: "qrc:/Tableside/assets/icons/counter_custom.svg"
                    label: qsTrId(AppStrings.counters_add)
                    accessible_name: qsTrId(AppStrings.a11y_add_counter)
                    enabled: !root.counters.custom_full
                    opacity: enabled ? 1 : 0.4
                    onActivated: {
                        if (root.counters.add_custom(name_input.text))
                            name_input.text = ""
                        name_input.focus = false
                    }
                }
            }
        }
    }
    RoundedBox {
        visible: flick.contentHeight > flick.height + 1
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: 4
        radius: 2
        height: flick.visibleArea.heightRatio * flick.height
        color: Theme.panel_scroll_bar
    }
}
