import QtQuick
import Tableside

// The broken-picture mark: a crossed-out picture frame, as tall as 0.8 of its width.
RoundedBox {
    height: width * 0.8
    radius: 8
    color: "transparent"
    border_color: Theme.cards_broken
    border_width: 5
    RoundedBox {
        anchors.centerIn: parent
        width: Math.hypot(parent.width, parent.height) * 0.9
        height: 5
        radius: 2.5
        rotation: -38
        color: Theme.cards_broken
    }
}
