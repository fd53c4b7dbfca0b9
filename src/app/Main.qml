import QtQuick
import QtQuick.Window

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
}
