pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The table's designations in the game menu: who is the monarch, who has the initiative (a tap
// opens the players to choose from, nobody among them) and day or night (a tap goes on to the
// next: neither, day, night).
Item {
    id: root
    required property GameData game
    // The designation whose holder is being chosen ("" while none).
    property string choosing: ""
    readonly property real chooser_height: chooser.visible ? chooser.height + 10 : 0
    implicitHeight: 72

    function holder_name(id) {
        const players = root.game ? root.game.players : []
        for (let i = 0; i < players.length; ++i) {
            if (players[i].id === id)
                return players[i].player_name
        }
        return qsTrId(AppStrings.designation_nobody)
    }
    function holder_color(id) {
        const players = root.game ? root.game.players : []
        for (let i = 0; i < players.length; ++i) {
            if (players[i].id === id)
                return players[i].color
        }
        return Theme.text_dim
    }

    component Tile: Item {
        id: tile
        property url icon
        property string label
        property color tint: Theme.text
        property bool on: false
        signal activated()
        height: root.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: tile.label
        Accessible.onPressAction: tile.activated()
        // Reached by Tab; Space, Enter and Return press it.
        activeFocusOnTab: true
        Keys.onSpacePressed: tile.activated()
        Keys.onReturnPressed: tile.activated()
        Keys.onEnterPressed: tile.activated()
        FocusRing {
            shown: tile.activeFocus
            owner_radius: 16
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: tile_zone.down || tile.on ? Theme.menu_tile_selected : Theme.menu_tile
            border.width: 2
            border.color: Theme.menu_tile_border
        }
        Row {
            anchors.centerIn: parent
            spacing: 10
            width: Math.min(implicitWidth, tile.width - 20)
            Image {
                id: tile_icon
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                source: tile.icon
                sourceSize: Qt.size(68, 68)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, tile.width - 20 - 44)
                elide: Text.ElideRight
                text: tile.label
                textFormat: Text.PlainText
                font.family: Theme.font_family
                font.pixelSize: 26
                color: tile.tint
            }
        }
        PressZone {
            id: tile_zone
            anchors.fill: parent
            onClicked: tile.activated()
        }
    }

    Row {
        id: tiles
        width: parent.width
        spacing: 12
        readonly property real share: (width - spacing * 2) / 3
        Tile {
            objectName: "menu_monarch"
            width: tiles.share
            icon: "qrc:/Tableside/assets/icons/counter_monarch.svg"
            label: root.holder_name(root.game ? root.game.monarch : -1)
            tint: root.holder_color(root.game ? root.game.monarch : -1)
            on: root.choosing === "monarch"
            onActivated: root.choosing = root.choosing === "monarch" ? "" : "monarch"
        }
        Tile {
            objectName: "menu_initiative"
            width: tiles.share
            icon: "qrc:/Tableside/assets/icons/counter_initiative.svg"
            label: root.holder_name(root.game ? root.game.initiative : -1)
            tint: root.holder_color(root.game ? root.game.initiative : -1)
            on: root.choosing === "initiative"
            onActivated: root.choosing = root.choosing === "initiative" ? "" : "initiative"
        }
        Tile {
            objectName: "menu_day_night"
            readonly property int state_now: root.game ? root.game.day_night : 0
            width: tiles.share
            icon: state_now === 2 ? "qrc:/Tableside/assets/icons/counter_night.svg" : "qrc:/Tableside/assets/icons/counter_day.svg"
            label: state_now === 1 ? qsTrId(AppStrings.designation_day)
                 : state_now === 2 ? qsTrId(AppStrings.designation_night) : qsTrId(AppStrings.designation_unset)
            tint: state_now === 0 ? Theme.text_dim : Theme.text
            onActivated: {
                root.choosing = ""
                root.game.set_day_night((state_now + 1) % 3, -1)
            }
        }
    }
    // The players to give the chosen designation to, over what lies below.
    Flow {
        id: chooser
        z: 2
        visible: root.choosing !== ""
        anchors.top: tiles.bottom
        anchors.topMargin: 10
        width: parent.width
        spacing: 10
        Repeater {
            model: chooser.visible && root.game ? [null].concat(root.game.players) : []
            Tile {
                required property var modelData
                required property int index
                objectName: "menu_give_" + (index - 1)
                width: Math.max(150, (chooser.width - chooser.spacing * 3) / 4)
                icon: root.choosing === "initiative" ? "qrc:/Tableside/assets/icons/counter_initiative.svg"
                                                     : "qrc:/Tableside/assets/icons/counter_monarch.svg"
                label: modelData ? modelData.player_name : qsTrId(AppStrings.designation_nobody)
                tint: modelData ? modelData.color : Theme.text_dim
                onActivated: {
                    root.game.give_designation(root.choosing, index - 1)
                    root.choosing = ""
                }
            }
        }
    }
    Rectangle {
        z: 1
        visible: chooser.visible
        anchors.fill: chooser
        anchors.margins: -8
        radius: 20
        color: Theme.menu_sheet
        border.width: 2
        border.color: Theme.menu_sheet_border
    }
}
