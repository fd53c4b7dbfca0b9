list(APPEND TABLESIDE_SOURCES
    src/table/game_hub.h src/table/game_hub.cpp
    src/table/player_game_components_grid.h src/table/player_game_components_grid.cpp
    src/table/player_order_popup.h src/table/player_order_popup.cpp
    src/table/game_scene.h src/table/game_scene.cpp
)
list(APPEND TABLESIDE_QML
    src/table/GameSceneView.qml
    src/table/GameMenuSheet.qml
    src/table/PlayerOrderPopupView.qml
    src/table/PlayerRollView.qml
)
