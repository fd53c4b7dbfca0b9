list(APPEND TABLESIDE_SOURCES
    src/seating/player_seats_container.h src/seating/player_seats_container.cpp
)
