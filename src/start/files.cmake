# Start screen (main menu)
list(APPEND TABLESIDE_SOURCES
    src/start/main_menu.h src/start/main_menu.cpp
)
list(APPEND TABLESIDE_QML
    src/start/MainMenuView.qml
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
