import QtQuick
import Tableside

// One counter row of the counters panel: icon and name, the value, − and + buttons. Shows its
// row object (CounterComponent) and forwards the buttons to it.
Item {
    id: root
    required property CounterComponent row
    property color tint: Theme.panel_white
    property real line_height: 72
    property alias minus_item: minus
    property alias plus_item: plus

    implicitHeight: line_height

    readonly property int value: row.shown_value
    Accessible.role: Accessible.SpinBox
    Accessible.name: row.spoken_label + " " + row.shown_value
    Accessible.onIncreaseAction: row.click_plus()
    Accessible.onDecreaseAction: row.click_minus()
    // From the keyboard, + and − (and the arrows) on a row step its counter.
    Keys.onPressed: (event) => {
        if ([Qt.Key_Plus, Qt.Key_Equal, Qt.Key_Up, Qt.Key_Right].indexOf(event.key) >= 0)
            row.click_plus()
        else if ([Qt.Key_Minus, Qt.Key_Underscore, Qt.Key_Down, Qt.Key_Left].indexOf(event.key) >= 0)
            row.click_minus()
        else
            return
        event.accepted = true
    }

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(40, root.line_height * 0.55)
        height: width
        source: root.row.icon
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
        smooth: true
    }
    Text {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: minus.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.font_family
        font.weight: Font.Medium
        height: root.line_height
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Math.min(28, root.line_height * 0.4)
        // A long label in a narrow seat takes two lines before it shrinks.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        font.letterSpacing: 1
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.tint
        text: root.row.label
    }
    StepButton {
        id: minus
        glyph: "-"
        tint: root.tint
        anchors.right: value_label.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(64, root.line_height - 8)
        // Narrow seats keep the label's room: the buttons narrow down to a thumb's width.
        width: Math.min(72, height * 1.15, Math.max(48, root.width * 0.14))
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(AppStrings.a11y_less_counter).replace("{counter}", root.row.spoken_label)
        Accessible.onPressAction: root.row.click_minus()
        onPressed_down: root.row.press_minus()
        onReleased: root.row.release()
        onClicked: root.row.click_minus()
    }
    Text {
        id: value_label
        width: Math.min(84, root.width * 0.16)
        anchors.right: plus.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.font_family
        font.weight: Font.Medium
        font.pixelSize: Math.min(46, root.line_height * 0.62)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        textFormat: Text.PlainText
        color: root.row.value_color
        text: root.row.shown_value
    }
    StepButton {
        id: plus
        glyph: "+"
        tint: root.tint
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: minus.height
        width: minus.width
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(AppStrings.a11y_more_counter).replace("{counter}", root.row.spoken_label)
        Accessible.onPressAction: root.row.click_plus()
        onPressed_down: root.row.press_plus()
        onReleased: root.row.release()
        onClicked: root.row.click_plus()
    }
}
