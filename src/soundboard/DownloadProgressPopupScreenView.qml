import QtQuick
import QtQuick.Controls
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

        TextField {
            id: url_field
            width: parent.width
            height: 92
            text: screen.sound_url
            placeholderText: qsTrId(AppStrings.add_sound_popup_input_url_placeholder)
            placeholderTextColor: Theme.text_dim
            color: Theme.text
            font.family: Theme.font_family
            font.pixelSize: 30
            leftPadding: 24
            rightPadding: 24
            verticalAlignment: TextInput.AlignVCenter
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            selectByMouse: true
            background: RoundedBox {
                radius: 22
                color: Theme.sound_field
                border_color: url_field.activeFocus ? Theme.accent : Theme.sound_field_border
                border_width: 3
            }
            onTextEdited: screen.sound_url = text
            onAccepted: screen.sound_url = text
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
