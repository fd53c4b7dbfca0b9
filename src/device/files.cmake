# On-screen keyboard avoidance and keyboard-aware fields
list(APPEND TABLESIDE_SOURCES
    src/device/virtual_keyboard_controller.h src/device/virtual_keyboard_controller.cpp
    src/device/input_label.h src/device/input_label.cpp
)
list(APPEND TABLESIDE_QML
    src/device/InputLabelView.qml
    src/device/KeyboardPanel.qml
    src/device/DeviceFilePicker.qml
)
# The device file picker's icons
list(APPEND TABLESIDE_RESOURCES
    assets/icons/folder.svg assets/icons/folder_up.svg assets/icons/sound_file.svg
)


# Device environment, window fitting and safe area
list(APPEND TABLESIDE_SOURCES
    src/device/application_environment.h src/device/application_environment.cpp
    src/device/safe_area_container.h src/device/safe_area_container.cpp
    src/device/screen_awake.h src/device/screen_awake.cpp
    src/device/quit_signals.h src/device/quit_signals.cpp
    src/device/window_place.h src/device/window_place.cpp
)
list(APPEND TABLESIDE_QML
)
