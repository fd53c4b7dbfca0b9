import QtQuick
import Tableside

// Shows the current screen. A new screen replaces the old one whole; a reload (a reset) builds
// the same screen again from scratch.
Item {
    id: root

    // The shown screen slides up while the on-screen keyboard would cover the focused field.
    Loader {
        id: loader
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
        function onScene_changed() { root.show_current() }
    }
    Component.onCompleted: {
        if (SceneSwitcher.current_scene.length === 0)
            SceneSwitcher.set_scene_now("MainMenu")
        show_current()
    }
}
