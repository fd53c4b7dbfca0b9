import QtQuick
import QtQuick.Window
import Tableside

// The app window: the 834 × 1194 design canvas, scaled to fit and grown along the longer side.
// main() sets up its drawing and then shows it.
Window {
    id: window
    width: 405
    height: 877
    visible: false
    color: Theme.background
    // During a game the title names it, so the window is found among others.
    readonly property string game_name: SceneSwitcher.current_scene === "GameScene" && Game.current_game
                                        ? Game.current_game.game_name : ""
    title: game_name.length > 0 ? game_name + " – Tableside" : "Tableside"

    AppCanvas {
        anchors.fill: parent
    }

    // Desktop habits: Ctrl+Q quits as closing the window does (the game is saved); F11 toggles
    // full screen.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }
    Shortcut {
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: window.visibility = window.visibility === Window.FullScreen ? Window.Windowed
                                                                                  : Window.FullScreen
    }
}
