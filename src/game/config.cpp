/*
 * Turns Config's enum values into colors, texts, icon paths and a seating plan. Seating rests on
 * two tables: get_seat_layouts says which layouts a player count allows, and shape_of says which
 * ends a layout uses. Side rows and orientations are computed from these, so a new layout needs an
 * entry in both. Apart from the palette list, which is built once, nothing is kept between calls.
 */
#include "config.h"

#include <QMetaEnum>
#include <QVariant>

#include "app_strings.h"
#include "log_categories.h"
#include "palette.h"

namespace {

struct LayoutShape
{
    bool top_end;
    bool bottom_end;
};

LayoutShape shape_of(Config::SeatLayout layout)
{
    switch (layout) {
    case Config::SeatLayout::FaceToFace: return {true, true};
    case Config::SeatLayout::SidesAndEnd: return {false, true};
    case Config::SeatLayout::EndAndSides: return {true, false};
    case Config::SeatLayout::Sides: return {false, false};
    case Config::SeatLayout::AroundTheTable: return {true, true};
    }
    // A value outside the enum ends up here and is treated like Sides, with no end seats.
    return {false, false};
}

} // namespace

const QList<Config::PlayerColor>& Config::palette()
{
    static const QList<PlayerColor> colors{PlayerColor::Gray,   PlayerColor::Green, PlayerColor::Orange,
                                           PlayerColor::Pink,   PlayerColor::Purple, PlayerColor::Teal,
                                           PlayerColor::Yellow};
    return colors;
}

QList<QColor> Config::player_colors()
{
    // Index 0 is Gray, whose enum value is 1, so a color's index is its enum value minus one as
    // long as palette() keeps the enum's order.
    QList<QColor> out;
    for (PlayerColor c : palette())
        out.append(get_player_color(c));
    return out;
}

int Config::get_starting_health(GameMode mode)
{
    return mode == GameMode::Commander ? int(StartingHealth::Commander) : int(StartingHealth::Standard);
}

QColor Config::get_player_color(PlayerColor color)
{
    switch (color) {
    case PlayerColor::Unset:
    case PlayerColor::Gray: return Palette::player_gray;
    case PlayerColor::Green: return Palette::player_green;
    case PlayerColor::Orange: return Palette::player_orange;
    case PlayerColor::Pink: return Palette::player_pink;
    case PlayerColor::Purple: return Palette::player_purple;
    case PlayerColor::Teal: return Palette::player_teal;
    case PlayerColor::Yellow: return Palette::player_yellow;
    }
    // Only a number outside the enum gets past the switch; Unset is expected and takes gray
    // without a warning.
    qCWarning(lc_game, "Unknown player color: %d.", int(color));
    return Palette::player_gray;
}

QString Config::get_player_order_name(PlayerOrder order)
{
    switch (order) {
    case PlayerOrder::KeepOrderRandomFirstPlayer: return qtTrId(AppStrings::main_menu_keep_order_random_first_player);
    case PlayerOrder::RandomOrderRandomFirstPlayer:
        return qtTrId(AppStrings::main_menu_random_order_random_first_player);
    case PlayerOrder::Manual: break;
    }
    // Manual and any value outside the enum share this text.
    return qtTrId(AppStrings::main_menu_manual_order);
}

QString Config::get_small_icon_for_game_mode(GameMode mode)
{
    if (mode == GameMode::Standard)
        return QStringLiteral("qrc:/Tableside/assets/icons/mode_standard.svg");
    return QStringLiteral("qrc:/Tableside/assets/icons/mode_commander.svg");
}

QString Config::default_game_name()
{
    return qtTrId(AppStrings::generic_default_game_name);
}

QString Config::default_player_name()
{
    // Game::create_player passes this text through fill() with the player's id, counted from 0.
    return qtTrId(AppStrings::player_component_player_name);
}

QList<Config::SeatLayout> Config::get_seat_layouts(int player_count)
{
    // The first entry of each list is that count's default, so the order matters: 4 players start
    // with Sides, 5 with SidesAndEnd. An empty list means the count has no seating.
    switch (player_count) {
    case 2: return {SeatLayout::FaceToFace};
    case 3:
    case 5: return {SeatLayout::SidesAndEnd, SeatLayout::EndAndSides};
    case 4:
    case 6: return {SeatLayout::Sides, SeatLayout::AroundTheTable};
    default: return {};
    }
}

