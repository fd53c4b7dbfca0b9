#pragma once

#include <QColor>
#include <QVariant>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

// Fixed vocabulary of the life counter: the enums stored in saved games, the colour palette,
// the seating-layout tables and a few user-interface constants. Everything here is a pure
// function of its arguments (apart from translation lookups and error lines).
class Config : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Enum members are reached as Config.GameMode.Commander, never unscoped: GameMode and
    // StartingHealth share member names.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(int default_players_count MEMBER default_players_count CONSTANT)
    Q_PROPERTY(QColor default_ui_gray_color READ default_ui_gray_color CONSTANT)
    Q_PROPERTY(int smooth_fps MEMBER smooth_fps CONSTANT)
    Q_PROPERTY(double button_down_scale MEMBER button_down_scale CONSTANT)
    Q_PROPERTY(double long_press_hp_button_delay MEMBER long_press_hp_button_delay CONSTANT)
    Q_PROPERTY(double long_press_hp_per_second MEMBER long_press_hp_per_second CONSTANT)
    Q_PROPERTY(QList<QColor> player_color_dictionary READ player_colors CONSTANT)

public:
    enum class GameMode { Commander = 0, Standard = 1 };
    Q_ENUM(GameMode)
    enum class StartingHealth { Commander = 40, Standard = 20 };
    Q_ENUM(StartingHealth)
    enum class PlayerColor { Unset = 0, Gray = 1, Green = 2, Orange = 3, Pink = 4, Purple = 5, Teal = 6, Yellow = 7 };
    Q_ENUM(PlayerColor)
    enum class PlayerOrder { Manual = 0, KeepOrderRandomFirstPlayer = 1, RandomOrderRandomFirstPlayer = 2 };
    Q_ENUM(PlayerOrder)
    enum class SeatLayout { FaceToFace = 0, SidesAndEnd = 1, EndAndSides = 2, Sides = 3, AroundTheTable = 4 };
    Q_ENUM(SeatLayout)
    enum class PlayerComponentOrientation { Vertical = 0, VerticalInverted = 1, HorizontalLeft = 2, HorizontalRight = 3 };
    Q_ENUM(PlayerComponentOrientation)

    static constexpr int default_players_count = 2;
    static constexpr GameMode default_game_mode = GameMode::Commander;
    static constexpr PlayerOrder default_player_order = PlayerOrder::Manual;
    static constexpr int smooth_fps = 60;
    static constexpr double button_down_scale = 0.8;
    static constexpr double text_scale_min_canvas_height = 1194.0;
    static constexpr double text_scale_max_canvas_height = 1800.0;
    static constexpr double text_scale_max = 1.3;
    static constexpr double long_press_hp_button_delay = 0.3;
    static constexpr double long_press_hp_per_second = 0.1;
    static constexpr double seat_side_row_weight = 1.0;
    static constexpr double seat_end_weight = 0.75;
    static constexpr double seat_face_to_face_end_weight = 1.0;

    explicit Config(QObject* parent = nullptr) : QObject(parent) {}

    static QColor default_ui_gray_color() { return Palette::text_dim; }
    // The palette in its fixed order, Gray to Yellow; Unset has no entry.
    static const QList<PlayerColor>& palette();
    static QList<QColor> player_colors();

    Q_INVOKABLE static int get_starting_health(Config::GameMode mode);
    Q_INVOKABLE static QColor get_player_color(Config::PlayerColor color);
    Q_INVOKABLE static QString get_player_order_name(Config::PlayerOrder order);
    Q_INVOKABLE static QString get_small_icon_for_game_mode(Config::GameMode mode);
    Q_INVOKABLE static QString default_game_name();
    Q_INVOKABLE static QString default_player_name();
    Q_INVOKABLE static QList<Config::SeatLayout> get_seat_layouts(int player_count);
    Q_INVOKABLE static Config::SeatLayout get_default_seat_layout(int player_count);
    Q_INVOKABLE static bool is_seat_layout_valid(Config::SeatLayout layout, int player_count);
    Q_INVOKABLE static QString seat_layout_to_string(Config::SeatLayout layout);
    Q_INVOKABLE static Config::SeatLayout seat_layout_from_string(const QString& text, int player_count);
    Q_INVOKABLE static bool get_seat_layout_has_top_end(Config::SeatLayout layout);
    Q_INVOKABLE static bool get_seat_layout_has_bottom_end(Config::SeatLayout layout);
    Q_INVOKABLE static int get_seat_layout_side_rows(Config::SeatLayout layout, int player_count);
    Q_INVOKABLE static QList<Config::PlayerComponentOrientation> get_seat_orientations(Config::SeatLayout layout,
                                                                                        int player_count);
    Q_INVOKABLE static double get_end_weight(Config::SeatLayout layout);
    Q_INVOKABLE static double get_text_scale(double canvas_height);

    // Fills printf-style placeholders (%s, %d, %i; %% is a literal percent) in order.
    static QString fill(const QString& text, const QStringList& values);
    // A name (typed by a player, read from a file) as part of a text: its direction isolated
    // (U+2068 ... U+2069), so that its right-to-left letters or direction overrides never turn
    // the text around it, nor the alignment of a label that starts with it.
    Q_INVOKABLE static QString isolated(const QString& name);
    Q_INVOKABLE static QString fill_placeholders(const QString& text, const QVariantList& values);
};
