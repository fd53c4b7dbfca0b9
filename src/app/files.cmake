list(APPEND TABLESIDE_SOURCES
    src/app/app_setup.h src/app/app_setup.cpp
)
list(APPEND TABLESIDE_QML
    src/app/Main.qml
    src/app/AppCanvas.qml
    src/app/RootScreen.qml
)
