import QtQuick
import Tableside

// The first screen. Later screens replace this placeholder.
Rectangle {
    id: root
    color: "#16181b"

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TABLESIDE"
            color: "#32ffee"
            font.family: "Oswald"
            font.pixelSize: 120
            font.letterSpacing: 6
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(AppStrings.generic_default_game_name)
            color: "#c0c0c0"
            font.family: "Oswald"
            font.pixelSize: 44
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Game.games_count + " · " + qsTrId(AppStrings.history_title)
            color: Config.default_ui_gray_color
            font.family: "Oswald"
            font.pixelSize: 32
        }
    }
}
