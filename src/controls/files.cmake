list(APPEND TABLESIDE_SOURCES
    src/controls/frame_ticker.h src/controls/frame_ticker.cpp
    src/controls/meta_call.h src/controls/meta_call.cpp
    src/controls/generic_popup.h src/controls/generic_popup.cpp
    src/controls/scene_switcher.h src/controls/scene_switcher.cpp
)
set_source_files_properties(src/controls/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND TABLESIDE_QML
    src/controls/Theme.qml
    src/controls/PopupLayout.qml
    src/controls/PopupFace.qml
    src/controls/PopupButton.qml
    src/controls/GenericPopupView.qml
    src/controls/SceneTransitionPromptView.qml
)
