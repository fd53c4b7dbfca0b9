list(APPEND TABLESIDE_SOURCES
    src/seating/player_seats_container.h src/seating/player_seats_container.cpp
)


# Table preview
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)


# Seat layout picker
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)
