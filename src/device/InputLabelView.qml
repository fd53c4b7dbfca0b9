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
    signal accepted()

    implicitWidth: 300
    implicitHeight: 80

    TextField {
        id: editor
        anchors.fill: parent
        focus: true
        background: null
        padding: 0
        leftPadding: 4
        rightPadding: 4
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.font_family
        selectByMouse: true
        inputMethodHints: root.uppercase_input ? (Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText) : Qt.ImhNone
        cursorDelegate: Rectangle {
            width: 3
            color: root.caret_color
            visible: editor.cursorVisible
        }
        onTextEdited: root.edited(text, cursorPosition)
        onAccepted: root.accepted()
    }

    onReplace_text: (text, cursor_position) => {
        editor.text = text
        editor.cursorPosition = cursor_position
    }
    Component.onCompleted: editor.text = root.text
}
