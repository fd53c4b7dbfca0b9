import QtQuick
import Tableside

// Scales its content so that the 834 × 1194 canvas fits, expanding along the longer side:
// scale = min(w / 834, h / 1194), canvas = size / scale.
Item {
    id: root
    readonly property real design_width: 834
    readonly property real design_height: 1194
    readonly property real canvas_scale: Math.max(0.0001, Math.min(width / design_width, height / design_height))
    default property alias content: canvas.data
    property alias canvas: canvas

    Item {
        id: canvas
        objectName: "canvas"
        width: root.width / root.canvas_scale
        height: root.height / root.canvas_scale
        scale: root.canvas_scale
        transformOrigin: Item.TopLeft

        RootScreen {
            anchors.fill: parent
        }
        // Made only while it has something to say: a launch's first frame then has no text.
        Loader {
            anchors.fill: parent
            active: Game.storage_error.length > 0
            sourceComponent: StorageBanner {}
        }
    }

    // Qt's on-screen keyboard along the window's bottom, where it is the platform's input method.
    Loader {
        anchors.fill: parent
        active: VirtualKeyboardController.shows_input_panel
        source: "KeyboardPanel.qml"
    }
}
