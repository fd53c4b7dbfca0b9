// The commander section of the game panel: the rows, the strip and chip that sum them up, the
// commander panel and the sections shown.
#include "player_game_component.h"

#include <algorithm>

// Makes one row for each commander id of each player. Rows are appended to the list without
// clearing it, so this is meant to run once per panel, after the game and the player are set.
void PlayerGameComponent::create_commander_components()
{
    Q_ASSERT_X(player(), "PlayerGameComponent::create_commander_components",
               "Player has to be initialized before adding to the scene.");
    if (!game() || !player())
        return;
    QList<PlayerDataPtr> owners;
    for (const PlayerDataPtr& other : game()->players()) {
        if (other != player_ptr())
            owners.append(other);
    }
    // The panel's own player goes last, which puts the opponents' commanders first in the rows.
    // With four players of one commander each, the fourth row is the player's own.
    owners.append(player_ptr());

    for (const PlayerDataPtr& owner : owners) {
        for (int id : owner->commander_ids()) {
            auto* row = new CommanderComponent(player_ptr(), id, this);
            row->set_game(game_ptr());
            row->set_grace_period(_commander_grace_period);
            row->setup();
            connect(row, &CommanderComponent::life_buffer_changed, &_links,
                    [this](int k, int v) { on_commander_life_buffer_changed(k, v); });
            connect(row, &CommanderComponent::damage_changed, &_links, [this] { on_commander_damage_changed(); });
            // Other rows or the life buffer may still hold unsaved changes when one row commits;
            // the change label fades only when nothing is left pending.
            connect(row, &CommanderComponent::committed, &_links, [this] {
                if (pending_total() == 0)
                    fade_change_label();
                Q_EMIT change_committed();
            });
            _commander_components.append(row);
        }
    }
    // Announced after the last append, so the view never reads a half-filled list; what is derived
    // from the rows is then brought up to date.
    Q_EMIT commander_rows_changed();
    update_sections();
    update_rows_layout();
    update_summary();
    // Passed as not animated: a state found while the rows are being built is no event of play and
    // must not flash the glow.
    update_life_state(player()->health() + pending_total(), false);
}

QQmlListProperty<CommanderComponent> PlayerGameComponent::commander_rows()
{
    return QQmlListProperty<CommanderComponent>(this, &_commander_components);
}

bool PlayerGameComponent::any_row_committing() const
{
    return std::any_of(_commander_components.begin(), _commander_components.end(),
                       [](const CommanderComponent* row) { return row->is_committing(); });
}

void PlayerGameComponent::on_commander_life_buffer_changed(int commander_id, int value)
{
    // The value replaces the row's earlier one instead of adding to it, so pending_total counts
    // each commander's current buffer once. It is stored even while a row commits, but the label
    // then waits: shown life is health plus pending changes, and a refresh between the two updates
    // could show a wrong sum.
    _commander_life_buffer[commander_id] = value;
    if (any_row_committing())
        return;
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
}

void PlayerGameComponent::on_commander_damage_changed()
{
    update_summary();
    update_life_label();
}

void PlayerGameComponent::update_summary()
{
    // The counters of the strip bind to their rows' shown damage; the chip shows the highest.
    int highest = 0;
    QColor highest_color(Qt::white);
    for (const CommanderComponent* row : _commander_components) {
        const int damage = row->get_shown_damage();
        // The strict comparison lets the first of equal rows keep its colour: with damage 5, 12
        // and 12 the chip shows 12 in the second row's colour. Without damage it stays at 0 and
        // white.
        if (damage > highest) {
            highest = damage;
            highest_color = row->get_opponent_color();
        }
    }
    if (highest == _chip_value && highest_color == _chip_color)
        return;
    _chip_value = highest;
    _chip_color = highest_color;
    Q_EMIT summary_changed();
}

void PlayerGameComponent::update_rows_layout()
{
    const bool stacked = get_local_size().width() < stacked_rows_max_width;
    // Set on the rows even when the panel's own flag stays the same, because newly created rows
    // have not been told yet.
    for (CommanderComponent* row : _commander_components)
        row->set_stacked(stacked);
    if (stacked != _rows_stacked) {
        _rows_stacked = stacked;
        Q_EMIT rows_stacked_changed();
    }
}

void PlayerGameComponent::open_commander_panel()
{
    _is_commander_panel_open = true;
    update_sections();
    fade_in_section();
}

void PlayerGameComponent::close_commander_panel()
{
    _is_commander_panel_open = false;
    update_sections();
    fade_in_section();
}

void PlayerGameComponent::set_section_opacity(qreal opacity)
{
    if (qFuzzyCompare(_section_opacity, opacity))
        return;
    _section_opacity = opacity;
    Q_EMIT section_opacity_changed();
}

void PlayerGameComponent::fade_in_section()
{
    // The section just shown (the game section or the commander panel) takes this opacity.
    if (_section_fade)
        _section_fade->stop();
    // A fade still running is stopped first, or two animations would write the same property. The
    // drop to zero happens in the same call as the switch of sections, so no frame shows the new
    // section at full opacity before it fades in.
    set_section_opacity(0.0);
    QPropertyAnimation* fade = animate("section_opacity", 0.0, 1.0, panel_fade_duration, QEasingCurve::Linear);
    _section_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::set_history_shown(bool shown)
{
    _history_shown = shown;
    update_sections();
}

// The strip needs the regular size and the chip any other, so the two are never visible together.
// The history hides the strip but has no effect on the chip.
bool PlayerGameComponent::counter_strip_visible() const
{
    return !_commander_components.isEmpty() && !_history_shown && _size_tier == SizeTier::Regular;
}

bool PlayerGameComponent::commander_chip_visible() const
{
    return !_commander_components.isEmpty() && _size_tier != SizeTier::Regular;
}

// The visibility getters compute their answer from the current flags, so a signal is enough and no
// result has to be stored.
void PlayerGameComponent::update_sections()
{
    Q_EMIT sections_changed();
}
