import QtQuick
import Tableside

// Toggle that shows the life history in place of the digits. The icon (a clock face with
// list lines) is drawn in `color`, the panel's tint.
Item {
    id: root
    property color color: Theme.panel_white
    property bool checked: false
    signal toggled(bool checked)

    implicitWidth: 56
    implicitHeight: 56

    // Reached by Tab; Space, Enter and Return toggle it.
    activeFocusOnTab: true
    Keys.onSpacePressed: toggled(!checked)
    Keys.onReturnPressed: toggled(!checked)
    Keys.onEnterPressed: toggled(!checked)
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: toggled(!checked)
    FocusRing {
        shown: root.activeFocus
        circle: true
    }

    RoundedBox {
        anchors.fill: parent
        radius: width / 2
        color: root.checked ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.22) : "transparent"
        border_width: 2
        border_color: Qt.rgba(root.color.r, root.color.g, root.color.b, zone.down ? 0.9 : (root.checked ? 0.75 : 0.3))
    }
    RoundedBox {
        id: face
        width: parent.width * 0.46
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: "transparent"
        border_width: 3
        border_color: root.color
        RoundedBox {
            x: parent.width / 2 - 1.5
            y: parent.height * 0.2
            width: 3
            height: parent.height * 0.32
            radius: 1.5
            color: root.color
        }
        RoundedBox {
            x: parent.width / 2 - 1.5
            y: parent.height / 2 - 1.5
            width: parent.width * 0.28
            height: 3
            radius: 1.5
            color: root.color
        }
    }
    PressZone {
        id: zone
        anchors.fill: parent
        onClicked: root.toggled(!root.checked)
    }
}
