list(APPEND TABLESIDE_SOURCES
    src/soundboard/soundboard_sound_data.h src/soundboard/soundboard_sound_data.cpp
    src/soundboard/soundboard_manager.h src/soundboard/soundboard_manager.cpp
    src/soundboard/sound_player.h src/soundboard/sound_player.cpp
    src/soundboard/soundboard_sound.h src/soundboard/soundboard_sound.cpp
    src/soundboard/soundboard_panel.h src/soundboard/soundboard_panel.cpp
    src/soundboard/add_sound_popup.h src/soundboard/add_sound_popup.cpp
)
list(APPEND TABLESIDE_QML
    src/soundboard/SoundboardPanelView.qml
    src/soundboard/SoundboardSoundView.qml
    src/soundboard/AddSoundPopupView.qml
    src/soundboard/ChooseSoundPopupScreenView.qml
    src/soundboard/DownloadProgressPopupScreenView.qml
    src/soundboard/SoundSettingsPopupScreenView.qml
    src/soundboard/SoundSourceButton.qml
)
# The soundboard's icons: qrc:/Tableside/assets/icons/NAME.svg
list(APPEND TABLESIDE_RESOURCES
    assets/icons/plus.svg assets/icons/device.svg assets/icons/web.svg
    assets/icons/play.svg assets/icons/pause.svg
)
