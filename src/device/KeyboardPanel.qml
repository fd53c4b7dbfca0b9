import QtQuick
import QtQuick.VirtualKeyboard

// Qt's own on-screen keyboard along the bottom of the window, for platforms whose input method
// is Qt's virtual keyboard (a Linux tablet or kiosk). Loaded only there.
InputPanel {
    id: panel
    y: active ? parent.height - height : parent.height
    width: parent.width
}
