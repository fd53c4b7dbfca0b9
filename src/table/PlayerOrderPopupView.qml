import QtQuick
import Tableside

// Who begins: the announcement and every player's roll in seat order, in balanced rows, each
// row centred.
PlayerOrderPopup {
    id: popup
    visible: false
    title_text: "player_order_popup.title"
    confirm_button_text: "ui.confirm"
    show_confirm_button_only: true
    panel: layout.panel_item
    panel_shadow: layout.shadow_item

    PopupLayout {
        id: layout
        popup: popup
        panel_max_width: 700

        // Not `pragma ComponentBehavior: Bound`: Qt 6.4's Loader (in PopupFace) refuses to
        // instantiate a bound component, so this one reads the popup's id from its context.
        // qmllint disable unqualified
        extra_component: Component {
            Item {
                id: rolls
                readonly property real entry_width: 150
                readonly property real spacing: 12
                readonly property real entry_height: 132
                readonly property var row_sizes: popup.roll_count >= 0
                    ? popup.row_sizes(Math.max(1, Math.floor((parent.width + spacing) / (entry_width + spacing)))) : []
                width: parent.width
                height: row_sizes.length * (entry_height + spacing) - (row_sizes.length > 0 ? spacing : 0)

                Repeater {
                    model: popup.player_rolls
                    PlayerRollView {
                        required property PlayerRollComponent modelData
                        required property int index
                        entry: modelData
                        width: rolls.entry_width
                        height: rolls.entry_height
                        // Row and column of this entry in the balanced rows.
                        readonly property var place: {
                            let first = 0
                            for (let r = 0; r < rolls.row_sizes.length; ++r) {
                                if (index < first + rolls.row_sizes[r])
                                    return { row: r, column: index - first, count: rolls.row_sizes[r] }
                                first += rolls.row_sizes[r]
                            }
                            return { row: 0, column: 0, count: 1 }
                        }
                        x: (rolls.width - place.count * rolls.entry_width - (place.count - 1) * rolls.spacing) / 2
                           + place.column * (rolls.entry_width + rolls.spacing)
                        y: place.row * (rolls.entry_height + rolls.spacing)
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
