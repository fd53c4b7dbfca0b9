/*
 * Chooses the words for a counter by comparing its name with the PlayerCounters constants, and
 * builds history lines in two stages. line() picks a translation id and the values for its
 * placeholders, without translating the sentence itself; plain_line() then translates the id and
 * puts the values in. Both label functions end in a fallback: spoken_label hands what it doesn't
 * know to counter_label, which returns an unknown name unchanged.
 */
#include "counter_texts.h"

#include "app_strings.h"
#include "designations.h"
#include "player_data.h"

namespace CounterTexts {

QString counter_label(const QString& name)
{
    if (name == QLatin1String(PlayerCounters::poison))
        return qtTrId(AppStrings::counter_poison);
    if (name == QLatin1String(PlayerCounters::energy))
        return qtTrId(AppStrings::counter_energy);
    if (name == QLatin1String(PlayerCounters::experience))
        return qtTrId(AppStrings::counter_experience);
    if (name == QLatin1String(PlayerCounters::rad))
        return qtTrId(AppStrings::counter_rad);
    if (PlayerCounters::tax_place(name) > 0)
        return qtTrId(AppStrings::counter_tax);
    if (name == QLatin1String(PlayerCounters::monarch))
        return qtTrId(AppStrings::designation_monarch);
    if (name == QLatin1String(PlayerCounters::initiative))
        return qtTrId(AppStrings::designation_initiative);
    return name;
}

QString spoken_label(const QString& name)
{
    if (name == QLatin1String(PlayerCounters::poison))
        return qtTrId(AppStrings::a11y_poison);
    if (name == QLatin1String(PlayerCounters::energy))
        return qtTrId(AppStrings::a11y_energy);
    if (name == QLatin1String(PlayerCounters::experience))
        return qtTrId(AppStrings::a11y_experience);
    if (name == QLatin1String(PlayerCounters::rad))
        return qtTrId(AppStrings::a11y_rad);
    if (name == QLatin1String(PlayerCounters::monarch))
        return qtTrId(AppStrings::a11y_monarch);
    if (name == QLatin1String(PlayerCounters::initiative))
        return qtTrId(AppStrings::a11y_initiative);
    // Taxes and custom names have no spoken form of their own and read as they are shown.
    return counter_label(name);
}

QString tax_commander(const PlayerData& player, int place)
{
    // The place is added only when the player has several commanders, since the name alone would
    // then be ambiguous.
    if (player.commander_ids().size() > 1)
        return player.player_name() + QStringLiteral(" · ") + QString::number(place);
    return player.player_name();
}

int shown_value(const QString& name, int value)
{
    return PlayerCounters::tax_place(name) > 0 ? value * PlayerCounters::tax_per_cast : value;
}

Line line(const PlayerData& player, const LifeChangeEntry& entry)
{
    Line out;
    const QString& name = entry.counter;
    // The key stays null for an entry without a counter, and callers have to check it before
    // translating.
    if (name.isEmpty())
        return out;
    out.values.insert(QStringLiteral("player"), player.player_name());
    // For monarch and initiative, counter_value is the id of the holder after the change, so any
    // id but this player's gives the "gone" line.
    const bool holder = player.is_initialized() && entry.counter_value == player.id();
    if (name == QLatin1String(PlayerCounters::monarch)) {
        out.key = holder ? AppStrings::counter_history_monarch : AppStrings::counter_history_monarch_gone;
    } else if (name == QLatin1String(PlayerCounters::initiative)) {
        out.key = holder ? AppStrings::counter_history_initiative : AppStrings::counter_history_initiative_gone;
    } else if (name == QLatin1String(PlayerCounters::day_night)) {
        out.key = entry.counter_value == Designations::Day     ? AppStrings::counter_history_day
                  : entry.counter_value == Designations::Night ? AppStrings::counter_history_night
                                                               : AppStrings::counter_history_day_night_unset;
    } else if (const int place = PlayerCounters::tax_place(name); place > 0) {
        out.key = AppStrings::counter_history_tax;
        out.values.insert(QStringLiteral("commander"), tax_commander(player, place));
        // A tax line shows the total after the change, not the step: going from 1 cast to 2 gives
        // "4".
        out.values.insert(QStringLiteral("amount"), QString::number(shown_value(name, entry.counter_value)));
    } else {
        // The difference of two ints may not fit in an int, so it is taken in 64 bits. From 5 to 3
        // the change is -2, which picks the "lost" text with amount "2"; no change at all counts
        // as "got" with "0".
        const qint64 change = qint64(entry.counter_value) - entry.counter_before;
        out.key = change >= 0 ? AppStrings::counter_history_got : AppStrings::counter_history_lost;
        out.values.insert(QStringLiteral("amount"), QString::number(qAbs(change)));
        out.values.insert(QStringLiteral("counter"), counter_label(name));
    }
    return out;
}

QString plain_line(const PlayerData& player, const LifeChangeEntry& entry)
{
    const Line l = line(player, entry);
    if (!l.key)
        return {};
    // One pass, so a name that reads like a placeholder stays as it is.
    const QString text = qtTrId(l.key);
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i + 1);
            // Without a closing brace, end is -1 and the lookup is skipped.
            const auto it = end > i ? l.values.constFind(text.mid(i + 1, end - i - 1)) : l.values.constEnd();
            if (it != l.values.constEnd()) {
                out += *it;
                i = end + 1;
                continue;
            }
        }
        // An opening brace that starts no known placeholder is copied alone, and the scan goes on
        // right behind it. In "{x{player}" the first brace therefore stays, and the inner
        // placeholder is still filled.
        out += text[i++];
    }
    return out;
}

} // namespace CounterTexts
