import QtQuick
import Tableside

// A prompt that leads to another screen on confirm.
SceneTransitionPrompt {
    id: popup
    visible: false
    title_text: "scene_transition_popup.title"
    copy_text: "scene_transition_popup.copy"
    cancel_button_text: "ui.cancel"
    confirm_button_text: "ui.confirm"
    panel: layout.panel_item
    panel_shadow: layout.shadow_item

    PopupLayout {
        id: layout
        popup: popup
    }
}
