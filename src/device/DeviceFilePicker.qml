pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.folderlistmodel
import Tableside

// Picks a file on the device, drawn on the canvas like the rest of the interface: folders and
// matching files in rows a thumb can hit, the folder's path, a way up and a cancel. Where the
// platform has no dialog of its own (a Linux desktop or tablet), Qt's stand-in dialog would be
// a small desktop window inside a large touch interface; this takes its place. It answers as
// that dialog does: open(), reject(), `accepted` with `selectedFile`.
Item {
    id: picker
    visible: false
    anchors.fill: parent
    z: 100

    // Patterns as a file dialog takes them: "Sound files (*.mp3 *.ogg)".
    property var nameFilters: []
    property url currentFolder: ApplicationEnvironment.sound_folder()
    property url selectedFile
    signal accepted()
    signal rejected()
    // What is listed, and the list: for the tests.
    readonly property alias folder_model: folders
    readonly property alias list_view: list

    readonly property var patterns: {
        const found = []
        for (const filter of nameFilters) {
            const inner = /\(([^)]*)\)/.exec(filter)
            for (const pattern of (inner ? inner[1] : filter).split(" "))
                if (pattern.length > 0)
                    found.push(pattern)
        }
        return found
    }

    function open() {
        folders.folder = currentFolder
        visible = true
        list.currentIndex = 0
    }
    function reject() {
        visible = false
        rejected()
    }
    function choose(index) {
        if (index < 0 || index >= folders.count)
            return
        if (folders.get(index, "fileIsDir")) {
            folders.folder = folders.get(index, "fileUrl")
            list.currentIndex = 0
            return
        }
        selectedFile = folders.get(index, "fileUrl")
        currentFolder = folders.folder
        visible = false
        accepted()
    }
    function go_up() {
        if (String(folders.parentFolder).length > 0) {
            folders.folder = folders.parentFolder
            list.currentIndex = 0
        }
    }

    Keys.onEscapePressed: (event) => {
        event.accepted = picker.visible
        if (picker.visible)
            picker.reject()
    }
    Keys.onBackPressed: (event) => {
        event.accepted = picker.visible
        if (picker.visible)
            picker.reject()
    }

    // Tab stays inside while it is up.
    TabFence {
        active: picker.visible
    }

    FolderListModel {
        id: folders
        folder: picker.currentFolder
        showDirs: true
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        nameFilters: picker.patterns
        sortCaseSensitive: false
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.popup_backdrop
    }
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    RoundedBox {
        id: box
        anchors.fill: parent
        anchors.margins: 16
        radius: 30
        color: Theme.popup_fill
        border_color: Theme.popup_border
        border_width: 2
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        // The way up, the title and the folder's path in one band, so the list keeps the room.
        TintedButtonView {
            id: up_button
            anchors.left: parent.left
            anchors.leftMargin: 28
            anchors.top: parent.top
            anchors.topMargin: 28
            width: 84
            height: 84
            corner_radius: 20
            accent_color: Theme.accent
            enabled: String(folders.parentFolder).length > 0
            opacity: enabled ? 1 : 0.4
            icon.source: "qrc:/Tableside/assets/icons/folder_up.svg"
            icon.color: Theme.accent
            icon_size: 44
            Accessible.name: qsTrId(AppStrings.device_picker_up)
            onClicked: picker.go_up()
        }
        Text {
            id: title
            anchors.left: up_button.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.top: up_button.top
            elide: Text.ElideRight
            text: qsTrId(AppStrings.device_picker_title)
            font.family: Theme.font_family
            font.pixelSize: 40
            color: Theme.text
        }
        Text {
            id: place
            anchors.left: title.left
            anchors.right: title.right
            anchors.top: title.bottom
            anchors.topMargin: 2
            // The end of a long path is what tells the folders apart.
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            text: decodeURIComponent(String(folders.folder).replace(/^file:\/\//, ""))
            font.family: Theme.font_family
            font.pixelSize: 26
            color: Theme.popup_copy
        }

        ListView {
            id: list
            anchors.top: up_button.bottom
            anchors.topMargin: 16
            anchors.bottom: cancel_button.top
            anchors.bottomMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            clip: true
            model: folders
            boundsBehavior: Flickable.StopAtBounds
            // One Tab stop; the arrows walk the rows, Enter opens a folder or takes a file,
            // Backspace goes up.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            Keys.onReturnPressed: picker.choose(currentIndex)
            Keys.onEnterPressed: picker.choose(currentIndex)
            Keys.onSpacePressed: picker.choose(currentIndex)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Backspace) {
                    picker.go_up()
                    event.accepted = true
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: qsTrId(AppStrings.device_picker_title)

            delegate: Item {
                id: row
                required property int index
                required property string fileName
                required property bool fileIsDir
                width: ListView.view.width
                height: 84
                readonly property bool current: ListView.isCurrentItem && ListView.view.activeFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: fileName
                Accessible.selected: ListView.isCurrentItem
                Accessible.onPressAction: picker.choose(index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 16
                    color: row_tap.pressed || row.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                                         : "transparent"
                    border.width: row.current ? 2 : 0
                    border.color: Theme.focus_ring
                }
                TintedImage {
                    id: kind
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    source: row.fileIsDir ? "qrc:/Tableside/assets/icons/folder.svg"
                                          : "qrc:/Tableside/assets/icons/sound_file.svg"
                    tint: row.fileIsDir ? Theme.popup_copy : Theme.accent
                }
                Text {
                    anchors.left: kind.right
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: row.fileName
                    font.family: Theme.font_family
                    font.pixelSize: 32
                    color: row.fileIsDir ? Theme.text : Theme.popup_copy
                }
                MouseArea {
                    id: row_tap
                    anchors.fill: parent
                    onClicked: picker.choose(row.index)
                }
            }

            Text {
                anchors.centerIn: parent
                width: parent.width - 40
                visible: folders.status === FolderListModel.Ready && folders.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId(AppStrings.device_picker_empty)
                font.family: Theme.font_family
                font.pixelSize: 30
                color: Theme.text_dim
            }
        }

        PopupButton {
            id: cancel_button
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(AppStrings.ui_cancel)
            onClicked: picker.reject()
        }
    }
}
