pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tableside

// The card page: title, search field and button, error area, the results grid or the
// single-card view, and the loading indicator. Fills its parent.
ScryfallSearchPanel {
    id: panel
    anchors.fill: parent

    property real margin: 28
    property real min_tile_width: 220
    // Border-crop pictures are 488 x 680.
    readonly property real card_aspect: 680 / 488

    grid_columns: card_grid_scroller.columns
    cell_width: card_grid_scroller.cellWidth
    cell_height: card_grid_scroller.cellHeight
    grid_viewport: Qt.rect(card_grid_scroller.x, card_grid_scroller.y, card_grid_scroller.width,
                           card_grid_scroller.height)
    scroll_y: card_grid_scroller.contentY - card_grid_scroller.originY

    onSearch_field_focus_requested: search_field.forceActiveFocus()

    // The keyboard goes away for the results; an empty field asks for it again.
    function run_search() {
        panel.forceActiveFocus()
        panel.search(search_field.text)
    }
    onResults_scroll_requested: function(y) {
        card_grid_scroller.contentY = card_grid_scroller.originY
                + Math.max(0, Math.min(y, card_grid_scroller.contentHeight - card_grid_scroller.height))
    }
    onCard_scroll_to_top_requested: card_content.contentY = 0
    onQuery_changed: if (search_field.text !== query) search_field.text = query

    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: panel.margin
        spacing: 14

        Text {
            id: title
            width: parent.width
            text: qsTrId(AppStrings.scryfall_panel_title)
            color: Theme.text
            font.family: Theme.font_family
            font.pixelSize: 52
            elide: Text.ElideRight
        }
        Text {
            id: copy
            width: parent.width
            text: qsTrId(AppStrings.scryfall_panel_copy)
            color: Theme.text_dim
            font.family: Theme.font_family
            font.pixelSize: 28
            wrapMode: Text.Wrap
        }

        Row {
            id: search_row
            width: parent.width
            spacing: 16

            RoundedBox {
                id: search_box
                width: parent.width - search_button.width - parent.spacing
                height: 96
                radius: 22
                color: Theme.cards_field
                border_color: search_field.editor_has_focus ? Theme.accent : Theme.cards_field_border
                border_width: 3

                // Keeps itself above the on-screen keyboard.
                InputLabelView {
                    id: search_field
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    placeholder_text: qsTrId(AppStrings.scryfall_panel_search_placeholder)
                    placeholder_color: Theme.text_dim
                    text_color: Theme.text
                    caret_color: Theme.accent
                    font.pixelSize: 36
                    onAccepted: panel.run_search()
                }
            }

            RoundedBox {
                id: search_button
                width: Math.max(170, search_label.implicitWidth + 56)
                height: search_box.height
                radius: 22
                color: Theme.accent
                scale: search_tap.pressed ? 0.95 : 1.0
                Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

                Text {
                    id: search_label
                    anchors.centerIn: parent
                    text: qsTrId(AppStrings.scryfall_panel_search_button)
                    color: Theme.background
                    font.family: Theme.font_family
                    font.pixelSize: 34
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                }
                MouseArea {
                    id: search_tap
                    anchors.fill: parent
                    onClicked: panel.run_search()
                }
            }
        }

        RoundedBox {
            id: back_button
            visible: panel.back_button_visible
            width: Math.max(190, back_label.implicitWidth + 80)
            height: 80
            radius: 40
            color: "transparent"
            border_color: Theme.accent
            border_width: 3
            scale: back_tap.pressed ? 0.95 : 1.0
            Behavior on scale { NumberAnimation { duration: 90; easing.type: Easing.OutCubic } }

            Text {
                id: back_label
                anchors.centerIn: parent
                text: "\u2039  " + qsTrId(AppStrings.scryfall_panel_back)
                color: Theme.accent
                font.family: Theme.font_family
                font.pixelSize: 32
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1.5
            }
            MouseArea {
                id: back_tap
                anchors.fill: parent
                onClicked: panel.back()
            }
        }

        RoundedBox {
            id: error_content
            visible: panel.error_visible
            width: parent.width
            height: error_column.implicitHeight + 44
            radius: 20
            color: Theme.cards_error_box
            border_color: Theme.cards_error
            border_width: 2

            Column {
                id: error_column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 24
                spacing: 6

                Text {
                    id: error_title
                    width: parent.width
                    textFormat: Text.PlainText
                    text: panel.error_title
                    color: Theme.cards_error
                    font.family: Theme.font_family
                    font.pixelSize: 34
                    wrapMode: Text.Wrap
                }
                Text {
                    id: error_details
                    width: parent.width
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: panel.error_details
                    color: Theme.text
                    font.family: Theme.font_family
                    font.pixelSize: 28
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    // The results.
    GridView {
        id: card_grid_scroller
        visible: panel.results_visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: panel.margin - 10
        anchors.rightMargin: panel.margin - 10
        anchors.topMargin: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        readonly property int columns: Math.max(2, Math.floor(width / panel.min_tile_width))
        cellWidth: width / columns
        cellHeight: Math.round((cellWidth - 20) * panel.card_aspect + 20)
        // One row made ahead, so a row scrolling in is already there.
        cacheBuffer: cellHeight
        model: panel.cards_on_grid
        delegate: ScryfallCardGridElementView {
            width: card_grid_scroller.cellWidth
            height: card_grid_scroller.cellHeight
        }
    }

    // The single-card view.
    Flickable {
        id: card_content
        visible: panel.card_visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: panel.margin
        anchors.topMargin: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: card_column.implicitHeight + 40

        // Wide pages put the picture beside the text; narrow ones above it.
        readonly property bool wide: width >= 1200

        Column {
            id: card_column
            width: card_content.width
            spacing: 22

            Text {
                id: card_name_label
                width: parent.width
                textFormat: Text.PlainText
                text: panel.card_name
                color: Theme.text
                font.family: Theme.font_family
                font.pixelSize: 48
                wrapMode: Text.Wrap
            }
            Flow {
                width: parent.width
                spacing: 36

                Item {
                    id: picture_box
                    width: card_content.wide ? 520 : card_column.width
                    height: card_image.height
                    visible: card_image.has_image

                    CardImage {
                        id: card_image
                        width: card_content.wide ? 520 : Math.min(card_column.width * 0.6, 440)
                        height: width * panel.card_aspect
                        anchors.horizontalCenter: parent.horizontalCenter
                        image: panel.card_image
                    }
                }
                // The card's picture did not come: its outline with the broken-picture mark.
                Item {
                    id: broken_picture_box
                    objectName: "broken_picture_box"
                    width: picture_box.width
                    height: card_image.height
                    visible: panel.card_picture_failed && !card_image.has_image
                    RoundedBox {
                        width: card_image.width
                        height: card_image.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        radius: 18
                        color: "transparent"
                        border_color: Theme.cards_tile_border
                        border_width: 3
                        BrokenPicture {
                            width: parent.width * 0.34
                            anchors.centerIn: parent
                        }
                    }
                }
                Text {
                    id: card_text_label
                    width: card_content.wide && (picture_box.visible || broken_picture_box.visible)
                           ? parent.width - picture_box.width - parent.spacing
                           : parent.width
                    textFormat: Text.RichText
                    text: panel.card_text
                    color: Theme.text
                    font.family: Theme.font_family
                    font.pixelSize: 28
                    wrapMode: Text.Wrap
                    lineHeight: 1.1
                }
            }
        }
    }

    LoadingAnimation {
        id: loading_animation
        visible: panel.loading
        width: 110
        height: 110
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.y + header.height + 120
    }
}
