pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// One history card: the box, the title line with the format icon, the name and the delete
// button, the date line and the players' chips. Only the delete button takes input of its own;
// the card itself tells a tap from a scroll.
GameHistoryCard {
    id: card
    required property HistoryScene scene
    required property int index
    required game_data
    // Device pixels per unit, for the card's picture.
    property real pixel_scale: 1

    implicitHeight: content.implicitHeight + 2 * content.anchors.margins
    transformOrigin: Item.Center

    onOpen_pressed: (game) => scene.open_game(game)
    // Screen readers: the card opens its game; the delete button is its own.
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId(AppStrings.a11y_open_game).replace("{name}", card.title_text)
    Accessible.onPressAction: card.open_pressed(card.game_data)
    onDelete_pressed: (game) => scene.ask_to_delete(game)
    // The card the delete prompt asks about stands out under the prompt's shade.
    readonly property bool chosen: scene.game_to_delete === card.game_data
    // Reached by Tab, the card scrolled into view (which makes the next ones); Space, Enter and
    // Return open its game.
    activeFocusOnTab: true
    Keys.onSpacePressed: card.open_pressed(card.game_data)
    Keys.onReturnPressed: card.open_pressed(card.game_data)
    Keys.onEnterPressed: card.open_pressed(card.game_data)
    onActiveFocusChanged: if (activeFocus && ListView.view) ListView.view.positionViewAtIndex(index, ListView.Contain)
    FocusRing {
        shown: card.activeFocus
        owner_radius: 28
    }

    // The box and its lines are drawn once into a picture and again only when they change: a
    // flick moves the picture, the frame does not draw each label anew. The picture spans
    // whole device pixels (a pixel past the box for its smoothed edge), so it is drawn texel
    // for pixel, without filtering (see LayerPictureView below).
    Item {
        id: picture
        readonly property real spill: 2
        x: -spill
        y: -spill
        width: Math.ceil((card.width + 2 * spill) * card.pixel_scale) / card.pixel_scale
        height: Math.ceil((card.height + 2 * spill) * card.pixel_scale) / card.pixel_scale

        RoundedBox {
            x: picture.spill
            y: picture.spill
            width: card.width
            height: card.height
            radius: 28
            color: card.fill_color
            border_width: card.chosen ? 8 : 3
            border_color: card.chosen ? card.delete_accent : card.border_color
        }

        Column {
            id: content
            x: picture.spill + anchors.margins
            y: picture.spill + anchors.margins
            width: card.width - 2 * anchors.margins
            anchors.margins: 24
            spacing: 10

            Row {
                width: parent.width
                height: 80
                spacing: 16
                TintedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    source: card.icon_source
                    tint: card.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 64 - delete_button.width - 2 * parent.spacing
                    text: card.title_text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    clip: true
                    font.family: Theme.font_family
                    font.pixelSize: 42
                    color: Theme.history_title
                }
                TintedButtonView {
                    id: delete_button
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 80
                    accent_color: card.delete_accent
                    corner_radius: -1
                    icon.source: "qrc:/Tableside/assets/icons/trash.svg"
                    icon.color: card.delete_accent
                    // The icon fills the button less 12 on every side.
                    icon_size: 80 - 2 * 12
                    Accessible.name: qsTrId(AppStrings.history_delete) + " " + card.title_text
                    onClicked: card.request_delete()
                }
            }

            Item {
                width: parent.width
                height: 44
                Text {
                    anchors.left: parent.left
                    anchors.right: turns_label.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.date_text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.font_family
                    font.pixelSize: 30
                    color: card.muted_color
                }
                Text {
                    id: turns_label
                    anchors.right: duration_label.left
                    anchors.rightMargin: visible ? 24 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: card.turns_text
                    textFormat: Text.PlainText
                    font.family: Theme.font_family
                    font.pixelSize: 30
                    color: card.muted_color
                }
                Text {
                    id: duration_label
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.duration_text
                    font.family: Theme.font_family
                    font.pixelSize: 30
                    color: card.accent
                }
            }

            // Chips 28 apart across and 4 apart down: the Flow spaces by 4, each chip carries the
            // rest of the gap on its right.
            Flow {
                width: parent.width + 24
                spacing: 4
                Repeater {
                    model: card.chips
                    Row {
                        id: chip
                        required property var modelData
                        rightPadding: 24
                        spacing: 10
                        opacity: modelData.opacity
                        Text {
                            // A name longer than the card is cut inside it, its life still shown.
                            width: Math.min(implicitWidth, content.width - chip_life.implicitWidth - chip_mark.width - 2 * chip.spacing)
                            elide: Text.ElideRight
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                            font.family: Theme.font_family
                            font.pixelSize: 30
                            font.strikeout: chip.modelData.faded
                            color: Qt.rgba(chip.modelData.color.r, chip.modelData.color.g, chip.modelData.color.b, 0.85)
                        }
                        Text {
                            id: chip_life
                            text: chip.modelData.health
                            font.family: Theme.font_family
                            font.pixelSize: 30
                            color: chip.modelData.color
                        }
                        // The winner and the players who were out, in words as well as by the strike.
                        Text {
                            id: chip_mark
                            anchors.baseline: chip_life.baseline
                            visible: text.length > 0
                            width: visible ? implicitWidth : 0
                            text: chip.modelData.mark
                            textFormat: Text.PlainText
                            font.family: Theme.font_family
                            font.pixelSize: 22
                            font.weight: Font.Medium
                            font.letterSpacing: 1.5
                            color: chip.modelData.mark_color
                        }
                    }
                }
            }
        }
    }
    LayerPictureView {
        item: picture
        x: picture.x
        y: picture.y
        width: picture.width
        height: picture.height
        smooth: card.scale !== 1
        texture_size: Qt.size(Math.round(width * card.pixel_scale), Math.round(height * card.pixel_scale))
    }

    // Entrance: cards of an animated fill appear one after another, the ninth and later ones
    // together. Delays are held values, so the frame clock drives them.
    SequentialAnimation {
        id: entrance
        ParallelAnimation {
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 0; duration: (card.scene ? card.scene.entrance_delay(card.index) : 0) * 1000 }
            NumberAnimation { target: card; property: "scale"; from: 0.94; to: 0.94; duration: (card.scene ? card.scene.entrance_delay(card.index) : 0) * 1000 }
        }
        ParallelAnimation {
            NumberAnimation { target: card; property: "opacity"; to: 1; duration: (card.scene ? card.scene.card_duration_ms : 0); easing.type: Easing.OutCubic }
            NumberAnimation { target: card; property: "scale"; to: 1; duration: (card.scene ? card.scene.card_duration_ms : 0); easing.type: Easing.OutCubic }
        }
    }
    Component.onCompleted: {
        if (scene.entrance_open) {
            opacity = 0
            scale = scene.card_start_scale
            entrance.start()
        }
    }
}
