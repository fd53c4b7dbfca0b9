# Start screen (main menu)
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)


# Game setup screen and player setup rows
list(APPEND TABLESIDE_SOURCES
    src/start/game_setup_scene.h src/start/game_setup_scene.cpp
    src/start/player_setup_row.h src/start/player_setup_row.cpp
    src/start/drag_handle.h src/start/drag_handle.cpp
)
list(APPEND TABLESIDE_QML
    src/start/GameSetupSceneView.qml
    src/start/PlayerSetupRowView.qml
    src/start/SetupColorDot.qml
)
