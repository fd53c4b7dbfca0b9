import QtQuick
import Tableside

// One result tile: the card's picture, a spinner while it comes, or the broken-download
// indicator with the card's name. A tap opens the card.
Item {
    id: tile
    required property ScryfallCardGridElement modelData
    property real gap: 10

    Item {
        id: face
        anchors.fill: parent
        anchors.margins: tile.gap
        scale: tap.pressed ? 0.97 : 1.0
        Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

        // No box behind the picture or the spinner: blended full-tile boxes would cost every
        // frame of a flick. A tile without a picture is a thin outline only.
        RoundedBox {
            anchors.fill: parent
            visible: tile.modelData.broken_download_visible
            radius: 18
            color: "transparent"
            border_color: Theme.cards_tile_border
            border_width: 3
        }

        CardImage {
            id: card_image
            anchors.fill: parent
            visible: tile.modelData.image_visible
            image: tile.modelData.card_image
        }

        LoadingAnimation {
            id: loading_animation
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.3
            height: width
            visible: tile.modelData.loading_visible
        }

        // Made only for a tile that needs it: most tiles never do.
        Loader {
            id: broken_download_container
            anchors.fill: parent
            active: tile.modelData.broken_download_visible
            visible: active
            sourceComponent: Item {
                // A crossed-out picture frame.
                BrokenPicture {
                    id: frame
                    width: parent.width * 0.34
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.22
                }

                Text {
                    id: card_name
                    anchors.top: frame.bottom
                    anchors.topMargin: 18
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    // Read from the context: Qt 6.4's Loader refuses a bound component.
                    // qmllint disable unqualified
                    text: tile.modelData.card_name
                    // qmllint enable unqualified
                    color: Theme.text
                    font.family: Theme.font_family
                    font.pixelSize: 28
                }
            }
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: tile.modelData.click()
    }
}
