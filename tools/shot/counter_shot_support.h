#pragma once

#include <QString>
#include <QStringList>

#include "game_data.h"
#include "player_data.h"

// The counters and designations of the shots: "NAME=N[,NAME=N]" on one player, committed as the
// panel commits (so the history has their lines). Names are the saved ones ("poison", "tax_1")
// or a named counter as typed; "tax" is the first commander's tax. A tax counts casts.
inline bool apply_counter_values(PlayerData& player, const QString& values, int timestamp, QString* error)
{
    for (const QString& item : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        bool ok = parts.size() == 2;
        const int value = ok ? parts.at(1).toInt(&ok) : 0;
        QString name = parts.value(0).trimmed();
        if (name.compare(QLatin1String("tax"), Qt::CaseInsensitive) == 0)
            name = PlayerCounters::tax_name(1);
        else if (!PlayerCounters::is_builtin(name.toLower()))
            name = PlayerCounters::normalized_name(name);
        else
            name = name.toLower();
        if (!ok || name.isEmpty() || value < 0 || !player.add_counter(name)) {
            *error = QStringLiteral("Bad --counters item: ") + item;
            return false;
        }
        player.change_counter(name, value, timestamp);
    }
    return true;
}
