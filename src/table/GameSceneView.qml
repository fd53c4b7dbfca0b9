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

        // The window's colour under the panels in their picture (the live table is hidden
        // while the picture shows), over the whole screen.
        Rectangle {
            x: -seating_area.x
            y: -seating_area.y
            width: scene.width
            height: scene.height
            visible: table_picture.shown
            color: scene.Window.window ? scene.Window.window.color : "black"
        }

        PlayerGameComponentsGrid {
            id: grid
            anchors.fill: parent
            // The grid makes the panels; they read the screen's id from their context (a bound
            // component would have to be made in exactly its creation context).
            // qmllint disable unqualified
            panel_delegate: Component {
                PlayerGameView {
                    id: panel
                    backdrop_shared: scene.backdrops_shared
                    // The mouse wheel over a panel steps its life, one per notch (a touchpad's
                    // small steps add up to notches). Over an open page the page scrolls.
                    WheelHandler {
                        target: null
                        enabled: scene.table_free && panel.face_shown
                        property real rest: 0
                        onWheel: (event) => {
                            rest += event.angleDelta.y
                            for (; rest >= 120; rest -= 120)
                                panel.step_life(1)
                            for (; rest <= -120; rest += 120)
                                panel.step_life(-1)
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // While the menu or a prompt covers the table, the panels are drawn once into a picture of
    // the screen's size that each frame shows as it is, and drawn again only when they change:
    // the menu's fade over a still table then costs one plain pass, not every panel's layers.
    // The picture holds the window's colour under the panels, so it is opaque and drawn without
    // blending. Made the first time something covers the table, then kept with its textures
    // (idle, neither drawn nor redrawn, while the table shows): made afresh at each opening,
    // its textures cost the first frame their setting up, and the memory freed each time did
    // not go back to the system (resident memory grew by megabytes an opening).
    readonly property bool table_covered: menu.visible || reset_popup.visible || exit_popup.visible
                                          || order_popup.visible
    // qmllint disable unqualified
    Loader {
        id: table_picture
        objectName: "table_picture"
        property bool shown: scene.table_covered
        property bool kept: false
        onShownChanged: if (shown) kept = true
        anchors.fill: parent
        active: (shown || kept) && scene.backdrops_shared
        sourceComponent: LayerPicture {
            visible: table_picture.shown
            source: picture_source
            opaque: true
            ShaderEffectSource {
                id: picture_source
                // Drawn only through the picture; as an item it has no size.
                width: 0
                height: 0
                sourceItem: seating_area
                // The whole screen, so that the glow bleeding out of the seating is in it too.
                sourceRect: Qt.rect(-seating_area.x, -seating_area.y, scene.width, scene.height)
                hideSource: table_picture.shown
                live: table_picture.shown
                // One texel per pixel, drawn pixel for pixel: the picture looks exactly as the panels.
                smooth: false
                readonly property real pixel_scale: {
                    const a = scene.mapToItem(null, 0, 0)
                    const b = scene.mapToItem(null, 100, 0)
                    return Math.max(0.01, (b.x - a.x) / 100) * Screen.devicePixelRatio
                }
                textureSize: Qt.size(Math.round(scene.width * pixel_scale), Math.round(scene.height * pixel_scale))
            }
        }
    }
    // qmllint enable unqualified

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
        activeFocusOnTab: true
        Keys.onSpacePressed: pressed()
        Keys.onReturnPressed: pressed()
        Keys.onEnterPressed: pressed()
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(AppStrings.a11y_game_menu)
        Accessible.onPressAction: pressed()
        FocusRing {
            shown: game_hub.activeFocus
            circle: true
        }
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

    // The keyboard plays as taps do: 1 to 6 pick a player (Tab walks the panels too); + and −,
    // or the arrows, step the picked player's life through the panel's own tap path, so the
    // pending amount and its grace period are the same.
    readonly property bool table_free: !menu.is_open && !reset_popup.visible && !exit_popup.visible
                                       && !order_popup.visible
    function picked_panel() {
        const panels = grid.player_components
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (panels.indexOf(item) >= 0)
                return item
        }
        return null
    }
    Keys.onPressed: (event) => {
        if (!table_free)
            return
        const seat = event.key - Qt.Key_1
        const panels = grid.player_components
        if (seat >= 0 && seat < 6 && seat < panels.length) {
            panels[seat].forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
            return
        }
        const up = [Qt.Key_Plus, Qt.Key_Equal, Qt.Key_Up, Qt.Key_Right]
        const down = [Qt.Key_Minus, Qt.Key_Underscore, Qt.Key_Down, Qt.Key_Left]
        const step = up.indexOf(event.key) >= 0 ? 1 : down.indexOf(event.key) >= 0 ? -1 : 0
        const panel = step !== 0 ? picked_panel() : null
        if (panel) {
            panel.step_life(step)
            event.accepted = true
        }
    }
}
