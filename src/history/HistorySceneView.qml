pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The history screen: back and title on top, the saved games as cards (newest first) in a list
// that only makes the cards on screen, the empty label, a notice when a delete failed, and the
// delete prompt above everything.
HistoryScene {
    id: history
    focus: true
    game_deletion_prompt: delete_popup

    // Device pixels per unit here, for the cards' pictures.
    readonly property real pixel_scale: {
        if (!history.Window.window || history.Window.height <= 0 || history.height <= 0)
            return 1
        const a = history.mapToItem(null, 0, 0)
        const b = history.mapToItem(null, 0, 100)
        return Math.max(0.01, (b.y - a.y) / 100 * Screen.devicePixelRatio)
    }

    // No backdrop of its own: the window is cleared in the background colour, and a full-screen
    // fill would cost every frame of a scroll.

    Item {
        id: top_bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 36
        anchors.leftMargin: Math.max(32, (parent.width - 1000) / 2 + 32)
        anchors.rightMargin: Math.max(32, (parent.width - 1000) / 2 + 32)
        height: 96

        TintedButtonView {
            id: back_button
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            accent_color: Theme.accent
            icon.source: "qrc:/Tableside/assets/icons/back.svg"
            icon.color: Theme.accent
            Accessible.name: qsTrId(AppStrings.ui_back)
            onClicked: history.back()
        }
        Text {
            anchors.centerIn: parent
            text: qsTrId(AppStrings.history_title)
            font.family: Theme.font_family
            font.pixelSize: 60
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 4
            color: Theme.text
        }
    }

    ListView {
        id: cards_container
        anchors.top: top_bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // On a wide window the cards keep a readable line length.
        width: Math.min(parent.width, 1000)
        anchors.topMargin: 24
        leftMargin: 32
        rightMargin: 32
        topMargin: 8
        bottomMargin: 40
        spacing: 20
        clip: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        model: history.games
        delegate: GameHistoryCardView {
            scene: history
            pixel_scale: history.pixel_scale
            width: cards_container.width - cards_container.leftMargin - cards_container.rightMargin
        }
    }

    Text {
        id: empty_label
        anchors.centerIn: parent
        width: parent.width - 96
        visible: history.empty_label_visible
        text: qsTrId(AppStrings.history_empty)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.font_family
        font.pixelSize: 40
        color: Theme.text_dim
    }

    Item {
        id: notice
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 48
        width: Math.min(parent.width - 64, 720)
        height: notice_label.implicitHeight + 48
        visible: history.notice_text.length > 0

        RoundedBox {
            anchors.fill: parent
            radius: 24
            color: Theme.history_notice
            border_width: 2
            border_color: Theme.menu_danger
            shadow_size: 16
            shadow_color: Theme.menu_shadow
        }
        Text {
            id: notice_label
            anchors.centerIn: parent
            width: parent.width - 48
            text: history.notice_text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.font_family
            font.pixelSize: 32
            color: Theme.text
        }
        MouseArea {
            anchors.fill: parent
            onClicked: history.dismiss_notice()
        }
    }

    GenericPopupView {
        id: delete_popup
        anchors.fill: parent
        visible: history.deletion_prompt_shown
        title_text: "history_delete_confirmation.title"
        destructive: true
    }
}
