import QtQuick
import Tableside

// Shows the current screen. A new screen replaces the old one whole; a reload (a reset) builds
// the same screen again from scratch.
Item {
    id: root

    // The shown screen slides up while the on-screen keyboard would cover the focused field.
    Loader {
        id: loader
        objectName: "screen_loader"
        x: 0
        y: VirtualKeyboardController.screen_offset
        width: parent.width
        height: parent.height
        focus: true
        Component.onCompleted: VirtualKeyboardController.screen = loader
    }

    // Tab walks the shown screen; a control that goes while it holds the keys hands them to
    // the nearest control round it, so the screen keeps hearing them.
    TabFence {
        target: loader
        active: true
    }

    function show_current() {
        loader.source = ""
        loader.source = SceneSwitcher.current_scene_url
        loader.forceActiveFocus()
    }

    Connections {
        target: SceneSwitcher
        function onScene_changed() {
            root.first_shown = true
            root.show_current()
        }
    }
    // At launch the first screen is built once the window's first frame is up (main() holds
    // it until then): that frame shows only the window's colour either way, as the screen
    // comes in from nothing, so the window appears without waiting for the screen.
    property bool first_shown: false
    function show_first() {
        if (root.first_shown || SceneSwitcher.first_screen_held)
            return
        root.first_shown = true
        show_current()
    }
    Connections {
        target: SceneSwitcher
        function onFirst_screen_held_changed() { root.show_first() }
    }
    Component.onCompleted: {
        if (SceneSwitcher.current_scene.length === 0)
            SceneSwitcher.set_scene_now("MainMenu")
        show_first()
    }
}
