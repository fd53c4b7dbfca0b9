# History screen and its cards
list(APPEND TABLESIDE_SOURCES
    src/history/history_scene.h src/history/history_scene.cpp
    src/history/game_history_card.h src/history/game_history_card.cpp
    src/history/history_samples.h src/history/history_samples.cpp
)
list(APPEND TABLESIDE_QML
    src/history/HistorySceneView.qml
    src/history/GameHistoryCardView.qml
)
# Game-mode and trash icons, at qrc:/Tableside/assets/icons/.
list(APPEND TABLESIDE_RESOURCES
    assets/icons/mode_commander.svg
    assets/icons/mode_standard.svg
    assets/icons/trash.svg
    assets/icons/flip.svg
    assets/icons/close.svg
    assets/icons/back.svg
)
