pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The setup screen: the rows in seat order (drag a handle to change seats), the seating
// layout, back and start; the popup offers the last game's table.
GameSetupScene {
    id: scene
    // Watches presses for the row drag only; screen readers see the controls in it.
    Accessible.ignored: true
    seat_picker: picker
    rows_container: rows_column
    scroll: scroll_area
    use_same_player_setup_popup: popup
    scroll_max: Math.max(0, scroll_area.contentHeight - scroll_area.height)

    // No background of its own: the window is cleared in the app's background colour, and a
    // full-screen fill would cost a whole screen of pixels every frame.
    // Tapping anywhere else takes the focus from the name fields, so the keyboard goes.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: (mouse) => { scene.forceActiveFocus(); mouse.accepted = false }
    }

    Item {
        id: header
        // Lined up with the rows below it, also on a wide window.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Math.max(32, (parent.width - 1040) / 2)
        anchors.rightMargin: anchors.leftMargin
        anchors.top: parent.top
        height: 150

        // The same back button and title as the history screen's.
        TintedButtonView {
            id: back_button
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            accent_color: Theme.accent
            icon.source: "qrc:/Tableside/assets/icons/back.svg"
            icon.color: Theme.accent
            Accessible.name: qsTrId(AppStrings.ui_back)
            onClicked: scene.back()
        }
        Text {
            anchors.centerIn: parent
            // Clear of the back button on both sides, so the title stays centred.
            width: Math.min(implicitWidth, parent.width - 2 * (back_button.width + 24))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A long title shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            elide: Text.ElideRight
            text: qsTrId(AppStrings.game_setup_title)
            color: Theme.text
            font.family: Theme.font_family
            font.pixelSize: 60
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 4
        }
    }

    Flickable {
        id: scroll_area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: footer.top
        clip: true
        contentWidth: width
        contentHeight: content.height
        interactive: !scene.dragging
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: if (!scene.dragging) scene.scroll_position = contentY

        // Rows no wider than a tablet's on a wide desktop window, centred.
        Column {
            id: content
            width: Math.min(scroll_area.width - 64, 1040)
            x: (scroll_area.width - width) / 2
            spacing: 36
            topPadding: 8
            bottomPadding: 40

            Column {
                id: rows_column
                width: parent.width
                spacing: scene.row_spacing
                Repeater {
                    model: scene.rows
                    delegate: PlayerSetupRowView {
                        pixel_scale: scene.pixel_scale
                        onMove_requested: (step) => scene.move_row(row, step)
                    }
                }
            }
            // Set like the start screen's section headings.
            Text {
                id: seating_heading
                width: parent.width
                text: qsTrId(AppStrings.game_setup_seating)
                color: Theme.setup_section
                font.family: Theme.font_family
                font.pixelSize: 30
                font.letterSpacing: 2
                font.capitalization: Font.AllUppercase
            }
            SeatLayoutPickerView {
                id: picker
                width: parent.width
                pixel_scale: scene.pixel_scale
                // Tiles shaped like the device, so a landscape table does not float in a tall
                // tile; a portrait tile gives up some height so that the choice fits on screen
                // below the rows instead of hiding under the start button.
                readonly property bool portrait: Window.height >= Window.width
                readonly property real room: scroll_area.height - rows_column.height - seating_heading.height
                                             - 2 * content.spacing - content.topPadding - content.bottomPadding
                readonly property real tile_height: portrait ? Math.max(240, Math.min(440, room)) : 240
                choice_size: Qt.size(portrait ? tile_height * 300 / 440 : 300, tile_height)
            }
        }
    }
    // While a row is dragged the screen scrolls the rows itself.
    Binding {
        target: scroll_area
        property: "contentY"
        value: scene.scroll_position
        when: scene.dragging
        restoreMode: Binding.RestoreNone
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 160

        PopupButton {
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 560)
            primary: true
            text: qsTrId(AppStrings.ui_start)
            onClicked: scene.start()
        }
    }

    GenericPopupView {
        id: popup
        anchors.fill: parent
        z: 100
        visible: scene.previous_setup_offered
        title_text: AppStrings.use_previous_settings_popup_title
        copy_text: AppStrings.use_previous_settings_popup_copy
        cancel_button_text: AppStrings.ui_no
        confirm_button_text: AppStrings.ui_yes
        onCancel_button_pressed: scene.cancel_previous_setup()
        onConfirm_button_pressed: scene.confirm_previous_setup()
    }
}
