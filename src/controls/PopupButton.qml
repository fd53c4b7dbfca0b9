import QtQuick
import Tableside

// A button of a popup: a rounded face with a label; the primary one is filled with the accent.
Item {
    id: button
    property alias text: label.text
    property bool primary: false
    property color accent: Theme.accent
    property alias label: label
    signal clicked()

    implicitWidth: Math.max(220, label.implicitWidth + 64)
    implicitHeight: 84

    // Reached by Tab; Space, Enter and Return press it.
    activeFocusOnTab: true
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: clicked()
    FocusRing {
        shown: button.activeFocus
        owner_radius: button.height / 2
    }

    RoundedBox {
        id: face
        anchors.fill: parent
        radius: height / 2
        color: button.primary ? button.accent : "transparent"
        border_width: button.primary ? 0 : 2
        border_color: Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.55)
        scale: tap.pressed ? 0.95 : 1.0
        Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

        Text {
            id: label
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.family: Theme.font_family
            font.pixelSize: 32
            font.letterSpacing: 1.5
            font.capitalization: Font.AllUppercase
            color: button.primary ? Theme.background : button.accent
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
