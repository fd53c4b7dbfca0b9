list(APPEND TABLESIDE_SOURCES
    src/controls/frame_ticker.h src/controls/frame_ticker.cpp
    src/controls/meta_call.h src/controls/meta_call.cpp
    src/controls/generic_popup.h src/controls/generic_popup.cpp
    src/controls/scene_switcher.h src/controls/scene_switcher.cpp
)
list(APPEND TABLESIDE_QML
    src/controls/PopupLayout.qml
    src/controls/PopupButton.qml
    src/controls/GenericPopupView.qml
    src/controls/SceneTransitionPromptView.qml
)
