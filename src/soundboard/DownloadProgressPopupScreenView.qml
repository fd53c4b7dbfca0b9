import QtQuick
import Tableside

// The URL of a sound file, its download with progress, and why a download failed.
DownloadProgressPopupScreen {
    id: screen
    implicitHeight: column.implicitHeight
    property alias url_field: url_field
    property alias download_button: download_button
    property alias cancel_button: cancel_button

    Column {
        id: column
        width: parent.width
        spacing: 24

        // A field that keeps itself above the on-screen keyboard.
        Item {
            width: parent.width
            height: 92
            RoundedBox {
                anchors.fill: parent
                radius: 22
                color: Theme.sound_field
                border_color: url_field.editor_has_focus ? Theme.accent : Theme.sound_field_border
                border_width: 3
            }
            InputLabelView {
                id: url_field
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                text: screen.sound_url
                placeholder_text: qsTrId(AppStrings.add_sound_popup_input_url_placeholder)
                placeholder_color: Theme.text_dim
                text_color: Theme.text
                font.pixelSize: 30
                onText_edited: (text) => { screen.sound_url = text }
                onAccepted: screen.sound_url = url_field.text
            }
        }

        Text {
            id: progress_copy
            width: parent.width
            visible: screen.progress_visible
            text: screen.progress_text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.font_family
            font.pixelSize: 30
            color: screen.is_error ? Theme.sound_error : Theme.popup_copy
        }

        Item {
            id: progress_bar
            width: parent.width
            height: 14
            visible: screen.progress_bar_visible
            RoundedBox {
                anchors.fill: parent
                radius: height / 2
                color: Theme.sound_progress_track
            }
            RoundedBox {
                width: Math.max(height, parent.width * Math.min(1, Math.max(0, screen.progress)))
                height: parent.height
                radius: height / 2
                color: Theme.accent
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
                id: download_button
                width: (column.width - 24) / 2
                primary: true
                text: qsTrId(AppStrings.ui_download)
                enabled: screen.download_enabled
                opacity: screen.download_opacity
                onClicked: screen.download_pressed()
            }
        }
    }
}
