import QtQuick
import Tableside

// A colour disc that can be pressed; the keyboard reaches it by Tab, a tap never focuses it. With is_current it wears
// a ring; a taken colour is drawn faded.
Item {
    id: root
    property color color: "white"
    property bool is_current: false
    property real disc_opacity: 1.0
    signal clicked()
    readonly property real r: Math.min(width, height) / 2
    implicitWidth: 80
    implicitHeight: 80

    // Reached by Tab (the tap never gives it the focus); Space, Enter and Return press it.
    activeFocusOnTab: true
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: is_current
    Accessible.onPressAction: clicked()
    FocusRing {
        shown: root.activeFocus
        circle: true
    }

    RoundedBox {
        anchors.centerIn: parent
        visible: root.is_current
        width: 2 * (root.r - 1)
        height: width
        circle: true
        color: "transparent"
        border_width: 4
        border_color: root.color
    }
    RoundedBox {
        anchors.centerIn: parent
        width: 2 * (root.r - 12)
        height: width
        circle: true
        color: root.color
        opacity: root.disc_opacity
        scale: tap.pressed ? 0.9 : 1.0
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
