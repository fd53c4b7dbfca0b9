pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tableside

// The one-line text field of the app: an InputLabel around a frameless editor. Owners set
// text, uppercase_input, max_length, the placeholder and the looks.
InputLabel {
    id: root
    property alias placeholder_text: editor.placeholderText
    property alias placeholder_color: editor.placeholderTextColor
    property alias text_color: editor.color
    property color caret_color: Theme.text
    property alias font: editor.font
    property alias horizontal_alignment: editor.horizontalAlignment
    readonly property alias editor_has_focus: editor.activeFocus
    // What the field is for, said by screen readers (the placeholder when empty).
    property string accessible_name: ""
    signal accepted()

    implicitWidth: 300
    implicitHeight: 80
    // Only passes the focus on: screen readers see the editor, which carries the name.
    Accessible.ignored: true

    TextField {
        id: editor
        anchors.fill: parent
        focus: true
        background: null
        padding: 0
        leftPadding: 4
        // Room for the count while it shows, so the last letters never run under it.
        rightPadding: limit_count.visible ? limit_count.width + 12 : 4
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.font_family
        selectByMouse: true
        inputMethodHints: root.uppercase_input ? (Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText) : Qt.ImhNone
        cursorDelegate: Rectangle {
            width: 3
            color: root.caret_color
            visible: editor.cursorVisible
        }
        Accessible.name: root.accessible_name.length > 0 ? root.accessible_name : placeholderText
        onTextEdited: root.edited(text, cursorPosition)
        onAccepted: root.accepted()
        // Away from the field its text shows from the start, cut with an ellipsis at the end
        // (the editor alone would keep the caret's end in view).
        opacity: activeFocus || text.length === 0 ? 1 : 0
    }
    Text {
        id: resting
        anchors.fill: parent
        anchors.leftMargin: editor.leftPadding
        anchors.rightMargin: editor.rightPadding
        visible: editor.opacity === 0
        text: editor.text
        elide: Text.ElideRight
        horizontalAlignment: editor.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        font: editor.font
        color: editor.color
    }
    // At the length limit the field says so: the count, flashed when a letter is refused.
    Text {
        id: limit_count
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: root.at_limit && editor.activeFocus
        text: root.max_length + "/" + root.max_length
        font.family: Theme.font_family
        font.pixelSize: Math.max(14, Math.round(editor.font.pixelSize * 0.5))
        color: Theme.menu_danger
        SequentialAnimation on scale {
            id: refused_flash
            running: false
            NumberAnimation { to: 1.35; duration: 90; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1.0; duration: 220; easing.type: Easing.InOutQuad }
        }
    }
    onLimit_refused: refused_flash.restart()

    FocusRing {
        shown: editor.activeFocus
        owner_radius: 12
    }

    onReplace_text: (text, cursor_position) => {
        editor.text = text
        editor.cursorPosition = cursor_position
    }
    Component.onCompleted: editor.text = root.text
}
