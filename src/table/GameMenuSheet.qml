import QtQuick
import Tableside

// A plain menu holding the two ways out of the game, reset and exit, until the full game menu
// takes its place. It fades in and out and keeps taps from the table while open.
Item {
    id: menu
    visible: false
    opacity: 0

    readonly property bool is_open: _open
    property bool _open: false
    property GameData game: Game.current_game
    signal reset_requested()
    signal exit_requested()
    signal layout_chosen()

    function open() {
        time_label.text = DateTimeUtilities.format_time_from_unix_time(game ? game.game_duration : 0, ":")
        _open = true
        visible = true
        fade.to_value = 1
        fade.restart()
    }
    function close() {
        if (!visible)
            return
        _open = false
        fade.to_value = 0
        fade.restart()
    }

    ParallelAnimation {
        id: fade
        property real to_value: 1
        NumberAnimation { target: menu; property: "opacity"; to: fade.to_value; duration: 180; easing.type: Easing.OutCubic }
        NumberAnimation { target: sheet; property: "scale"; from: fade.to_value > 0 ? 0.97 : 1.0; to: fade.to_value > 0 ? 1.0 : 0.97; duration: 180; easing.type: Easing.OutCubic }
        onFinished: if (!menu._open) menu.visible = false
    }

    Connections {
        target: menu.game
        enabled: menu.visible
        function onGame_duration_updated() {
            time_label.text = DateTimeUtilities.format_time_from_unix_time(menu.game.game_duration, ":")
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.6
    }
    MouseArea {
        anchors.fill: parent
        enabled: menu._open
        onClicked: menu.close()
    }

    Rectangle {
        id: sheet
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 620)
        height: column.implicitHeight + 80
        radius: 34
        color: "#17191c"
        border.width: 2
        border.color: Qt.rgba(0.196, 1.0, 0.933, 0.2)

        MouseArea { anchors.fill: parent } // taps on the sheet stay on it

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 40
            spacing: 28

            Text {
                width: parent.width
                text: menu.game ? menu.game.game_name : ""
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: "Oswald"
                font.pixelSize: 50
                color: "#f2f4f5"
            }
            Text {
                id: time_label
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.family: "Oswald"
                font.pixelSize: 36
                font.letterSpacing: 3
                color: "#32ffee"
            }
            PopupButton {
                width: parent.width
                primary: true
                text: qsTrId(AppStrings.game_menu_reset)
                onClicked: menu.reset_requested()
            }
            PopupButton {
                width: parent.width
                text: qsTrId(AppStrings.game_menu_main_menu)
                onClicked: menu.exit_requested()
            }
            PopupButton {
                width: parent.width
                accent: "#8c8d8e"
                text: "×"
                onClicked: menu.close()
            }
        }
    }
}
