import QtQuick
import QtQuick.VirtualKeyboard

// Qt's own on-screen keyboard along the bottom of the window, for platforms whose input method
// is Qt's virtual keyboard (a Linux tablet or kiosk). Loaded only there.
InputPanel {
    id: panel
    y: active ? parent.height - height : parent.height
    // Made at the window's first size and widened when the window is fitted to its screen, the
    // keyboard keeps rows laid out before its keys had their sizes: the outer keys (Shift, the
    // symbol key, Enter) are squeezed off the edges. A new width lays the rows out again, so
    // each time the keyboard comes up it is given one, a pixel narrower for a turn.
    property real relayout_inset: 0
    width: parent.width - relayout_inset
    onActiveChanged: {
        if (active) {
            relayout_inset = 1
            relayout_back.restart()
        }
    }
    Timer {
        id: relayout_back
        interval: 0
        onTriggered: panel.relayout_inset = 0
    }
}
