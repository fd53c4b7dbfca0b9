/*
 * Draws one sheet of sample tiles and buttons, each with a label under it, from QML held in a
 * string. The states are set as properties on the samples, so no mouse input, game or scene is
 * needed. The sheet scales by the smaller of the two window ratios and divides its size by that,
 * so it fills the window while the grid stays centred: 1668 by 1194 gives a scale of 1 and a
 * canvas 1668 wide.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "shot_targets.h"

namespace {

// One sheet of every tile and button state, on the scaled design canvas.
const char* const sheet_qml = R"QML(
import QtQuick
import Tableside

Item {
    id: sheet
    readonly property real s: Math.min(width / 834, height / 1194)
    Item {
        width: sheet.width / sheet.s
        height: sheet.height / sheet.s
        scale: sheet.s
        transformOrigin: Item.TopLeft

        component Cell: Column {
            property string label
            default property alias body: holder.data
            spacing: 10
            Item { id: holder; width: 180; height: 150 }
            Text {
                width: 180
                text: parent.label
                color: Theme.text_dim
                font.family: Theme.font_family
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Grid {
            anchors.centerIn: parent
            columns: 4
            columnSpacing: 22
            rowSpacing: 26

            Cell { label: "idle"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; value_text: "4"; value_font_size: 34; caption_font_size: 20; caption: "main_menu.players"; icon.source: "qrc:/Tableside/assets/icons/players.svg"; icon_size: 32 } }
            Cell { label: "selected"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; value_text: "4"; value_font_size: 34; caption_font_size: 20; caption: "main_menu.players"; checked: true; icon.source: "qrc:/Tableside/assets/icons/players.svg"; icon_size: 32 } }
            Cell { label: "pressed"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; value_text: "4"; value_font_size: 34; caption_font_size: 20; caption: "main_menu.players"; down: true; icon.source: "qrc:/Tableside/assets/icons/players.svg"; icon_size: 32 } }
            Cell { label: "half lit"
                MenuTileView { id: half; anchors.centerIn: parent; width: 150; height: 130; value_text: "5"; value_font_size: 34; caption_font_size: 20; caption: "main_menu.players"
                    Component.onCompleted: half.set_selected(true) } }

            Cell { label: "filled"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; caption: "ui.start"; filled: true; icon.source: "qrc:/Tableside/assets/icons/start.svg"; icon_size: 48 } }
            Cell { label: "filled, selected"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; caption: "ui.start"; filled: true; checked: true; icon.source: "qrc:/Tableside/assets/icons/start.svg"; icon_size: 48 } }
            Cell { label: "round"
                MenuTileView { anchors.centerIn: parent; width: 120; height: 120; round_shape: true; checked: true; icon.source: "qrc:/Tableside/assets/icons/star.svg"; icon_size: 56; accent_color: Theme.player_yellow } }
            Cell { label: "pill"
                MenuTileView { anchors.centerIn: parent; width: 176; height: 80; round_shape: true; horizontal: true; caption: "history.title"; caption_font_size: 26; icon.source: "qrc:/Tableside/assets/icons/history.svg"; icon_size: 34 } }

            Cell { label: "always lit"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; always_lit: true; caption: "main_menu.commander_type"; icon.source: "qrc:/Tableside/assets/icons/commander.svg"; icon_size: 52; accent_color: Theme.player_pink } }
            Cell { label: "breathing"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; breathing: true; checked: true; caption: "main_menu.standard_type"; icon.source: "qrc:/Tableside/assets/icons/standard.svg"; icon_size: 52 } }
            Cell { label: "no icon"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; value_text: "6"; value_font_size: 64 } }
            Cell { label: "horizontal"
                MenuTileView { anchors.centerIn: parent; width: 176; height: 90; horizontal: true; caption: "main_menu.manual_order"; caption_font_size: 24; icon.source: "qrc:/Tableside/assets/icons/order_manual.svg"; icon_size: 40; checked: true } }

            Cell { label: "vertical, trimmed"
                MenuTileView { anchors.centerIn: parent; width: 150; height: 130; caption: "main_menu.enter_game_title"; caption_font_size: 26; icon.source: "qrc:/Tableside/assets/icons/order_random.svg"; icon_size: 48 } }
            Cell { label: "tinted button"
                TintedButtonView { anchors.centerIn: parent; width: 110; height: 110; icon.source: "qrc:/Tableside/assets/icons/history.svg" } }
            Cell { label: "tinted, down"
                TintedButtonView { anchors.centerIn: parent; width: 110; height: 110; down: true; icon.source: "qrc:/Tableside/assets/icons/history.svg"; accent_color: Theme.player_pink } }
            Cell { label: "tinted disc / pill"
                Row { anchors.centerIn: parent; spacing: 12
                    TintedButtonView { width: 70; height: 70; corner_radius: -1; icon.source: "qrc:/Tableside/assets/icons/star.svg" }
                    TintedButtonView { width: 96; height: 56; corner_radius: -1; checkable: true; checked: true; icon.source: "qrc:/Tableside/assets/icons/start.svg" } } }
        }
    }
}
)QML";

// The grid fills row by row, four cells wide, so a cell put in the middle shifts those after it.
// Four columns of 180 with three gaps of 22 take 786 of the 834 units; a fifth would need 988 and
// not fit an upright canvas. What is written inside a Cell lands in its 180 by 150 holder, so
// "parent" there means the holder, and a sample should stay within that size. The last cell comes
// close, with 70, 12 and 96 making 178.
const ShotTargets::Registrar tiles_target(
    QStringLiteral("tiles"), QStringLiteral("the tiles and buttons in every state, on one sheet"), {},
    [](const QCommandLineParser&, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        // The text comes from the string above, not from a file at the given address. The string
        // is raw, so quotes and brackets need no escapes, and it ends at its closing QML mark. The
        // "half lit" sample differs from the others: it calls set_selected once it is complete
        // instead of setting checked, so it goes through the method's own path. The target takes
        // no options, hence the empty property list and the unnamed parser.
        return ShotTargets::make_from_qml_data(sheet_qml, QStringLiteral("qrc:/tools/shot/tiles.qml"), {}, engine, window,
                                               error);
    });

} // namespace
