pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The look of every popup: a dimmed backdrop that keeps taps from the screen behind and one
// face (PopupFace: shadow, panel, title, copy, extra content, buttons) per edge at which
// players sit, so that everyone round the table can read it and answer it.
Item {
    id: layout
    required property GenericPopup popup
    default property alias extra: primary.extra
    // Content shown on every face (the turn-order rolls); `extra` items go on the first only.
    property Component extra_component: null
    property alias panel_item: primary.panel_item
    property alias shadow_item: primary.shadow_item
    property alias copy_label: primary.copy_label
    property real panel_max_width: 640
    anchors.fill: parent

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

    // Each face lies over the seats of the players who read it, where the owner says where
    // they are; otherwise the ends take bands at their edges and the sides share the rest.
    readonly property var facings: layout.popup.facings.length > 0 ? layout.popup.facings : [0]
    function has_facing(turn) {
        return facings.some(f => Math.abs(f - turn) < 1 || Math.abs(Math.abs(f) - 180) < 1 && turn === 180)
    }
    function area_of(index) {
        const areas = layout.popup.face_areas
        if (areas.length === facings.length)
            return areas[index]
        const facing = facings[index]
        const left = has_facing(90), right = has_facing(-90)
        const top = has_facing(180), bottom = has_facing(0)
        const band = left || right ? height * 0.3 : height / (top && bottom ? 2 : 1)
        const top_height = top ? band : 0
        const side_height = height - top_height - (bottom ? band : 0)
        const side_width = left && right ? width / 2 : width
        if (Math.abs(facing - 90) < 1)
            return Qt.rect(0, top_height, side_width, side_height)
        if (Math.abs(facing + 90) < 1)
            return Qt.rect(width - side_width, top_height, side_width, side_height)
        if (Math.abs(Math.abs(facing) - 180) < 1)
            return Qt.rect(0, 0, width, band)
        return Qt.rect(0, height - band, width, band)
    }

    // Modal: Tab stays on its buttons while it is up.
    TabFence {
        active: layout.popup.visible
    }

    PopupFace {
        id: primary
        popup: layout.popup
        facing: layout.facings[0]
        panel_max_width: layout.panel_max_width
        extra_component: layout.extra_component
        readonly property rect area: layout.area_of(0)
        x: area.x
        y: area.y
        width: area.width
        height: area.height
    }
    Repeater {
        model: layout.facings.length - 1
        PopupFace {
            required property int index
            popup: layout.popup
            facing: layout.facings[index + 1]
            panel_max_width: layout.panel_max_width
            extra_component: layout.extra_component
            readonly property rect area: layout.area_of(index + 1)
            x: area.x
            y: area.y
            width: area.width
            height: area.height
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
    NumberAnimation {
        id: appear
        target: layout; property: "opacity"; from: 0.0; to: 1.0; duration: 180; easing.type: Easing.OutCubic
    }
}
