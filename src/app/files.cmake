list(APPEND TABLESIDE_SOURCES
    src/app/app_setup.h src/app/app_setup.cpp
    src/app/game_launcher.h src/app/game_launcher.cpp
    src/app/autoplay.h src/app/autoplay.cpp
    src/app/single_instance.h src/app/single_instance.cpp
)
list(APPEND TABLESIDE_QML
    src/app/Main.qml
    src/app/AppCanvas.qml
    src/app/RootScreen.qml
    src/app/StorageBanner.qml
)
