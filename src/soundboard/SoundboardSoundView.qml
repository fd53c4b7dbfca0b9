import QtQuick
import Tableside

// One tile of the soundboard: a rounded box in the tile's colour with the sound's name and a
// play, pause or trash sign; it glows while its sound plays.
Item {
    id: root
    required property SoundboardSound sound

    readonly property real icon_size: 40

    transformOrigin: Item.Center

    // Reached by Tab; Space, Enter and Return play (or remove) as a tap does.
    activeFocusOnTab: true
    Keys.onSpacePressed: root.sound.tap()
    Keys.onReturnPressed: root.sound.tap()
    Keys.onEnterPressed: root.sound.tap()
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId(AppStrings.a11y_play_sound).replace("{name}", root.sound.name)
    Accessible.onPressAction: root.sound.tap()
    FocusRing {
        shown: root.activeFocus
        owner_radius: 24
    }

    RoundedBox {
        anchors.fill: parent
        radius: 24
        color: root.sound.box_color
        border_color: root.sound.border_color
        border_width: 3
        shadow_color: root.sound.glow_color
        shadow_size: root.sound.glow_size
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        anchors.bottomMargin: root.icon_size + 28
        text: root.sound.name
        textFormat: Text.PlainText
        font.family: Theme.font_family
        font.pixelSize: 32
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: root.sound.label_color
    }

    TintedImage {
        width: root.icon_size
        height: root.icon_size
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        source: root.sound.is_remove_mode ? "qrc:/Tableside/assets/icons/trash.svg"
              : root.sound.is_playing ? "qrc:/Tableside/assets/icons/pause.svg"
              : "qrc:/Tableside/assets/icons/play.svg"
        tint: root.sound.accent_color
    }

    // Restarted, never queued: down in 0.08 s, back in 0.2 s with a little overshoot.
    NumberAnimation { id: press_down; target: root; property: "scale"; to: 0.95; duration: 80; easing.type: Easing.OutBack }
    NumberAnimation { id: press_up; target: root; property: "scale"; to: 1.0; duration: 200; easing.type: Easing.OutBack }

    MouseArea {
        anchors.fill: parent
        onPressed: { press_up.stop(); press_down.restart() }
        onReleased: { press_down.stop(); press_up.restart() }
        onCanceled: { press_down.stop(); press_up.restart() }
        onClicked: root.sound.tap()
    }
}
