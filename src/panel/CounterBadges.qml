pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The panel face's summary of the counters section: the designations this player holds (and
// the table's day or night), then each counter in use as icon and number. One line, shrunk as
// a whole when it would be wider than the panel. Tapping it opens the counters panel.
Item {
    id: root
    required property CountersSection counters
    property color tint: Theme.panel_white
    property string player_name
    signal activated()

    readonly property real badge_height: height
    implicitHeight: counters.badge_height

    Row {
        id: line
        anchors.centerIn: parent
        spacing: Math.round(root.badge_height * 0.45)
        scale: implicitWidth > 0 ? Math.min(1, root.width / implicitWidth) : 1

        Image {
            visible: root.counters.monarch
            width: root.badge_height
            height: width
            source: root.counters.monarch ? "qrc:/Tableside/assets/icons/counter_monarch.svg" : ""
            sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
        }
        Image {
            visible: root.counters.initiative
            width: root.badge_height
            height: width
            source: root.counters.initiative ? "qrc:/Tableside/assets/icons/counter_initiative.svg" : ""
            sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
        }
        Image {
            visible: root.counters.day_night !== 0
            width: root.badge_height * 0.85
            height: width
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.8
            source: root.counters.day_night === 2 ? "qrc:/Tableside/assets/icons/counter_night.svg"
                  : root.counters.day_night === 1 ? "qrc:/Tableside/assets/icons/counter_day.svg" : ""
            sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
        }
        Repeater {
            model: root.counters.rows
            Row {
                id: badge
                required property CounterComponent modelData
                readonly property bool named: modelData.named
                spacing: Math.round(root.badge_height * 0.15)
                // A named counter shows its first letters where a built-in has its icon.
                Image {
                    visible: !badge.named
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.badge_height * 0.8
                    height: width
                    source: badge.modelData.icon
                    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                    opacity: 0.85
                }
                Text {
                    visible: badge.named
                    anchors.verticalCenter: parent.verticalCenter
                    text: badge.modelData.label.substring(0, 2)
                    textFormat: Text.PlainText
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: Math.round(root.badge_height * 0.55)
                    color: Theme.text_dim
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: badge.modelData.shown_value
                    textFormat: Text.PlainText
                    font.family: Theme.font_family
                    font.weight: Font.Medium
                    font.pixelSize: Math.round(root.badge_height * 0.8)
                    color: badge.modelData.lethal ? badge.modelData.value_color : root.tint
                }
            }
        }
    }
    PressZone {
        id: badges_zone
        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId(AppStrings.a11y_counters).replace("{name}", root.player_name)
        Accessible.onPressAction: root.activated()
        onClicked: root.activated()
        FocusRing {
            shown: badges_zone.activeFocus
            owner_radius: 12
        }
    }
}
