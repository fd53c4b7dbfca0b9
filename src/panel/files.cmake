list(APPEND TABLESIDE_SOURCES
    src/panel/hold_repeat.h
    src/panel/player_component.h src/panel/player_component.cpp
    src/panel/player_game_component.h src/panel/player_game_component.cpp
    src/panel/life_counter.h src/panel/life_counter.cpp
    src/panel/commander_section.h src/panel/commander_section.cpp
    src/panel/panel_fitting.h src/panel/panel_fitting.cpp
    src/panel/commander_component.h src/panel/commander_component.cpp
    src/panel/life_history.h src/panel/life_history.cpp
    src/panel/player_status.h src/panel/player_status.cpp
    src/panel/seat_glow.h src/panel/seat_glow.cpp
    src/panel/digits_halo.h src/panel/digits_halo.cpp
    src/panel/backdrop_cell.h src/panel/backdrop_cell.cpp
    src/panel/press_zone.h src/panel/press_zone.cpp
)
list(APPEND TABLESIDE_QML
    src/panel/PlayerGameView.qml
    src/panel/PanelBackdrop.qml
    src/panel/CommanderRow.qml
    src/panel/HealthLabel.qml
    src/panel/HistoryButton.qml
    src/panel/StepButton.qml
    src/panel/CommanderGlyph.qml
)
list(APPEND TABLESIDE_SHADERS
    src/panel/seat_glow.vert
    src/panel/seat_glow.frag
)
