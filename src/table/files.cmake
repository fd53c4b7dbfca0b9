list(APPEND TABLESIDE_SOURCES
    src/table/game_hub.h src/table/game_hub.cpp
    src/table/player_game_components_grid.h src/table/player_game_components_grid.cpp
    src/table/player_order_popup.h src/table/player_order_popup.cpp
    src/table/game_scene.h src/table/game_scene.cpp
    src/table/game_menu_overlay.h src/table/game_menu_overlay.cpp
    src/table/dice_component.h src/table/dice_component.cpp
    src/table/dice_panel.h src/table/dice_panel.cpp
)
list(APPEND TABLESIDE_QML
    src/table/GameSceneView.qml
    src/table/SeatBackdrops.qml
    src/table/GameMenuOverlayView.qml
    src/table/GameMenuSheet.qml
    src/table/MenuLayoutPage.qml
    src/table/MenuDesignations.qml
    src/table/DicePanelView.qml
    src/table/DiceTileView.qml
    src/table/PlayerOrderPopupView.qml
    src/table/PlayerRollView.qml
)
