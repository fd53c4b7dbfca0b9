/*
 * Turns a player's recorded life changes into one growing rich-text string. set_records starts
 * following a player and rebuilds the text from the whole history; later an added entry goes
 * through add_line, while a removed one causes a full rebuild. make_line words an entry, and
 * fill_named puts the coloured names and amounts into an already escaped translated text.
 * _last_turn carries the turn from one entry to the next, so rebuild resets it together with the
 * text.
 */
#include "life_history.h"

#include <QHash>

#include "app_strings.h"
#include "config.h"
#include "counter_texts.h"
#include "date_time_utilities.h"
#include "log_categories.h"

namespace {

// Escapes the text because the result is rich text: a player named "<b>" shows as typed. Both
// values go into a single arg call, so a "%1" within a name isn't taken for a place marker.
QString colored(const QString& text, const QColor& color)
{
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(QColor::HexRgb), text.toHtmlEscaped());
}

} // namespace

LifeHistory::LifeHistory(QObject* parent) : QObject(parent) {}

void LifeHistory::set_records(const GameDataPtr& game, const PlayerDataPtr& player)
{
    // The former player may live on, and its signals would still change this text, so both
    // connections go before new ones are made.
    if (_entry_connection)
        disconnect(_entry_connection);
    if (_removal_connection)
        disconnect(_removal_connection);
    _game = game;
    _player = player;
    if (_player) {
        _entry_connection = connect(_player.get(), &PlayerData::life_change_entry_added, this,
                                    &LifeHistory::append_entry);
        // An undo takes an entry back (and perhaps a turn's last one): written anew.
        _removal_connection = connect(_player.get(), &PlayerData::life_change_entry_removed, this,
                                      &LifeHistory::rebuild);
    }
    rebuild();
}

void LifeHistory::rebuild()
{
    _text.clear();
    _line_count = 0;
    _last_turn = 0;
    if (_player) {
        for (const LifeChangeEntry& entry : _player->life_history())
            add_line(entry);
    }
    Q_EMIT text_changed();
}

void LifeHistory::add_line(const LifeChangeEntry& entry)
{
    // A turn of 0 gets no heading but still becomes the last turn, so entries of turns 3, 0, 3
    // give the heading for 3 twice.
    if (entry.turn > 0 && entry.turn != _last_turn)
        _text += make_turn_heading(entry.turn);
    _last_turn = entry.turn;
    _text += make_line(_game.get(), *_player, entry);
    ++_line_count;
}

void LifeHistory::append_entry(const LifeChangeEntry& entry)
{
    if (!_player)
        return;
    // The history's own copy: it carries the turn that the commit was stamped with.
    add_line(_player->life_history().isEmpty() ? entry : _player->life_history().last());
    Q_EMIT text_changed();
}

QString LifeHistory::make_turn_heading(int turn)
{
    // The closing break makes the heading a line of its own for LifeHistoryLines; _line_count
    // leaves it out.
    return QStringLiteral("<b><font color=\"%1\">%2</font></b><br>")
        .arg(Config::default_ui_gray_color().name(QColor::HexRgb),
             Config::fill(qtTrId(AppStrings::life_history_turn), {QString::number(turn)}).toHtmlEscaped());
}

QString LifeHistory::fill_named(const QString& text, const QHash<QString, QString>& values)
{
    QString out;
    out.reserve(text.size() + 64);
    qsizetype i = 0;
    while (i < text.size()) {
        // A brace that opens no known name is copied and the scan moves on by one character: with
        // 5 for amount, "{{amount}" becomes "{5".
        if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i + 1);
            if (end > i) {
                const QString name = text.mid(i + 1, end - i - 1);
                const auto it = values.constFind(name);
                if (it != values.constEnd()) {
                    out += *it;
                    i = end + 1;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

QString LifeHistory::make_line(const GameData* game, const PlayerData& player, const LifeChangeEntry& entry)
{
    QString line = QStringLiteral("<b><font color=\"%1\">[%2] </font></b>")
                       .arg(Config::default_ui_gray_color().name(QColor::HexRgb),
                            DateTimeUtilities::format_time_from_unix_time(entry.timestamp, QStringLiteral(".")));
    const QString who = colored(player.player_name(), Config::get_player_color(player.player_color()));
    const QString amount = QString::number(qAbs(qint64(entry.life_change)));

    // The first case that fits words the line: comment, counter, commander damage, then plain
    // change. An entry with a comment therefore takes that text even if it also has a commander
    // id.
    if (!entry.comment.isEmpty()) {
        line += who + QLatin1Char(' ') + entry.comment.toHtmlEscaped();
    } else if (const CounterTexts::Line counter = CounterTexts::line(player, entry); counter.key) {
        QHash<QString, QString> values;
        for (auto it = counter.values.cbegin(); it != counter.values.cend(); ++it)
            values.insert(it.key(), it.value().toHtmlEscaped());
        // Inserted last, so the coloured name replaces a counter value under the same key; it is
        // markup already and must not be escaped again.
        values.insert(QStringLiteral("player"), who);
        line += fill_named(qtTrId(counter.key).toHtmlEscaped(), values);
    } else if (entry.commander_id != -1) {
        const PlayerData* owner = game ? game->player_by_commander_id(entry.commander_id) : nullptr;
        if (owner) {
            const char* key = AppStrings::life_history_lost_from_commander;
            // An owner with several commanders needs the wording that tells them apart: with ids 4
            // and 7, an entry for 4 takes the first, one for 7 the second.
            if (owner->commander_ids().size() > 1) {
                key = owner->commander_ids().first() == entry.commander_id
                    ? AppStrings::life_history_lost_from_first_commander
                    : AppStrings::life_history_lost_from_second_commander;
            }
            const QString opponent = colored(owner->player_name(), Config::get_player_color(owner->player_color()));
            line += fill_named(qtTrId(key).toHtmlEscaped(),
                               {{QStringLiteral("player"), who},
                                {QStringLiteral("amount"), amount},
                                {QStringLiteral("opponent"), opponent}});
        } else {
            // A damaged file can name a commander nobody owns: still show the loss, unattributed.
            qCWarning(lc_panel, "Unknown player for commander id: %d.", entry.commander_id);
            line += fill_named(qtTrId(AppStrings::life_history_lost).toHtmlEscaped(),
                               {{QStringLiteral("player"), who}, {QStringLiteral("amount"), amount}});
        }
    } else {
        const char* key = entry.life_change > 0 ? AppStrings::life_history_gained : AppStrings::life_history_lost;
        line += fill_named(qtTrId(key).toHtmlEscaped(),
                           {{QStringLiteral("player"), who}, {QStringLiteral("amount"), amount}});
    }
    line += QStringLiteral("<br>");
    return line;
}
