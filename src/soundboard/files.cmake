list(APPEND TABLESIDE_SOURCES
    src/soundboard/soundboard_sound_data.h src/soundboard/soundboard_sound_data.cpp
    src/soundboard/soundboard_manager.h src/soundboard/soundboard_manager.cpp
    src/soundboard/sound_player.h src/soundboard/sound_player.cpp
)
list(APPEND TABLESIDE_QML
)
