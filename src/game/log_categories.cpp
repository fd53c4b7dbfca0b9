/*
 * Defines the logging category objects that the header declares, so each exists once in the
 * program; a new category needs a line in both places under the same identifier.
 */
#include "log_categories.h"

Q_LOGGING_CATEGORY(lc_game, "tableside.game")
Q_LOGGING_CATEGORY(lc_seating, "tableside.seating")
Q_LOGGING_CATEGORY(lc_panel, "tableside.panel")
Q_LOGGING_CATEGORY(lc_table, "tableside.table")
Q_LOGGING_CATEGORY(lc_controls, "tableside.controls")
Q_LOGGING_CATEGORY(lc_start, "tableside.start")
Q_LOGGING_CATEGORY(lc_history, "tableside.history")
Q_LOGGING_CATEGORY(lc_cards, "tableside.cards")
Q_LOGGING_CATEGORY(lc_soundboard, "tableside.soundboard")
Q_LOGGING_CATEGORY(lc_device, "tableside.device")
Q_LOGGING_CATEGORY(lc_app, "tableside.app")
