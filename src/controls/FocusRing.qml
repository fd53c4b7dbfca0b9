import QtQuick
import Tableside

// The keyboard focus ring: a bright outline just outside its owner (its parent), drawn by the
// shared box so that it batches with the tiles. Owners show it while they hold the keyboard
// focus; a tap never shows it.
RoundedBox {
    id: ring
    property bool shown: false
    // The owner's corner radius; the ring follows it at its distance.
    property real owner_radius: 16
    // Outside the owner; a negative gap draws it inside (a panel that fills its seat).
    property real gap: 6
    anchors.fill: parent
    anchors.margins: -gap
    visible: shown
    z: 1000
    color: "transparent"
    border_width: 4
    border_color: Theme.focus_ring
    radius: owner_radius + gap
}
