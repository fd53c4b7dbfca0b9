import QtQuick
import Tableside

// A popup with the common look. Owners set the texts and show or hide it.
GenericPopup {
    id: popup
    default property alias extra: layout.extra
    visible: false
    cancel_button_text: "ui.cancel"
    confirm_button_text: "ui.confirm"
    panel: layout.panel_item
    panel_shadow: layout.shadow_item

    PopupLayout {
        id: layout
        popup: popup
    }
}
