pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The spinning indicator of the card page and its tiles: a ring of dots that turns while it is
// visible, from the angle it has when shown (0 after a hide) to a full turn each second, eased
// in and out; hiding it puts it back to 0. The turn runs on the render thread.
Item {
    id: spinner
    property color color: Theme.cards_spinner
    property real dot_size: width / 6
    implicitWidth: 72
    implicitHeight: 72

    Item {
        id: ring
        anchors.fill: parent

        Repeater {
            model: 8
            RoundedBox {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: spinner.dot_size
                height: spinner.dot_size
                circle: true
                color: spinner.color
                opacity: 0.25 + 0.75 * index / 7
                x: ring.width / 2 + Math.cos(angle) * (ring.width - width) / 2 - width / 2
                y: ring.height / 2 + Math.sin(angle) * (ring.height - height) / 2 - height / 2
            }
        }
    }

    RotationAnimator {
        id: turn
        target: ring
        to: 360
        duration: 1000
        easing.type: Easing.InOutSine
        loops: Animation.Infinite
    }

    function _restart() {
        turn.stop()
        if (visible) {
            turn.from = ring.rotation
            turn.start()
        } else {
            ring.rotation = 0
        }
    }
    onVisibleChanged: _restart()
    Component.onCompleted: _restart()
}