Config::SeatLayout Config::get_default_seat_layout(int player_count)
{
    const QList<SeatLayout> layouts = get_seat_layouts(player_count);
    if (layouts.isEmpty()) {
        qCWarning(lc_game, "No seat layouts for player count: %d.", player_count);
        return SeatLayout::Sides;
    }
    return layouts.first();
}

bool Config::is_seat_layout_valid(SeatLayout layout, int player_count)
{
    return get_seat_layouts(player_count).contains(layout);
}

QString Config::seat_layout_to_string(SeatLayout layout)
{
    // A value outside the enum has no key, which gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<SeatLayout>().valueToKey(int(layout)));
}

Config::SeatLayout Config::seat_layout_from_string(const QString& text, int player_count)
{
    const QMetaEnum meta = QMetaEnum::fromType<SeatLayout>();
    // Only layouts allowed for this count are compared, so "Sides" with 3 players finds no match
    // and becomes the default, SidesAndEnd.
    for (SeatLayout layout : get_seat_layouts(player_count)) {
        if (text == QLatin1String(meta.valueToKey(int(layout))))
            return layout;
    }
    return get_default_seat_layout(player_count);
}

bool Config::get_seat_layout_has_top_end(SeatLayout layout)
{
    return shape_of(layout).top_end;
}

bool Config::get_seat_layout_has_bottom_end(SeatLayout layout)
{
    return shape_of(layout).bottom_end;
}

int Config::get_seat_layout_side_rows(SeatLayout layout, int player_count)
{
    const LayoutShape shape = shape_of(layout);
    const int ends = (shape.top_end ? 1 : 0) + (shape.bottom_end ? 1 : 0);
    // Players not at an end are split over two sides: 5 in SidesAndEnd give (5 - 1) / 2 = 2 rows.
    // An odd remainder is rounded down, so the layout has to suit the count for everyone to get a
    // seat.
    return std::max(player_count - ends, 0) / 2;
}

QList<Config::PlayerComponentOrientation> Config::get_seat_orientations(SeatLayout layout, int player_count)
{
    const LayoutShape shape = shape_of(layout);
    const int side_rows = get_seat_layout_side_rows(layout, player_count);
    // The order is bottom end, one side, top end, other side. For 5 players in EndAndSides that is
    // two HorizontalLeft, one VerticalInverted, two HorizontalRight.
    QList<PlayerComponentOrientation> out;
    if (shape.bottom_end)
        out.append(PlayerComponentOrientation::Vertical);
    for (int i = 0; i < side_rows; ++i)
        out.append(PlayerComponentOrientation::HorizontalLeft);
    if (shape.top_end)
        out.append(PlayerComponentOrientation::VerticalInverted);
    for (int i = 0; i < side_rows; ++i)
        out.append(PlayerComponentOrientation::HorizontalRight);
    return out;
}

double Config::get_end_weight(SeatLayout layout)
{
    // FaceToFace has the same shape as AroundTheTable, so the layout itself must be tested here.
    return layout == SeatLayout::FaceToFace ? seat_face_to_face_end_weight : seat_end_weight;
}

double Config::get_text_scale(double canvas_height)
{
    // The weight runs from 0 at 1194 to 1 at 1800 and is clamped outside that range; a height of
    // 1497 gives 0.5 and so a scale of 1.15.
    const double weight = std::clamp((canvas_height - text_scale_min_canvas_height)
                                         / (text_scale_max_canvas_height - text_scale_min_canvas_height),
                                     0.0, 1.0);
    return 1.0 + (text_scale_max - 1.0) * weight;
}

QString Config::isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

QString Config::fill(const QString& text, const QStringList& values)
{
    QString out;
    out.reserve(text.size() + 16);
    // Inserted values are never scanned again, so a "%s" inside a player's name stays as typed.
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size()) {
            const QChar kind = text.at(i + 1);
            if (kind == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (kind == u's' || kind == u'd' || kind == u'i') {
                // A placeholder without a value left is dropped from the text; surplus values are
                // ignored.
                if (next < values.size())
                    out += values.at(next);
                ++next;
                ++i;
                continue;
            }
        }
        // A % at the very end, or before any other letter, is copied like ordinary text.
        out += c;
    }
    return out;
}

QString Config::fill_placeholders(const QString& text, const QVariantList& values)
{
    QStringList strings;
    for (const QVariant& v : values)
        strings.append(v.toString());
    return fill(text, strings);
}
