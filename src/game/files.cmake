list(APPEND TABLESIDE_SOURCES
    src/game/log_categories.h src/game/log_categories.cpp
    src/game/app_strings.h src/game/app_strings.cpp
    src/game/atomic_file.h src/game/atomic_file.cpp
    src/game/save_writer.h src/game/save_writer.cpp
    src/game/config.h src/game/config.cpp
    src/game/date_time_utilities.h src/game/date_time_utilities.cpp
    src/game/game.h src/game/game.cpp
    src/game/game_change.h
    src/game/game_data.h src/game/game_data.cpp
    src/game/json_reader.h src/game/json_reader.cpp
    src/game/utf8.h
    src/game/json_writer.h src/game/json_writer.cpp
    src/game/json_extras.h src/game/json_extras.cpp
    src/game/life_change_entry.h src/game/life_change_entry.cpp
    src/game/player_data.h src/game/player_data.cpp
    src/game/player_counters.h src/game/player_counters.cpp
    src/game/designations.h src/game/designations.cpp
    src/game/counter_texts.h src/game/counter_texts.cpp
    src/game/palette.h src/game/theme.h
)
