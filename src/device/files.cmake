# On-screen keyboard avoidance and keyboard-aware fields
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)


# Device environment, window fitting and safe area
list(APPEND TABLESIDE_SOURCES
    src/device/application_environment.h src/device/application_environment.cpp
    src/device/safe_area_container.h src/device/safe_area_container.cpp
    src/device/screen_awake.h src/device/screen_awake.cpp
    src/device/quit_signals.h src/device/quit_signals.cpp
)
list(APPEND TABLESIDE_QML
)
