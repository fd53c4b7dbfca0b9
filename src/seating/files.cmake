list(APPEND TABLESIDE_SOURCES
    src/seating/player_seats_container.h src/seating/player_seats_container.cpp
)


# Table preview
list(APPEND TABLESIDE_SOURCES
    src/seating/table_preview.h src/seating/table_preview.cpp
)
list(APPEND TABLESIDE_QML
    src/seating/TablePreviewView.qml
)


# Seat layout picker
list(APPEND TABLESIDE_SOURCES
    src/seating/seat_layout_picker.h src/seating/seat_layout_picker.cpp
)
list(APPEND TABLESIDE_QML
    src/seating/SeatLayoutPickerView.qml
)
