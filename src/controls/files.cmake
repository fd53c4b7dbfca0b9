list(APPEND TABLESIDE_SOURCES
    src/controls/frame_ticker.h src/controls/frame_ticker.cpp
    src/controls/breath_clock.h src/controls/breath_clock.cpp
    src/controls/generic_popup.h src/controls/generic_popup.cpp
    src/controls/scene_switcher.h src/controls/scene_switcher.cpp
    src/controls/rounded_box.h src/controls/rounded_box.cpp
    src/controls/image_node.h
    src/controls/flat_fallback.h
    src/controls/bgra_copy.h src/controls/bgra_copy.cpp
    src/controls/tab_fence.h src/controls/tab_fence.cpp
    src/controls/layer_picture.h src/controls/layer_picture.cpp
)

# Menu tile, animated and tinted buttons
list(APPEND TABLESIDE_SOURCES
    src/controls/menu_tile.h src/controls/menu_tile.cpp
    src/controls/tinted_button.h src/controls/tinted_button.cpp
)
list(APPEND TABLESIDE_QML
    src/controls/MenuTileView.qml
    src/controls/TintedImage.qml
    src/controls/ButtonAnimatorView.qml
    src/controls/TintedButtonView.qml
)
list(APPEND TABLESIDE_SHADERS
    src/controls/tinted_image.frag
)
# Icons of the tiles and buttons: qrc:/Tableside/assets/icons/NAME.svg
list(APPEND TABLESIDE_RESOURCES
    assets/icons/players.svg assets/icons/commander.svg assets/icons/standard.svg
    assets/icons/order_manual.svg assets/icons/order_keep.svg assets/icons/order_random.svg
    assets/icons/star.svg assets/icons/history.svg assets/icons/start.svg
)
list(APPEND TABLESIDE_QML
    src/controls/PopupLayout.qml
    src/controls/PopupFace.qml
    src/controls/PopupButton.qml
    src/controls/GenericPopupView.qml
    src/controls/SceneTransitionPromptView.qml
    src/controls/FocusRing.qml
    src/controls/LayerPictureView.qml
)
list(APPEND TABLESIDE_SHADERS
    src/controls/rounded_box.vert
    src/controls/rounded_box.frag
)
