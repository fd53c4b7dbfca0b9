import QtQuick
import QtQuick.Window
import Tableside

// The app window: the 834 × 1194 design canvas, scaled to fit and grown along the longer side.
Window {
    id: window
    width: 405
    height: 877
    visible: true
    color: "#0e0f11"
    title: "Tableside"

    AppCanvas {
        anchors.fill: parent
    }

    // Qt's on-screen keyboard, where it is the platform's input method.
    Loader {
        anchors.fill: parent
        active: VirtualKeyboardController.shows_input_panel
        source: "KeyboardPanel.qml"
    }
}
