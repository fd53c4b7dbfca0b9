import QtQuick
import Tableside

// One face of a popup: the shadow and the rounded panel with the title, the copy, any extra
// content and the buttons, turned by `facing` (degrees, as the panels turn) so that the players
// at that edge read it upright. A popup shows one face per edge at which players sit.
Item {
    id: face
    required property GenericPopup popup
    property real facing: 0
    property real panel_max_width: 640
    // Content every face shows (made once per face).
    property Component extra_component: null
    property alias panel_item: panel
    property alias shadow_item: shadow
    property alias copy_label: copy
    property alias extra: extra_holder.data

    // The upright frame of this face, turned about its centre to cover the face's area.
    readonly property bool sideways: Math.abs(Math.abs(facing) - 90) < 1
    Item {
        id: upright
        anchors.centerIn: parent
        width: face.sideways ? face.height : face.width
        height: face.sideways ? face.width : face.height
        rotation: face.facing

        // The shadow and the panel shrink together when the face has less room than the panel
        // needs (half the screen, sideways).
        Item {
            id: card
            anchors.fill: parent
            scale: Math.min(1, (upright.height - 24) / Math.max(1, panel.height))

        // Fitted by the popup to the panel shrunk by 5 on each side; the softness spills past it.
        // The popup fits it to the first face's panel: a face turned sideways has its panel
        // elsewhere in its own frame, so each face keeps the popup's insets round its own panel.
        Item {
            id: shadow
            readonly property Item fitted: face.popup.panel
            readonly property rect fit: face.popup.panel_shadow_rect
            x: panel.x + (fitted ? fit.x - fitted.x : 0)
            y: panel.y + (fitted ? fit.y - fitted.y : 0)
            width: panel.width - (fitted ? fitted.width - fit.width : 0)
            height: panel.height - (fitted ? fitted.height - fit.height : 0)
            RoundedBox {
                anchors.fill: parent
                radius: 30
                color: "transparent"
                shadow_size: 36
                shadow_offset_y: 6
                shadow_color: Theme.popup_drop_shadow
            }
        }

        RoundedBox {
            id: panel
            anchors.centerIn: parent
            // A face in a long, low band (an end of a landscape table) grows wider rather than
            // taller, so it needs less shrinking to fit the band's height.
            width: Math.min(upright.width - 64,
                            face.panel_max_width * (upright.width > upright.height * 2.5 ? 1.5 : 1))
            height: content.implicitHeight + 80
            radius: 30
            color: Theme.popup_fill
            border_width: 2
            border_color: Theme.popup_border
            // Screen readers: a dialog named by its title, holding the copy and the buttons.
            Accessible.role: Accessible.Dialog
            Accessible.name: face.popup.shown_title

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
                    text: face.popup.shown_title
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
                    text: face.popup.shown_copy
                    // Owners put plain text in, or escape what came from outside (names).
                    textFormat: Text.StyledText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                    font.family: Theme.font_family
                    font.pixelSize: 31
                    color: face.popup.copy_color
                }
                Item {
                    id: extra_holder
                    width: parent.width
                    height: childrenRect.height
                    visible: children.length > 0
                }
                Loader {
                    width: parent.width
                    active: face.extra_component !== null
                    visible: active
                    sourceComponent: face.extra_component
                }
                Row {
                    id: buttons
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24
                    readonly property real button_width: face.popup.cancel_button_shown
                        ? (content.width - spacing) / 2 : Math.min(content.width, 360)

                    Item {
                        id: cancel_button_container
                        visible: face.popup.cancel_button_shown
                        width: buttons.button_width
                        height: cancel_button.height
                        PopupButton {
                            id: cancel_button
                            width: parent.width
                            text: face.popup.shown_cancel_text
                            onClicked: face.popup.cancel_button_pressed()
                        }
                    }
                    PopupButton {
                        id: confirm_button
                        width: buttons.button_width
                        primary: true
                        accent: face.popup.destructive ? Theme.menu_danger : Theme.accent
                        text: face.popup.shown_confirm_text
                        onClicked: face.popup.confirm_button_pressed()
                    }
                }
            }
        }
        }
    }
}
