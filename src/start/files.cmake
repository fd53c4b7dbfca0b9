# Start screen (main menu)
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)


# Game setup screen and player setup rows
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)
