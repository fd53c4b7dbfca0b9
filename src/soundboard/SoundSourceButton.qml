import QtQuick
import Tableside

// A captioned icon button: the device or the web as the source of a sound.
Item {
    id: root
    property string title_text
    property url button_icon_texture
    signal pressed()

    implicitWidth: 240
    implicitHeight: 240

    TintedButtonView {
        id: button
        width: parent.width
        height: parent.width * 0.72
        corner_radius: 28
        accent_color: Theme.accent
        icon.source: root.button_icon_texture
        icon.color: Theme.accent
        icon_size: height * 0.5
        Accessible.name: root.title_text
        onClicked: root.pressed()
    }
    Text {
        id: label
        anchors.top: button.bottom
        anchors.topMargin: 12
        width: parent.width
        text: root.title_text
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.font_family
        font.pixelSize: 34
        font.capitalization: Font.AllUppercase
        color: Theme.text
    }
}
