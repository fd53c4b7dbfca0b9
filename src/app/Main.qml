import QtQuick
import QtQuick.Window

// The app window: the 834 × 1194 design canvas, scaled to fit and grown along the longer side.
// main() sets up its drawing and then shows it.
Window {
    id: window
    width: 405
    height: 877
    visible: false
    color: Theme.background
    title: "Tableside"

    AppCanvas {
        anchors.fill: parent
    }
}
