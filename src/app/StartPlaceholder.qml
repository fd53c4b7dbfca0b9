import QtQuick
import Tableside

// Stands in for the start screen: starts a game with a chosen player count and format.
Rectangle {
    id: root
    color: "#121417"
    focus: true

    property int players: 4
    property bool commander: true
    property string order: "manual"

    function options() {
        return "players=" + players + ",mode=" + (commander ? "commander" : "standard") + ",order=" + order
    }

    component Choice: Rectangle {
        id: choice
        property string text
        property bool selected: false
        signal chosen()
        width: 118
        height: 96
        radius: 22
        color: selected ? Qt.rgba(0.196, 1.0, 0.933, 0.16) : "#1b1e22"
        border.width: 2
        border.color: selected ? "#32ffee" : "#2a2e33"
        Text {
            anchors.centerIn: parent
            text: choice.text
            font.family: Theme.font_family
            font.pixelSize: 38
            font.capitalization: Font.AllUppercase
            color: choice.selected ? "#32ffee" : "#c0c0c0"
        }
        MouseArea { anchors.fill: parent; onClicked: choice.chosen() }
    }

    Column {
        anchors.centerIn: parent
        spacing: 44

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TABLESIDE"
            color: "#32ffee"
            font.family: Theme.font_family
            font.pixelSize: 120
            font.letterSpacing: 6
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(AppStrings.main_menu_number_of_players)
            color: Config.default_ui_gray_color
            font.family: Theme.font_family
            font.pixelSize: 34
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: [2, 3, 4, 5, 6]
                Choice {
                    required property int modelData
                    text: modelData
                    selected: root.players === modelData
                    onChosen: root.players = modelData
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Choice {
                width: 300
                text: qsTrId(AppStrings.main_menu_commander_type)
                selected: root.commander
                onChosen: root.commander = true
            }
            Choice {
                width: 300
                text: qsTrId(AppStrings.main_menu_standard_type)
                selected: !root.commander
                onChosen: root.commander = false
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: [["manual", AppStrings.main_menu_manual_order],
                        ["keep", AppStrings.main_menu_keep_order_random_first_player],
                        ["random", AppStrings.main_menu_random_order_random_first_player]]
                Choice {
                    required property var modelData
                    width: 236
                    height: 120
                    text: ""
                    selected: root.order === modelData[0]
                    onChosen: root.order = modelData[0]
                    Text {
                        anchors.fill: parent
                        anchors.margins: 12
                        text: qsTrId(parent.modelData[1])
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.font_family
                        font.pixelSize: 26
                        color: parent.selected ? "#32ffee" : "#c0c0c0"
                    }
                }
            }
        }
        PopupButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            primary: true
            text: qsTrId(AppStrings.ui_start)
            onClicked: GameLauncher.set_up_new_game(root.options())
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Game.games_count + " · " + qsTrId(AppStrings.history_title)
            color: Config.default_ui_gray_color
            font.family: Theme.font_family
            font.pixelSize: 30
        }
    }
}
