list(APPEND TABLESIDE_SOURCES
    src/panel/hold_repeat.h
    src/panel/player_component.h src/panel/player_component.cpp
    src/panel/player_game_component.h src/panel/player_game_component.cpp
    src/panel/life_counter.h src/panel/life_counter.cpp
    src/panel/commander_section.h src/panel/commander_section.cpp
    src/panel/panel_fitting.h src/panel/panel_fitting.cpp
    src/panel/commander_component.h src/panel/commander_component.cpp
    src/panel/counter_component.h src/panel/counter_component.cpp
    src/panel/counters_section.h src/panel/counters_section.cpp
    src/panel/life_history.h src/panel/life_history.cpp
    src/panel/life_history_lines.h src/panel/life_history_lines.cpp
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
    src/panel/CountersPanel.qml
    src/panel/CounterRow.qml
    src/panel/CounterBadges.qml
)
list(APPEND TABLESIDE_SHADERS
    src/panel/seat_glow.vert
    src/panel/seat_glow.frag
)
# Icons of the counters and designations, at qrc:/Tableside/assets/icons/.
list(APPEND TABLESIDE_RESOURCES
    assets/icons/counter_poison.svg assets/icons/counter_energy.svg assets/icons/counter_experience.svg
    assets/icons/counter_rad.svg assets/icons/counter_tax.svg assets/icons/counter_custom.svg
    assets/icons/counter_monarch.svg assets/icons/counter_initiative.svg
    assets/icons/counter_day.svg assets/icons/counter_night.svg
)
