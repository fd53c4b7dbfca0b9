import QtQuick
import QtQuick.Dialogs
import Tableside

// Where the new sound comes from: a file on the device or a download from the web.
ChooseSoundPopupScreen {
    id: screen
    implicitHeight: column.implicitHeight
    property alias device_button: device_button
    property alias web_button: web_button
    // The app's own picker where the platform has no file dialog (set by the popup, which it
    // covers); the platform's dialog elsewhere. Either answers open(), reject() and accepted.
    property DeviceFilePicker own_picker: null
    readonly property bool own_picker_used: own_picker !== null && ApplicationEnvironment.has_own_file_picker()
    readonly property QtObject file_dialog: own_picker_used ? own_picker : native_dialog

    Column {
        id: column
        width: parent.width
        spacing: 30
        Text {
            width: parent.width
            text: qsTrId(AppStrings.add_sound_popup_choose_source)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.font_family
            font.pixelSize: 32
            color: Theme.popup_copy
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            SoundSourceButton {
                id: device_button
                title_text: qsTrId(AppStrings.add_sound_popup_device_source)
                button_icon_texture: "qrc:/Tableside/assets/icons/device.svg"
                onPressed: {
                    if (screen.own_picker_used)
                        screen.own_picker.open()
                    else
                        native_dialog.open()
                }
            }
            SoundSourceButton {
                id: web_button
                title_text: qsTrId(AppStrings.add_sound_popup_web_source)
                button_icon_texture: "qrc:/Tableside/assets/icons/web.svg"
                onPressed: screen.web_source_pressed()
            }
        }
    }

    FileDialog {
        id: native_dialog
        fileMode: FileDialog.OpenFile
        // The window the page is on, also when the page was made before it was put there.
        parentWindow: screen.Window.window
        nameFilters: ["Sound files (*.mp3 *.ogg)"]
        currentFolder: ApplicationEnvironment.is_android()
            ? "file://" + ApplicationEnvironment.android_root_file_path() : ""
        onAccepted: screen.device_file_chosen(selectedFile)
    }
    Connections {
        target: screen.own_picker
        function onAccepted() {
            screen.device_file_chosen(screen.own_picker.selectedFile)
        }
    }
}
