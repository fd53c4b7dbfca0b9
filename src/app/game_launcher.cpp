/*
 * Turns a one-line description of a game into a started game and puts it on screen.
 * NewGameOptions::parse checks the text, create_started_game builds the game from the result, and
 * start_new_game runs both, makes the game current and then switches the scene, in that order, so
 * the game is in place before its screen opens. The options are also written back as text in one
 * fixed form, which last_options reports to QML.
 */
#include "game_launcher.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlEngine>

#include "game.h"
#include "scene_switcher.h"
#include "log_categories.h"

namespace {

// Used in both directions: parse looks up the name, to_string the value. An order without an entry
// here can't be asked for and would be written as an empty name.
const QList<QPair<QString, Config::PlayerOrder>>& order_names()
{
    static const QList<QPair<QString, Config::PlayerOrder>> table{
        {QStringLiteral("manual"), Config::PlayerOrder::Manual},
        {QStringLiteral("keep"), Config::PlayerOrder::KeepOrderRandomFirstPlayer},
        {QStringLiteral("random"), Config::PlayerOrder::RandomOrderRandomFirstPlayer}};
    return table;
}

QString layout_names(int players)
{
    QStringList names;
    for (Config::SeatLayout layout : Config::get_seat_layouts(players))
        names.append(Config::seat_layout_to_string(layout));
    return names.join(QStringLiteral(", "));
}

} // namespace

bool NewGameOptions::parse(const QString& text, NewGameOptions* out, QString* error)
{
    // Filled locally and copied to out at the very end, so a failed parse leaves the caller's
    // options untouched.
    NewGameOptions options;
    QString layout_name;
    bool layout_given = false;
    // Stray commas are ignored, and an empty text has no parts and gives the defaults. When a key
    // comes twice the last one wins: "players=2,players=4" means 4.
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        const qsizetype eq = part.indexOf(u'=');
        // -1 means there is no equals sign, 0 that the key before it is missing, as in "=4".
        if (eq <= 0) {
            *error = QStringLiteral("Expected key=value, got \"%1\".").arg(part);
            return false;
        }
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("players")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            // Config decides which counts exist: one without seat layouts is refused. The range in
            // the message is fixed text and has to follow when Config changes.
            if (!ok || Config::get_seat_layouts(n).isEmpty()) {
                *error = QStringLiteral("players must be 2 to 6, got \"%1\".").arg(value);
                return false;
            }
            options.players = n;
        } else if (key == QLatin1String("mode")) {
            if (value.compare(QLatin1String("commander"), Qt::CaseInsensitive) == 0)
                options.mode = Config::GameMode::Commander;
            else if (value.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0)
                options.mode = Config::GameMode::Standard;
            else {
                *error = QStringLiteral("mode must be commander or standard, got \"%1\".").arg(value);
                return false;
            }
        } else if (key == QLatin1String("order")) {
            bool found = false;
            for (const auto& [name, order] : order_names()) {
                if (value.compare(name, Qt::CaseInsensitive) == 0) {
                    options.order = order;
                    found = true;
                }
            }
            if (!found) {
                *error = QStringLiteral("order must be manual, keep or random, got \"%1\".").arg(value);
                return false;
            }
        } else if (key == QLatin1String("layout")) {
            // Kept as text for now, because the layouts on offer depend on the player count, which
            // may come later in the line. The flag tells an empty "layout=" from no layout at all.
            layout_name = value;
            layout_given = true;
        } else {
            *error = QStringLiteral("Unknown key \"%1\" (players, mode, order, layout).").arg(key);
            return false;
        }
    }
    // The default has to be looked up again here, since the one in the struct belongs to the
    // default player count.
    options.layout = Config::get_default_seat_layout(options.players);
    if (layout_given) {
        bool found = false;
        for (Config::SeatLayout layout : Config::get_seat_layouts(options.players)) {
            if (layout_name.compare(Config::seat_layout_to_string(layout), Qt::CaseInsensitive) == 0) {
                options.layout = layout;
                found = true;
            }
        }
        if (!found) {
            *error = QStringLiteral("layout \"%1\" is not offered for %2 players (%3).")
                         .arg(layout_name)
                         .arg(options.players)
                         .arg(layout_names(options.players));
            return false;
        }
    }
    *out = options;
    return true;
}

// Writes all four keys in a fixed order and spelling, so "Mode=STANDARD, players=4" and
// "players=4,mode=standard" give the same string and can be compared.
QString NewGameOptions::to_string() const
{
    QString order_name;
    for (const auto& [name, value] : order_names()) {
        if (value == order)
            order_name = name;
    }
    return QStringLiteral("players=%1,mode=%2,order=%3,layout=%4")
        .arg(players)
        .arg(mode == Config::GameMode::Standard ? QStringLiteral("standard") : QStringLiteral("commander"))
        .arg(order_name)
        .arg(Config::seat_layout_to_string(layout));
}

GameLauncher::GameLauncher(QObject* parent) : QObject(parent) {}

GameLauncher* GameLauncher::instance()
{
    // The application owns the launcher as its parent. The QPointer turns null when it is deleted,
    // so the next call makes a new one. C++ ownership keeps a QML engine from deleting the shared
    // object.
    static QPointer<GameLauncher> launcher;
    if (!launcher) {
        launcher = new GameLauncher(QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(launcher, QQmlEngine::CppOwnership);
    }
    return launcher;
}

GameLauncher* GameLauncher::create(QQmlEngine*, QJSEngine*)
{
    return instance();
}

GameDataPtr GameLauncher::create_started_game(Game& manager, const NewGameOptions& options)
{
    GameDataPtr game =
        manager.create_game(Config::default_game_name(), options.mode, options.players, options.order);
    game->set_seat_layout(options.layout);
    game->auto_assign_player_colors(game->calculate_missing_player_colors());
    game->start_now();
    const QList<PlayerDataPtr>& players = game->players();
    // Ids count from 0 and follow the seat index, names count from 1: the player with id 0 gets
    // the number 1.
    for (int i = 0; i < players.size(); ++i) {
        players.at(i)->set_id(i);
        players.at(i)->set_player_name(Config::fill(Config::default_player_name(), {QString::number(i + 1)}));
    }
    if (options.mode == Config::GameMode::Commander) {
        for (int i = 0; i < players.size(); ++i)
            game->assign_commander_ids(i, 1);
    }
    return game;
}

bool GameLauncher::start_new_game(const QString& text, bool immediately)
{
    Game* manager = Game::instance();
    Q_ASSERT_X(manager, "GameLauncher::start_new_game", "Game must be set up before a game starts.");
    NewGameOptions options;
    QString error;
    // Bad options stop here, before the current game, last_options or the scene has changed.
    if (!NewGameOptions::parse(text, &options, &error)) {
        qCWarning(lc_app, "Can't start the game \"%s\": %s", qUtf8Printable(text), qUtf8Printable(error));
        return false;
    }
    manager->set_current_game(create_started_game(*manager, options));
    const QString normalized = options.to_string();
    // Starting the same kind of game again makes a new game but sends no signal, as the text is
    // unchanged.
    if (_last_options != normalized) {
        _last_options = normalized;
        Q_EMIT last_options_changed();
    }
    if (immediately)
        SceneSwitcher::instance()->set_scene_now(QString::fromLatin1(SceneSwitcher::game_scene));
    else
        SceneSwitcher::instance()->change_scene(QString::fromLatin1(SceneSwitcher::game_scene));
    return true;
}
