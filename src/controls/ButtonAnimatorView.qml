import QtQuick
import QtQuick.Templates as T
import Tableside

// An image button that shrinks while held and springs back at once on release (`animator`).
// Another control may forward its presses: animator.on_button_down() / on_button_up().
T.AbstractButton {
    id: control

    property ButtonAnimator animator: ButtonAnimator {}

    implicitWidth: 96
    implicitHeight: 96
    padding: 0
    // Reached by Tab, never by a tap; Space (the control's own), Enter and Return press it.
    focusPolicy: Qt.TabFocus
    scale: animator.scale
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // Owners name it (what it does, translated).
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    // The ring follows the button's outline; a subclass that draws corners says so.
    property real focus_ring_radius: Math.min(width, height) / 2
    property bool focus_ring_circle: false
    FocusRing {
        shown: control.visualFocus
        owner_radius: control.focus_ring_radius
        circle: control.focus_ring_circle
    }

    onPressed: animator.on_button_down()
    onReleased: animator.on_button_up()
    onCanceled: animator.on_button_up()

    contentItem: Image {
        source: control.icon.source
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(control.width * 2)
        sourceSize.height: Math.ceil(control.height * 2)
        smooth: true
    }
}
