import QtQuick
import Tableside

// Says, over every screen, that games are not being saved. Never in the way: it takes no
// input, so play goes on under it.
RoundedBox {
    id: banner
    readonly property real margin: 16
    visible: Game.storage_error.length > 0
    anchors.horizontalCenter: parent.horizontalCenter
    y: margin
    width: Math.min(parent.width - 2 * margin, label.implicitWidth + 48)
    height: label.height + 24
    radius: 16
    color: Theme.storage_banner
    border_color: Theme.storage_banner_border
    border_width: 2
    shadow_size: 12
    shadow_color: Theme.black

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, banner.parent.width - 2 * banner.margin - 48)
        text: Game.storage_error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.storage_banner_text
        font.family: Theme.font_family
        font.pixelSize: 26
    }
}
