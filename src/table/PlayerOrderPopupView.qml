import QtQuick
import Tableside

// Who begins: the announcement and every player's roll in seat order.
PlayerOrderPopup {
    id: popup
    visible: false
    title_text: "player_order_popup.title"
    confirm_button_text: "ui.confirm"
    show_confirm_button_only: true
    panel: layout.panel_item
    panel_shadow: layout.shadow_item
    player_rolls: rolls

    PopupLayout {
        id: layout
        popup: popup
        panel_max_width: 700

        Flow {
            id: rolls
            width: Math.min(parent.width, Math.max(1, children.length) * (150 + spacing) - spacing)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
        }
    }
}
