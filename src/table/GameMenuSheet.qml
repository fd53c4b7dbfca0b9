import QtQuick
import Tableside

// The game menu's sheet: the header (flip, name and time, close), the turn with undo and redo,
// the designations, the four tabs, the page shown and the two ways out. GameMenuOverlayView
// makes it the first time the menu opens, so the game screen starts without its tiles, icons
// and pages, nor the modules they bring.
Item {
    id: root
    required property GameMenuOverlay menu
    readonly property real gap: 16
    // The dice page, for the menu (and the shot tool) to reach.
    Binding {
        target: root.menu
        property: "dice_panel"
        value: dice_panel
    }

    RoundedBox {
        anchors.fill: parent
        radius: 36
        color: Theme.menu_sheet
        border_width: 2
        border_color: Theme.menu_sheet_border
        shadow_size: 28
        shadow_color: Theme.menu_shadow
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 28
        height: 104

        MenuTileView {
            id: flip_button
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            icon.source: "qrc:/Tableside/assets/icons/flip.svg"
            icon_size: 48
            Accessible.name: qsTrId(AppStrings.a11y_menu_flip)
            onClicked: root.menu.toggle_flip()
        }
        Column {
            anchors.left: flip_button.right
            anchors.right: close_button.left
            anchors.margins: root.gap
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: game_name_label
                width: parent.width
                text: root.menu.game_name_text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.family: Theme.font_family
                font.pixelSize: 46
                font.capitalization: Font.AllUppercase
                color: Theme.text
            }
            Text {
                id: game_time_label
                width: parent.width
                text: root.menu.game_time_text
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font_family
                font.pixelSize: 32
                font.letterSpacing: 3
                color: Theme.accent
            }
        }
        MenuTileView {
            id: close_button
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            icon.source: "qrc:/Tableside/assets/icons/close.svg"
            icon_size: 44
            Accessible.name: qsTrId(AppStrings.a11y_close)
            onClicked: root.menu.close()
        }
    }

    // The turn with its time, and undo and redo of the last committed change, whoever made it.
    Row {
        id: undo_bar
        anchors.top: header.bottom
        anchors.topMargin: root.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        height: 84
        spacing: 12
        readonly property real share: (width - spacing * 2) / 10
        Text {
            id: turn_label
            width: undo_bar.share * 3
            height: parent.height
            text: root.menu.turn_text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
            font.family: Theme.font_family
            font.pixelSize: 30
            font.capitalization: Font.AllUppercase
            color: Theme.text
        }
        MenuTileView {
            id: undo_button
            width: undo_bar.share * 4.6
            height: parent.height
            caption: root.menu.undo_caption
            caption_font_size: 28
            enabled: root.menu.can_undo
            opacity: enabled ? 1 : 0.45
            onClicked: root.menu.request_undo()
        }
        MenuTileView {
            id: redo_button
            width: undo_bar.share * 2.4
            height: parent.height
            caption: root.menu.redo_caption
            caption_font_size: 24
            enabled: root.menu.can_redo
            opacity: enabled ? 1 : 0.45
            onClicked: root.menu.request_redo()
        }
    }

    // The monarch, the initiative, day or night.
    MenuDesignations {
        id: designations
        z: 3
        game: root.menu.game
        // A menu opened again starts without a chooser open.
        Connections {
            target: root.menu
            function onIs_open_changed() { designations.choosing = "" }
        }
        anchors.top: undo_bar.bottom
        anchors.topMargin: root.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        height: implicitHeight
    }

    Row {
        id: tabs_container
        anchors.top: designations.bottom
        anchors.topMargin: root.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 12
        // Not `pragma ComponentBehavior: Bound` in this file: Qt 6.4's Loader refuses to instantiate a
        // bound component, so these components read outer ids from their context.
        // qmllint disable unqualified
        Repeater {
            model: root.menu.tab_keys
            MenuTileView {
                id: tab
                required property int index
                required property string modelData
                width: (tabs_container.width - tabs_container.spacing * 3) / 4
                height: 84
                caption: modelData
                caption_font_size: 30
                Accessible.role: Accessible.PageTab
                Accessible.checkable: true
                Accessible.checked: root.menu.current_tab === index
                onClicked: root.menu.show_tab(index)
                // Selected exactly while its page shows, with the tile's own animation.
                Component.onCompleted: set_selected(root.menu.current_tab === index, false)
                Connections {
                    target: root.menu
                    function onCurrent_tab_changed() { tab.set_selected(root.menu.current_tab === tab.index) }
                }
            }
        }
        // qmllint enable unqualified
    }

    // The sounds and cards pages are made the first time they are shown and then kept, so
    // the game screen starts without them and a page keeps its state across openings.
    // Named by their files, so that neither they nor the controls modules their text fields
    // and file dialog bring (several MB) are loaded before then.
    // qmllint disable unqualified
    component PageLoader: Loader {
        required property int page
        readonly property bool shown: root.menu.current_tab === page
        // qmllint enable unqualified
        anchors.fill: parent
        visible: shown
        active: false
        onShownChanged: if (shown) active = true
    }

    Item {
        id: pages
        anchors.top: tabs_container.bottom
        anchors.bottom: ways_out.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 28
        clip: true

        // One line per page; a page that is not built yet shows nothing.
        DicePanelView { id: dice_panel; anchors.fill: parent; visible: root.menu.current_tab === GameMenuOverlay.DicePage }
        PageLoader { id: soundboard_panel; page: GameMenuOverlay.SoundsPage; source: "SoundboardPanelView.qml" }
        PageLoader { id: search_panel; page: GameMenuOverlay.CardsPage; source: "ScryfallSearchPanelView.qml" }
        MenuLayoutPage { id: layout_page; anchors.fill: parent; menu: root.menu; visible: root.menu.current_tab === GameMenuOverlay.LayoutPage }
    }

    Row {
        id: ways_out
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 28
        height: 96
        spacing: root.gap
        MenuTileView {
            id: reset_button
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            caption: AppStrings.game_menu_reset
            caption_font_size: 34
            onClicked: root.menu.request_reset()
        }
        MenuTileView {
            id: exit_button
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            accent_color: Theme.menu_danger
            caption: AppStrings.game_menu_main_menu
            caption_font_size: 34
            onClicked: root.menu.request_exit()
        }
    }
}
