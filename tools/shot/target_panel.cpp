// ./dev shot panel: one player panel alone, filling the window (the panel's seat).
#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "counter_shot_support.h"
#include "game.h"
#include "player_game_component.h"
#include "shot_targets.h"

namespace {

const QCommandLineOption orientation_option({QStringLiteral("orientation")},
                                            QStringLiteral("panel: Vertical|VerticalInverted|HorizontalLeft|HorizontalRight."),
                                            QStringLiteral("O"), QStringLiteral("Vertical"));
const QCommandLineOption mode_option({QStringLiteral("mode")}, QStringLiteral("panel: commander|standard."),
                                     QStringLiteral("M"), QStringLiteral("commander"));
// Has no default, so that without it the player keeps the life that the sample entries lead to.
const QCommandLineOption life_option({QStringLiteral("life")}, QStringLiteral("panel: the player's life."),
                                     QStringLiteral("N"));
const QCommandLineOption commanders_option({QStringLiteral("commanders")},
                                           QStringLiteral("panel: number of commander rows (default 4)."),
                                           QStringLiteral("N"), QStringLiteral("4"));
const QCommandLineOption damage_option({QStringLiteral("damage")},
                                       QStringLiteral("panel: damage on the first commander row."), QStringLiteral("N"),
                                       QStringLiteral("0"));
const QCommandLineOption history_option({QStringLiteral("history")}, QStringLiteral("panel: open the life history."));
const QCommandLineOption commander_panel_option({QStringLiteral("commander-panel")},
                                                QStringLiteral("panel: open the commander panel."));
const QCommandLineOption bleed_option({QStringLiteral("bleed")},
                                      QStringLiteral("panel: screen bleed L,T,R,B in canvas units."),
                                      QStringLiteral("L,T,R,B"), QStringLiteral("0,0,0,0"));
const QCommandLineOption scale_option({QStringLiteral("scale")},
                                      QStringLiteral("panel: canvas scale (pixels per canvas unit, default 1)."),
                                      QStringLiteral("S"), QStringLiteral("1"));
const QCommandLineOption name_option({QStringLiteral("player-name")}, QStringLiteral("panel: the player's name."),
                                     QStringLiteral("TEXT"), QStringLiteral("Morgan"));

// --- Counters and designations.
const QCommandLineOption counters_option({QStringLiteral("counters")},
                                         QStringLiteral("panel: counters in use, NAME=N[,NAME=N] (poison, energy, experience, rad, tax, tax_2, or a name)."),
                                         QStringLiteral("LIST"));
// A seat, as in the game shot, whose options share the one parser: 1 is the panel's player.
const QCommandLineOption monarch_option({QStringLiteral("monarch")},
                                        QStringLiteral("panel: the seat that is the monarch (1: the panel's player)."),
                                        QStringLiteral("SEAT"));
const QCommandLineOption initiative_option({QStringLiteral("initiative")},
                                           QStringLiteral("panel: the seat that has the initiative (1: the panel's player)."),
                                           QStringLiteral("SEAT"));
const QCommandLineOption day_night_option({QStringLiteral("day-night")}, QStringLiteral("panel: day or night."),
                                          QStringLiteral("day|night"));
const QCommandLineOption counters_panel_option({QStringLiteral("counters-panel")},
                                               QStringLiteral("panel: open the counters panel."));
const QList<QCommandLineOption> counter_options{counters_option, monarch_option, initiative_option, day_night_option,
                                                counters_panel_option};

// Called once the panel's player has a life history. Counters go to that player alone, while
// designations and day or night are set on the game and may fall to another seat.
bool apply_counters_look(const QCommandLineParser& parser, GameData& game, PlayerData& me, QString* error)
{
    // 2500 is later than the times make_panel gives its own entries, the last of which is 2410, so
    // the counters come after them.
    if (parser.isSet(counters_option) && !apply_counter_values(me, parser.value(counters_option), 2500, error))
        return false;
    const int seats = int(game.players().size());
    // Monarch and initiative differ only in option and name, so both take the same check. The
    // pairs hold pointers, which avoids copying the options.
    for (const auto& [option, name] : {std::pair{&monarch_option, PlayerCounters::monarch},
                                       std::pair{&initiative_option, PlayerCounters::initiative}}) {
        if (!parser.isSet(*option))
            continue;
        bool ok = false;
        const int seat = parser.value(*option).toInt(&ok) - 1;
        // The upper limit is the real player count, which follows --commanders: with --commanders
        // 2 there are two players, and seat 3 is refused.
        if (!ok || seat < 0 || seat >= seats) {
            *error = QStringLiteral("Bad --%1: %2").arg(option->names().first(), parser.value(*option));
            return false;
        }
        game.give_designation(QLatin1String(name), seat);
    }
    if (parser.isSet(day_night_option))
        game.set_day_night(parser.value(day_night_option) == QLatin1String("night") ? Designations::Night : Designations::Day, 0);
    return true;
}

// Six entries, here and in the colours below, match the limit of six players in make_panel, which
// indexes both lists unchecked. The first name is not used there: the first player takes
// --player-name.
const QStringList names = {QStringLiteral("Morgan"), QStringLiteral("Ash"), QStringLiteral("Rowan"),
                           QStringLiteral("Sky"), QStringLiteral("Jules"), QStringLiteral("Quinn")};
const QList<Config::PlayerColor> colors = {Config::PlayerColor::Teal, Config::PlayerColor::Orange,
                                           Config::PlayerColor::Purple, Config::PlayerColor::Green,
                                           Config::PlayerColor::Pink, Config::PlayerColor::Yellow};

// Builds a game with a short history, then one panel for its first player, inside a scaled canvas
// that fills the window. The game is complete before the panel is created, and the panel has its
// game, player and size before its commander rows are made.
QQuickItem* make_panel(const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error)
{
    // Anything but "standard", in whatever case, counts as commander.
    const bool commander = parser.value(mode_option).compare(QLatin1String("standard"), Qt::CaseInsensitive) != 0;
    // The lower limit of 2 also takes in text that is not a number, and it makes sure of a second
    // player, whose commander deals the damage below. The upper limit is six players with two
    // commanders each.
    int rows = commander ? std::clamp(parser.value(commanders_option).toInt(), 2, 12) : 0;
    const int players = commander ? std::min(rows, 6) : 4;

    Game& manager = *Game::instance();
    GameDataPtr game = manager.create_game(QStringLiteral("Friday"), commander ? Config::GameMode::Commander
                                                                               : Config::GameMode::Standard,
                                           players, Config::PlayerOrder::Manual);
    game->start_now();
    for (int i = 0; i < players; ++i) {
        game->players()[i]->set_player_name(i == 0 ? parser.value(name_option) : names[i]);
        game->players()[i]->set_player_color(colors[i]);
    }
    if (commander) {
        // Rows beyond the player count come from second commanders: --commanders 8 gives six
        // players, of whom the first two get 2 ids and the others 1, so 2*2 + 4 = 8.
        for (int i = 0; i < players; ++i)
            game->assign_commander_ids(i, i < rows - players ? 2 : 1);
    }
    manager.set_current_game(game);

    const PlayerDataPtr me = game->players().first();
    // A short game so far, so the history has a line of every kind.
    me->change_life(-3, -1, 95);
    me->change_life(+1, -1, 301);
    if (commander) {
        // The second player's first commander is also the one that --damage adjusts further down.
        me->change_life(-4, game->players()[1]->commander_ids().first(), 1250);
        // An entry with a comment and a time but no life change set here; its time falls between
        // the entries before and after it.
        LifeChangeEntry mulligan;
        mulligan.comment = QStringLiteral("mulligan");
        mulligan.timestamp = 1312;
        me->change_life(mulligan);
    }
    const int damage = parser.value(damage_option).toInt();
    // The default of 0 means no adjustment, and the 4 damage dealt above stays.
    if (commander && damage > 0) {
        const int first = game->players()[1]->commander_ids().first();
        // Enters only what is missing from the wanted total: for --damage 10 with 4 already dealt
        // the change is -(10 - 4) = -6.
        me->change_life(-(damage - me->damage_from(first)), first, 1804);
    }
    // Comes after all the other life changes, so it settles the final life: at 34, --life 12
    // enters a change of -22.
    if (parser.isSet(life_option))
        me->change_life(parser.value(life_option).toInt() - me->health(), -1, 2410);
    if (!apply_counters_look(parser, *game, *me, error))
        return nullptr;

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/PlayerGameView.qml")));
    // The created panel has no parent yet, so until it is given one below, this function must
    // delete it on every early return.
    auto* panel = qobject_cast<PlayerGameComponent*>(component.create());
    if (!panel) {
        *error = component.errorString();
        return nullptr;
    }
    bool ok = false;
    // Looks the text up among the enum's key names, so it must be spelled exactly as in the
    // option's help, capitals included.
    const int orientation = QMetaEnum::fromType<Config::PlayerComponentOrientation>().keyToValue(
        qPrintable(parser.value(orientation_option)), &ok);
    if (!ok) {
        *error = QStringLiteral("Unknown orientation: %1").arg(parser.value(orientation_option));
        delete panel;
        return nullptr;
    }
    // The cast holds because keyToValue has just confirmed that the number belongs to a key.
    panel->apply_orientation(Config::PlayerComponentOrientation(orientation));
    panel->set_game(game);
    panel->set_player(me);

    // The floor of 0.1 keeps the division below away from zero, which is also what unreadable text
    // turns into.
    const qreal scale = std::max(0.1, parser.value(scale_option).toDouble());
    auto* canvas = new QQuickItem(window.contentItem());
    // The window owns the canvas and the canvas owns the panel. QObject parent and visual parent
    // are separate in Qt Quick: the first decides lifetime, the second what is drawn, so both are
    // set.
    canvas->setParent(&window);
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setScale(scale);
    // Divided by the scale so that the scaled canvas still covers the window: an 800 by 600 window
    // at scale 2 gives a canvas of 400 by 300 units.
    canvas->setSize(window.size() / scale);
    panel->setParent(canvas);
    panel->setSize(canvas->size());
    panel->setParentItem(canvas);
    panel->create_commander_components();

    // Missing parts read as empty text and so as 0: "10,5" bleeds 10 on the left and 5 at the top,
    // with none on the right or at the bottom.
    const QStringList bleed = parser.value(bleed_option).split(u',');
    panel->set_screen_bleed(bleed.value(0).toDouble(), bleed.value(1).toDouble(), bleed.value(2).toDouble(),
                            bleed.value(3).toDouble());
    if (parser.isSet(history_option)) {
        panel->set_history_shown(true);
    }
    // Opened after create_commander_components, so the panel already has its rows.
    if (parser.isSet(commander_panel_option))
        panel->open_commander_panel();
    if (parser.isSet(counters_panel_option))
        panel->open_counters_panel();
    // The canvas is returned, not the panel, because the canvas carries the scale.
    return canvas;
}

const ShotTargets::Registrar panel_target(
    QStringLiteral("panel"), QStringLiteral("one player panel; the window is its seat"),
    QList<QCommandLineOption>{orientation_option, mode_option, life_option, commanders_option, damage_option, history_option,
     commander_panel_option, bleed_option, scale_option, name_option}
        + counter_options,
    make_panel);

} // namespace
