import QtQuick
import Tableside

// The look of every popup: a dimmed backdrop that keeps taps from the screen behind, a soft
// shadow and a rounded panel holding the title, the copy, any extra content and the buttons.
Item {
    id: layout
    required property GenericPopup popup
    default property alias extra: extra_holder.data
    property alias panel_item: panel
    property alias shadow_item: shadow
    property alias copy_label: copy
    property real panel_max_width: 640
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.popup_backdrop
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    // Fitted by the popup to the panel shrunk by 5 on each side; the softness spills past it.
    Item {
        id: shadow
        x: layout.popup.panel_shadow_rect.x
        y: layout.popup.panel_shadow_rect.y
        width: layout.popup.panel_shadow_rect.width
        height: layout.popup.panel_shadow_rect.height
        Repeater {
            model: 5
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -(4 + index * 7)
                anchors.topMargin: -(index * 5)
                radius: 30 + index * 7
                color: Theme.popup_shadow
            }
        }
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(layout.width - 64, layout.panel_max_width)
        height: content.implicitHeight + 80
        radius: 30
        color: Theme.popup_fill
        border.width: 2
        border.color: Theme.popup_border

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 40
            spacing: 26

            Text {
                id: title
                width: parent.width
                visible: text.length > 0
                text: layout.popup.shown_title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.font_family
                font.pixelSize: 46
                font.letterSpacing: 1
                color: Theme.text
            }
            Text {
                id: copy
                width: parent.width
                visible: text.length > 0
                text: layout.popup.shown_copy
                // Owners put plain text in, or escape what came from outside (names).
                textFormat: Text.StyledText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.15
                font.family: Theme.font_family
                font.pixelSize: 31
                color: layout.popup.copy_color
            }
            Item {
                id: extra_holder
                width: parent.width
                height: childrenRect.height
                visible: children.length > 0
            }
            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                readonly property real button_width: layout.popup.cancel_button_shown
                    ? (content.width - spacing) / 2 : Math.min(content.width, 360)

                Item {
                    id: cancel_button_container
                    visible: layout.popup.cancel_button_shown
                    width: buttons.button_width
                    height: cancel_button.height
                    PopupButton {
                        id: cancel_button
                        width: parent.width
                        text: layout.popup.shown_cancel_text
                        onClicked: layout.popup.cancel_button_pressed()
                    }
                }
                PopupButton {
                    id: confirm_button
                    width: buttons.button_width
                    primary: true
                    text: layout.popup.shown_confirm_text
                    onClicked: layout.popup.confirm_button_pressed()
                }
            }
        }
    }

    // Shown by its owner: a short pop so the change is seen.
    Connections {
        target: layout.popup
        function onVisibleChanged() {
            if (layout.popup.visible)
                appear.restart()
        }
    }
    ParallelAnimation {
        id: appear
        NumberAnimation { target: panel; property: "scale"; from: 0.94; to: 1.0; duration: 180; easing.type: Easing.OutCubic }
        NumberAnimation { target: layout; property: "opacity"; from: 0.0; to: 1.0; duration: 180; easing.type: Easing.OutCubic }
    }
}
