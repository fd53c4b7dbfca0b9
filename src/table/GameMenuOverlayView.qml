import QtQuick
import Tableside

// The game menu's layout: a dimmed backdrop and the sheet with the header (flip, name and time,
// close), the four tabs, the page shown and the two ways out. The sheet turns round for the
// far side of the table and scales a little as the menu fades.
GameMenuOverlay {
    id: menu
    visible: menu.shown
    opacity: menu.fade
    sheet: sheet
    onIs_open_changed: if (is_open) sheet_content.active = true
    // The scrim's tap closes; screen readers reach the sheet and its close button instead.
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Theme.menu_scrim
    }

    Item {
        id: sheet
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 800)
        height: Math.min(parent.height - 96, 1560)
        scale: menu.sheet_scale
        rotation: menu.sheet_rotation
        // Fading out, the sheet takes no taps either: they reach the table.
        enabled: menu.is_open
        Accessible.role: Accessible.Dialog
        Accessible.name: menu.game_name_text
        // Tab stays on the sheet while the menu is open; closed, the keys go back to the table.
        TabFence {
            active: menu.is_open
            fallback: menu.parent
        }

        // The sheet's tiles, icons and pages are made the first time the menu opens, and then
        // kept: the game screen starts without them. Named by its file, so that neither it nor
        // the modules its tiles bring are loaded before then (about 9 MB resident on a phone).
        Loader {
            id: sheet_content
            anchors.fill: parent
            active: false
            Component.onCompleted: setSource("GameMenuSheet.qml", { menu: menu })
        }
    }
}
