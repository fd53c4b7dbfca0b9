import QtQuick
import QtQuick.Shapes
import Tableside

// One player's roll: the name, the number and a soft glow behind it, in the player's colour.
Item {
    id: root
    required property PlayerRollComponent entry

    Column {
        id: column
        width: parent.width
        spacing: 2

        Text {
            width: parent.width
            text: root.entry.shown_name
            // A name is shown as typed, never as markup.
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.family: Theme.font_family
            font.pixelSize: 26
            color: root.entry.shown_color
        }
        Item {
            width: parent.width
            height: 96

            Shape {
                id: glow
                anchors.centerIn: parent
                width: 110
                height: 110
                ShapePath {
                    strokeWidth: -1
                    fillGradient: RadialGradient {
                        centerX: 55; centerY: 55; centerRadius: 55
                        focalX: 55; focalY: 55
                        GradientStop { position: 0.0; color: Qt.rgba(root.entry.shown_color.r, root.entry.shown_color.g, root.entry.shown_color.b, 0.45) }
                        GradientStop { position: 1.0; color: Qt.rgba(root.entry.shown_color.r, root.entry.shown_color.g, root.entry.shown_color.b, 0.0) }
                    }
                    PathAngleArc { centerX: 55; centerY: 55; radiusX: 55; radiusY: 55; startAngle: 0; sweepAngle: 360 }
                }
            }
            Text {
                anchors.centerIn: parent
                text: root.entry.shown_roll
                textFormat: Text.PlainText
                font.family: Theme.font_family
                font.pixelSize: 60
                color: root.entry.shown_color
            }
        }
    }
}
