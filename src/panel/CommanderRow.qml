import QtQuick
import Tableside

// One commander row: owner's colour bar and name, the damage taken, − and + buttons.
CommanderComponent {
    id: row
    grace_period: 1500
    color_bar: bar
    opponent_name: inline_name
    stacked_name_margin: stacked_margin
    stacked_name: stacked_label
    value_label: value
    minus_button: minus
    plus_button: plus

    width: parent ? parent.width : 400
    implicitHeight: (stacked_margin.visible ? stacked_margin.height : 0) + line.height

    Item {
        id: stacked_margin
        visible: false
        width: parent.width
        height: 36
        Text {
            id: stacked_label
            anchors.left: parent.left
            anchors.leftMargin: 22
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            font.family: "Oswald"
            font.weight: Font.Medium
            font.pixelSize: 26
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            text: "?"
        }
    }

    Item {
        id: line
        y: stacked_margin.visible ? stacked_margin.height : 0
        width: parent.width
        height: 76

        Rectangle {
            id: bar
            width: 6
            radius: 3
            height: parent.height - 16
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
        }
        Text {
            id: inline_name
            anchors.left: bar.right
            anchors.leftMargin: 16
            anchors.right: minus.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Oswald"
            font.weight: Font.Medium
            font.pixelSize: 28
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            text: "?"
        }
        StepButton {
            id: minus
            glyph: "-"
            tint: row.opponent_color
            anchors.right: value.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            onPressed_down: row._on_minus_pressed()
            onReleased: row._on_button_released()
            onClicked: row._on_minus_clicked()
        }
        Text {
            id: value
            width: 84
            anchors.right: plus.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.family: "Oswald"
            font.weight: Font.Medium
            font.pixelSize: 48
            textFormat: Text.PlainText
            color: "white"
            text: "0"
        }
        StepButton {
            id: plus
            glyph: "+"
            tint: row.opponent_color
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onPressed_down: row._on_plus_pressed()
            onReleased: row._on_button_released()
            onClicked: row._on_plus_clicked()
        }
    }
}
