import QtQuick
import QtQuick.Controls
import Tableside

// The new sound's name and volume; the preview plays while the volume is dragged.
SoundSettingsPopupScreen {
    id: screen
    implicitHeight: column.implicitHeight
    property alias name_field: name_field
    property alias volume_slider: sound_volume_slider
    property alias cancel_button: cancel_button
    property alias confirm_button: confirm_button

    Column {
        id: column
        width: parent.width
        spacing: 24

        Item {
            width: parent.width
            height: 92
            RoundedBox {
                anchors.fill: parent
                radius: 22
                color: Theme.sound_field
                border_color: name_field.editor_has_focus ? Theme.accent : Theme.sound_field_border
                border_width: 3
            }
            InputLabelView {
                id: name_field
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                text: screen.sound_name
                max_length: 40
                placeholder_text: qsTrId(AppStrings.add_sound_popup_sound_name_placeholder)
                placeholder_color: Theme.text_dim
                text_color: Theme.text
                font.pixelSize: 32
                onText_edited: (text) => { screen.sound_name = text }
            }
        }

        Item {
            width: parent.width
            height: 40
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId(AppStrings.add_sound_popup_sound_volume)
                font.family: Theme.font_family
                font.pixelSize: 30
                color: Theme.popup_copy
            }
            Text {
                id: sound_volume_label
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: screen.volume_text
                font.family: Theme.font_family
                font.pixelSize: 30
                color: Theme.text
            }
        }

        Slider {
            id: sound_volume_slider
            width: parent.width
            height: 70
            from: 0
            to: screen.volume_maximum
            stepSize: 0.01
            value: screen.volume
            onMoved: screen.volume_moved(value)
            onPressedChanged: if (!pressed) screen.volume_released()
            background: Item {
                x: sound_volume_slider.leftPadding
                y: sound_volume_slider.topPadding + sound_volume_slider.availableHeight / 2 - height / 2
                width: sound_volume_slider.availableWidth
                height: 14
                RoundedBox {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.sound_progress_track
                }
                RoundedBox {
                    width: Math.max(height, sound_volume_slider.visualPosition * parent.width)
                    height: parent.height
                    radius: height / 2
                    color: Theme.accent
                }
            }
            handle: RoundedBox {
                x: sound_volume_slider.leftPadding + sound_volume_slider.visualPosition
                   * (sound_volume_slider.availableWidth - width)
                y: sound_volume_slider.topPadding + sound_volume_slider.availableHeight / 2 - height / 2
                width: 52
                height: 52
                circle: true
                color: Theme.text
                border_color: Theme.accent
                border_width: 4
                shadow_color: Theme.popup_shadow
                shadow_size: sound_volume_slider.pressed ? 18 : 8
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            PopupButton {
                id: cancel_button
                width: (column.width - 24) / 2
                text: qsTrId(AppStrings.ui_cancel)
                onClicked: screen.cancel_pressed()
            }
            PopupButton {
                id: confirm_button
                width: (column.width - 24) / 2
                primary: true
                text: qsTrId(AppStrings.ui_save)
                onClicked: screen.confirm_pressed()
            }
        }
    }
}
