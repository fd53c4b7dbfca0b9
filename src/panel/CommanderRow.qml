import QtQuick
import Tableside

// One commander row: owner's colour bar and name, the damage taken, − and + buttons. Shows
// its row object (CommanderComponent) and forwards the buttons to it.
Item {
    id: root
    required property CommanderComponent row
    // Set by the list so that all rows fit: the height of the value line and of the name
    // line of the stacked layout.
    property real line_height: 76
    property real name_height: 36
    // The parts, for the tests.
    property alias bar_item: bar
    property alias name_item: inline_name
    property alias minus_item: minus
    property alias plus_item: plus
    // Where the − and + boxes are drawn: a layer under every row of the list, at the list's
    // origin. Drawn there, the boxes of all rows merge into a few draw calls, and so do the
    // texts over them; drawn in each row, each box would part the texts' draw calls, and each
    // text the boxes'. Without a layer each button draws its own box.
    property Item box_layer: null

    implicitHeight: (stacked_margin.visible ? stacked_margin.height : 0) + line.height

    // Screen readers: the damage as a value, − and + as its actions.
    readonly property int value: row.shown_damage
    Accessible.role: Accessible.SpinBox
    Accessible.name: qsTrId(AppStrings.a11y_commander_damage_from).replace("{damage}", row.shown_damage).replace("{name}", row.opponent_name)
    Accessible.onIncreaseAction: row.click_plus()
    Accessible.onDecreaseAction: row.click_minus()
    // From the keyboard, + and − (and the arrows) on a row step its damage, as on the panel
    // they step the life.
    Keys.onPressed: (event) => {
        if ([Qt.Key_Plus, Qt.Key_Equal, Qt.Key_Up, Qt.Key_Right].indexOf(event.key) >= 0)
            row.click_plus()
        else if ([Qt.Key_Minus, Qt.Key_Underscore, Qt.Key_Down, Qt.Key_Left].indexOf(event.key) >= 0)
            row.click_minus()
        else
            return
        event.accepted = true
    }

    Item {
        id: stacked_margin
        visible: root.row.stacked
        width: parent.width
        height: root.name_height
        Text {
            id: stacked_label
            anchors.left: parent.left
            anchors.leftMargin: 22
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            font.family: Theme.font_family
            font.weight: Font.Medium
            font.pixelSize: Math.min(26, root.name_height * 0.75)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.row.opponent_color
            text: root.row.opponent_name
        }
    }

    Item {
        id: line
        y: stacked_margin.visible ? stacked_margin.height : 0
        width: parent.width
        height: root.line_height

        RoundedBox {
            id: bar
            // In line, the bar stands just before the name, which stands just before the
            // buttons: on a wide row they stay one group, not two ends with a gap between.
            x: root.row.stacked ? 0 : Math.max(0, inline_name.x + inline_name.width - inline_name.contentWidth - 16 - width)
            width: 6
            radius: 3
            height: parent.height - 16
            anchors.verticalCenter: parent.verticalCenter
            color: root.row.opponent_color
        }
        Text {
            id: inline_name
            anchors.left: parent.left
            anchors.leftMargin: 22
            anchors.right: minus.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            // Stacked, the name keeps its place so the values of all rows line up.
            opacity: root.row.stacked ? 0 : 1
            font.family: Theme.font_family
            font.weight: Font.Medium
            font.pixelSize: 28
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.row.opponent_color
            text: root.row.opponent_name
        }
        StepButton {
            id: minus
            draws_box: !root.box_layer
            glyph: "-"
            tint: root.row.opponent_color
            anchors.right: value.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(64, root.line_height - 8)
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId(AppStrings.a11y_less_damage).replace("{name}", root.row.opponent_name)
            Accessible.onPressAction: root.row.click_minus()
            onPressed_down: root.row.press_minus()
            onReleased: root.row.release()
            onClicked: root.row.click_minus()
        }
        Text {
            id: value
            width: 84
            anchors.right: plus.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.font_family
            font.weight: Font.Medium
            font.pixelSize: Math.min(48, root.line_height * 0.65)
            textFormat: Text.PlainText
            color: root.row.value_color
            text: root.row.shown_damage
        }
        StepButton {
            id: plus
            draws_box: !root.box_layer
            glyph: "+"
            tint: root.row.opponent_color
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(64, root.line_height - 8)
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId(AppStrings.a11y_more_damage).replace("{name}", root.row.opponent_name)
            Accessible.onPressAction: root.row.click_plus()
            onPressed_down: root.row.press_plus()
            onReleased: root.row.release()
            onClicked: root.row.click_plus()
        }
    }
    // The − and + boxes in the box layer, where the row stands in it.
    component LayerBox: RoundedBox {
        required property StepButton button
        parent: root.box_layer
        x: root.x + line.x + button.x
        y: root.y + line.y + button.y
        width: button.width
        height: button.height
        radius: button.box_radius
        color: button.box_color
        border_width: button.box_border_width
        border_color: button.box_border_color
    }
    LayerBox { button: minus }
    LayerBox { button: plus }
}
