import QtQuick
import Tableside

// The add-sound popup: a dimmed backdrop and a rounded panel with the title and the screen
// the popup is on (source, download, or name and volume).
AddSoundPopup {
    id: popup
    visible: false
    source_choice_screen: choose_screen
    download_progress_screen: download_screen
    settings_screen: settings
    property alias choose_view: choose_screen
    property alias download_view: download_screen
    property alias settings_view: settings
    property alias cancel_button: choice_cancel_button
    property alias face: box

    Rectangle {
        anchors.fill: parent
        color: Theme.popup_backdrop
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    // Modal: Tab stays inside while it is up.
    TabFence {
        active: popup.visible
    }

    RoundedBox {
        id: box
        anchors.centerIn: parent
        width: Math.min(popup.width - 64, 700)
        height: content.implicitHeight + 80
        // A short page (the game menu on a wide window) takes the whole box, made smaller, so
        // no button is cut off at its edge.
        scale: Math.min(1, (popup.height - 24) / height)
        radius: 30
        color: Theme.popup_fill
        border_color: Theme.popup_border
        border_width: 2
        shadow_color: Theme.popup_shadow
        shadow_size: 40

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 40
            spacing: 30

            Text {
                width: parent.width
                text: popup.screen_title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.font_family
                font.pixelSize: 46
                font.letterSpacing: 1
                color: Theme.text
            }
            ChooseSoundPopupScreenView {
                id: choose_screen
                own_picker: device_picker
                width: parent.width
                height: visible ? implicitHeight : 0
                visible: popup.current_screen === AddSoundPopup.SourceChoice
            }
            PopupButton {
                id: choice_cancel_button
                anchors.horizontalCenter: parent.horizontalCenter
                visible: popup.current_screen !== AddSoundPopup.Download
                         && popup.current_screen !== AddSoundPopup.Settings
                text: qsTrId(AppStrings.ui_cancel)
                onClicked: popup.cancel_button_pressed()
            }
            DownloadProgressPopupScreenView {
                id: download_screen
                width: parent.width
                height: visible ? implicitHeight : 0
                visible: popup.current_screen === AddSoundPopup.Download
            }
            SoundSettingsPopupScreenView {
                id: settings
                width: parent.width
                height: visible ? implicitHeight : 0
                visible: popup.current_screen === AddSoundPopup.Settings
            }
        }
    }

    // Over the whole popup, sized for the interface.
    DeviceFilePicker {
        id: device_picker
        nameFilters: ["Sound files (*.mp3 *.ogg)"]
    }
    onVisibleChanged: if (!visible) device_picker.visible = false

    // Only while shown: the keyboard focus may still lie in the closed popup (its link field,
    // its cancel button), and a hidden popup must let Escape through to the menu under it.
    Keys.onEscapePressed: (event) => {
        event.accepted = popup.visible
        if (popup.visible)
            popup.cancel_button_pressed()
    }
}
