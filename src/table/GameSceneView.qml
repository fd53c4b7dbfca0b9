import QtQuick
import Tableside

// The game screen: the panels round the table, the hub where the seats meet, the menu and the
// prompts above them.
GameScene {
    id: scene
    focus: true

    players_grid: grid
    hub: game_hub
    game_menu: menu
    reset_prompt: reset_popup
    exit_prompt: exit_popup
    player_order_popup: order_popup

    // No background of its own: the window's colour is the same, and a full-screen fill would
    // cost a pass over every pixel of every frame.

    // The seating keeps clear of notches and system bars; the panels' glow bleeds back out.
    SafeAreaContainer {
        id: seating_area
        anchors.fill: parent
        anchors.leftMargin: inset_left
        anchors.topMargin: inset_top
        anchors.rightMargin: inset_right
        anchors.bottomMargin: inset_bottom

        PlayerGameComponentsGrid {
            id: grid
            anchors.fill: parent
            // The grid makes the panels; they read the screen's id from their context (a bound
            // component would have to be made in exactly its creation context).
            // qmllint disable unqualified
            panel_delegate: Component { PlayerGameView { backdrop_shared: scene.backdrops_shared } }
            // qmllint enable unqualified
        }
    }

    // The panels' backdrops in one texture where the renderer has shaders; without them each
    // panel draws its own, flat.
    readonly property bool backdrops_shared: GraphicsInfo.api !== GraphicsInfo.Software
    // Not a bound component: Qt 6.4's Loader refuses to instantiate one.
    // qmllint disable unqualified
    Loader {
        active: scene.backdrops_shared
        sourceComponent: SeatBackdrops {
            seats: grid
        }
    }
    // qmllint enable unqualified

    GameHub {
        id: game_hub
    }

    GameMenuOverlayView {
        id: menu
        anchors.fill: parent
    }

    GenericPopupView {
        id: reset_popup
        anchors.fill: parent
        visible: scene.reset_prompt_shown
        title_text: "reset_game_popup.title"
        copy_text: "reset_game_popup.copy"
    }

    SceneTransitionPromptView {
        id: exit_popup
        anchors.fill: parent
        visible: scene.exit_prompt_shown
        scene_path: "MainMenu"
    }

    PlayerOrderPopupView {
        id: order_popup
        anchors.fill: parent
        visible: scene.player_order_popup_shown
    }

    // The topmost thing closes: a prompt before the menu under it.
    Keys.onEscapePressed: (event) => { event.accepted = scene.cancel_topmost() }
}
