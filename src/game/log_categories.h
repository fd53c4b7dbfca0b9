#pragma once

#include <QLoggingCategory>

// One logging category per subsystem ("tableside.cards", ...), so QT_LOGGING_RULES can show or
// silence each one and QT_MESSAGE_PATTERN can print it. The line's text is the same either way.
Q_DECLARE_LOGGING_CATEGORY(lc_game)
Q_DECLARE_LOGGING_CATEGORY(lc_seating)
Q_DECLARE_LOGGING_CATEGORY(lc_panel)
Q_DECLARE_LOGGING_CATEGORY(lc_table)
Q_DECLARE_LOGGING_CATEGORY(lc_controls)
Q_DECLARE_LOGGING_CATEGORY(lc_start)
Q_DECLARE_LOGGING_CATEGORY(lc_history)
Q_DECLARE_LOGGING_CATEGORY(lc_cards)
Q_DECLARE_LOGGING_CATEGORY(lc_soundboard)
Q_DECLARE_LOGGING_CATEGORY(lc_device)
Q_DECLARE_LOGGING_CATEGORY(lc_app)
