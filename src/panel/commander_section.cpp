/*
 * Gathers the damage rows of one player: create_rows() makes them, passes their signals on and
 * keeps the chip's summary in step with them. Size changes from the fitting decide the layout of
 * the rows and, with the panel and history flags, which parts are visible. The visibility getters
 * work out their answer on each call, so code that changes one of their inputs must emit
 * sections_changed for bindings to read them again.
 */
#include "commander_section.h"

#include <algorithm>
#include <cmath>

CommanderSection::CommanderSection(const PanelFitting* fitting, QObject* parent) : QObject(parent), _fitting(fitting)
{
    connect(fitting, &PanelFitting::size_tier_changed, &_links, [this] { Q_EMIT sections_changed(); });
    // Also on width changes within a tier: the stacked rows follow the width.
    connect(fitting, &PanelFitting::local_size_changed, &_links, [this] {
        Q_EMIT sections_changed();
        update_rows_layout();
    });
}

CommanderSection::~CommanderSection()
{
    if (_section_fade)
        _section_fade->stop();
}

void CommanderSection::set_title(const QString& title)
{
    if (_panel_title == title)
        return;
    _panel_title = title;
    Q_EMIT panel_title_changed();
}

void CommanderSection::set_grace_period(int ms)
{
    if (_grace_period == ms)
        return;
    _grace_period = ms;
    for (CommanderComponent* row : _rows)
        row->set_grace_period(ms);
    Q_EMIT grace_period_changed();
}

void CommanderSection::create_rows(const GameDataPtr& game, const PlayerDataPtr& player)
{
    if (!game || !player)
        return;
    QList<PlayerDataPtr> owners;
    for (const PlayerDataPtr& other : game->players()) {
        if (other != player)
            owners.append(other);
    }
    // For player B among A, B and C the owners become A, C, B. The rows made below are appended to
    // those already there, so this expects one call per section.
    owners.append(player);

    for (const PlayerDataPtr& owner : owners) {
        for (int id : owner->commander_ids()) {
            auto* row = new CommanderComponent(player, id, this);
            row->set_game(game);
            row->set_grace_period(_grace_period);
            row->setup(owner.get());
            // With _links as context these connections end before the base class deletes the rows,
            // which are its children, so nothing a row emits then can reach members that are gone.
            connect(row, &CommanderComponent::life_buffer_changed, &_links, [this] { Q_EMIT pending_changed(); });
            connect(row, &CommanderComponent::damage_changed, &_links, [this] {
                update_summary();
                Q_EMIT damage_changed();
            });
            connect(row, &CommanderComponent::committed, &_links, [this] { Q_EMIT committed(); });
            _rows.append(row);
        }
    }
    Q_EMIT rows_changed();
    Q_EMIT sections_changed();
    // New rows start unstacked, so they need this even when the width has not changed.
    update_rows_layout();
    update_summary();
}

QQmlListProperty<CommanderComponent> CommanderSection::rows()
{
    return QQmlListProperty<CommanderComponent>(this, &_rows);
}

int CommanderSection::pending_total() const
{
    // Pending damage is negative here: rows at -3 and +1 sum to -2.
    int total = 0;
    for (const CommanderComponent* row : _rows)
        total += row->life_buffer();
    return total;
}

bool CommanderSection::any_committing() const
{
    // True only while a row is inside commit(), for handlers that run during the write; that
    // commit's own damage_changed and committed come after the flag is cleared.
    return std::any_of(_rows.begin(), _rows.end(), [](const CommanderComponent* row) { return row->is_committing(); });
}

bool CommanderSection::any_lethal() const
{
    return std::any_of(_rows.begin(), _rows.end(), [](const CommanderComponent* row) { return row->lethal(); });
}

bool CommanderSection::has_pending_changes() const
{
    return std::any_of(_rows.begin(), _rows.end(),
                       [](const CommanderComponent* row) { return row->has_pending_change(); });
}

void CommanderSection::commit_pending_changes()
{
    for (CommanderComponent* row : _rows) {
        // This also takes a row whose steps cancelled each other out: its commit writes nothing
        // but stops its timer.
        if (row->has_pending_change())
            row->commit();
    }
}

void CommanderSection::cancel_pending_changes()
{
    for (CommanderComponent* row : _rows)
        row->cancel();
}

void CommanderSection::update_summary()
{
    // The counters of the strip bind to their rows' shown damage; the chip shows the highest.
    int highest = 0;
    QColor highest_color(Qt::white);
    for (const CommanderComponent* row : _rows) {
        const int damage = row->get_shown_damage();
        // The first row wins a tie: damages of 4, 7 and 7 give the second row's colour. With no
        // damage at all the chip gets 0 and white.
        if (damage > highest) {
            highest = damage;
            highest_color = row->get_opponent_color();
        }
    }
    // The colour is compared too, since the lead can pass to another commander at the same value.
    if (highest == _chip_value && highest_color == _chip_color)
        return;
    _chip_value = highest;
    _chip_color = highest_color;
    Q_EMIT summary_changed();
}

void CommanderSection::update_rows_layout()
{
    const bool stacked = _fitting->local_size().width() < stacked_rows_max_width;
    for (CommanderComponent* row : _rows)
        row->set_stacked(stacked);
    if (stacked != _rows_stacked) {
        _rows_stacked = stacked;
        Q_EMIT rows_stacked_changed();
    }
}

void CommanderSection::open_panel()
{
    _panel_open = true;
    Q_EMIT sections_changed();
    fade_in_section();
}

void CommanderSection::close_panel()
{
    _panel_open = false;
    Q_EMIT sections_changed();
    fade_in_section();
}

void CommanderSection::set_section_opacity(qreal opacity)
{
    if (qFuzzyCompare(_section_opacity, opacity))
        return;
    _section_opacity = opacity;
    Q_EMIT section_opacity_changed();
}

void CommanderSection::fade_in_section()
{
    // The section just shown (the game section or the commander panel) takes this opacity.
    if (_section_fade)
        _section_fade->stop();
    set_section_opacity(0.0);
    // The animation finds the property by this string and writes it through set_section_opacity(),
    // so renaming the property means changing the string as well.
    auto* fade = new QPropertyAnimation(this, "section_opacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(int(std::lround(panel_fade_duration * 1000)));
    fade->setEasingCurve(QEasingCurve::Linear);
    _section_fade = fade;
    // DeleteWhenStopped frees the animation when it ends; _section_fade is a QPointer and turns
    // null with it, so the next fade does not stop a deleted object.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void CommanderSection::set_history_shown(bool shown)
{
    _history_shown = shown;
    Q_EMIT sections_changed();
}

bool CommanderSection::strip_visible() const
{
    // An empty row list hides both strip and chip. Otherwise the tier allows just one of them, and
    // the history hides the strip but not the chip.
    return !_rows.isEmpty() && !_history_shown && _fitting->size_tier() == PanelFitting::SizeTier::Regular;
}

bool CommanderSection::chip_visible() const
{
    return !_rows.isEmpty() && _fitting->size_tier() != PanelFitting::SizeTier::Regular;
}
