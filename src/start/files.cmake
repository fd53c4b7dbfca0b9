# Start screen (main menu)
list(APPEND TABLESIDE_SOURCES
    src/start/main_menu.h src/start/main_menu.cpp
)
list(APPEND TABLESIDE_QML
    src/start/MainMenuView.qml
)


# Game setup screen and player setup rows
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)
