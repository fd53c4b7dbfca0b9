/*
 * Keeps one row object per counter that a player has in use and turns changes in the rows and
 * records into signals for the panel's bindings. After set_records, the player's counters_changed
 * runs sync_rows, which makes the missing rows and forwards their value and commit signals. add
 * and add_custom write to the player's record and make no row themselves. Pending amounts live in
 * the rows, so committing or cancelling walks the list. The connections use _links as their
 * context; it is declared last and so destroyed first, which cuts them before the members their
 * lambdas read are gone.
 */
#include "counters_section.h"

#include <cmath>

#include "app_strings.h"

CountersSection::CountersSection(const PanelFitting* fitting, QObject* parent) : QObject(parent), _fitting(fitting)
{
    // badge_height is looked up from the size tier, so a new tier has to make bindings read it
    // again.
    connect(fitting, &PanelFitting::size_tier_changed, &_links, [this] { Q_EMIT badges_changed(); });
}

CountersSection::~CountersSection()
{
    // The fade writes panel_opacity on this object, so it is stopped while the section is still
    // whole. The QPointer is null once a finished fade has deleted itself.
    if (_fade)
        _fade->stop();
}

void CountersSection::set_records(const GameDataPtr& game, const PlayerDataPtr& player)
{
    _game = game;
    _player = player;
    if (_player)
        connect(_player.get(), &PlayerData::counters_changed, &_links, [this] { sync_rows(); });
    if (_game) {
        connect(_game.get(), &GameData::designations_changed, &_links, [this] {
            Q_EMIT designations_changed();
            Q_EMIT badges_changed();
        });
    }
    // The player may already have counters in use, and no signal will come for those.
    sync_rows();
    // What can be added depends on the player's commanders too.
    Q_EMIT rows_changed();
    Q_EMIT designations_changed();
    Q_EMIT badges_changed();
}

void CountersSection::set_grace_period(int ms)
{
    if (_grace_period == ms)
        return;
    _grace_period = ms;
    // Rows made later take the period in sync_rows.
    for (CounterComponent* row : _rows)
        row->set_grace_period(ms);
    Q_EMIT grace_period_changed();
}

void CountersSection::sync_rows()
{
    // Rows follow the player's counters in use; a counter stays in use once added, so rows
    // are only ever appended (in the player's order) and keep their pending amounts.
    const QStringList names = _player ? _player->counter_names() : QStringList();
    bool added = false;
    for (const QString& name : names) {
        if (row(name))
            continue;
        auto* row = new CounterComponent(_game, _player, name, this);
        row->set_grace_period(_grace_period);
        connect(row, &CounterComponent::value_changed, &_links, [this] { Q_EMIT value_changed(); });
        connect(row, &CounterComponent::committed, &_links, [this] { Q_EMIT committed(); });
        _rows.append(row);
        added = true;
    }
    // Without a new row the order cannot need mending, and bindings are not woken.
    if (!added)
        return;
    // Appending alone puts a new row last. If the names are A, B, C and rows exist for A and C, B
    // arrives third and is sorted by its index 1 to between them.
    std::stable_sort(_rows.begin(), _rows.end(), [&names](const CounterComponent* a, const CounterComponent* b) {
        return names.indexOf(a->name()) < names.indexOf(b->name());
    });
    Q_EMIT rows_changed();
    Q_EMIT badges_changed();
}

QQmlListProperty<CounterComponent> CountersSection::rows()
{
    // Wraps _rows itself, not a copy, so QML reads the live list and relies on rows_changed to
    // read it again.
    return QQmlListProperty<CounterComponent>(this, &_rows);
}

CounterComponent* CountersSection::row(const QString& name) const
{
    for (CounterComponent* row : _rows) {
        if (row->name() == name)
            return row;
    }
    return nullptr;
}

QStringList CountersSection::addable() const
{
    QStringList out;
    if (!_player)
        return out;
    for (const QString& name : PlayerCounters::builtin_names()) {
        if (!_player->has_counter(name))
            out.append(name);
    }
    // Places count from 1: two commanders offer tax_name(1) and tax_name(2).
    for (int place = 1; place <= _player->commander_ids().size(); ++place) {
        const QString name = PlayerCounters::tax_name(place);
        if (!_player->has_counter(name))
            out.append(name);
    }
    return out;
}

bool CountersSection::custom_full() const
{
    return _player && _player->counters().custom_count() >= PlayerCounters::max_custom_counters;
}

QString CountersSection::spoken_label_of(const QString& name) const
{
    return _player ? CounterComponent::spoken_label_for(*_player, name) : name;
}

QString CountersSection::label_of(const QString& name) const
{
    return _player ? CounterComponent::label_for(*_player, name) : name;
}

bool CountersSection::add(const QString& name)
{
    // Checking against addable() turns down unknown names, taxes of commanders the player lacks
    // and counters already in use.
    if (!_player || !addable().contains(name))
        return false;
    _player->add_counter(name);
    Q_EMIT committed();
    return true;
}

bool CountersSection::add_custom(const QString& typed)
{
    // Normalized before the lookups, so that the name tested is the one that is stored.
    const QString name = PlayerCounters::normalized_name(typed);
    if (!_player || name.isEmpty())
        return false;
    // A name already in use counts as success, but nothing changed, so no signal is sent.
    if (_player->has_counter(name))
        return true;
    if (!_player->add_counter(name))
        return false;
    Q_EMIT rows_changed(); // the count of named counters
    Q_EMIT committed();
    return true;
}

bool CountersSection::is_monarch() const
{
    return _game && _player && _player->is_initialized() && _game->monarch() == _player->id();
}

bool CountersSection::has_initiative() const
{
    return _game && _player && _player->is_initialized() && _game->initiative() == _player->id();
}

void CountersSection::toggle_designation(const QString& name)
{
    if (!_game || !_player || !_player->is_initialized())
        return;
    // The holder is compared by player id, while the designation is given by seat; -1 takes it
    // away.
    const bool held = _game->designations().value(name) == _player->id();
    _game->give_designation(name, held ? -1 : _game->seat_of_player(_player->id()));
}

void CountersSection::choose_day_night(int state)
{
    if (!_game || !_player || !_player->is_initialized())
        return;
    _game->set_day_night(state == _game->day_night() ? int(Designations::Unset) : state,
                         _game->seat_of_player(_player->id()));
}

int CountersSection::badge_height() const
{
    // The clamp keeps the index inside the table: tier 1 gives 34, and a tier above 2 would give
    // 28.
    return badge_heights[std::clamp(int(_fitting->size_tier()), 0, 2)];
}

bool CountersSection::has_pending_changes() const
{
    return std::any_of(_rows.begin(), _rows.end(), [](const CounterComponent* r) { return r->has_pending_change(); });
}

void CountersSection::commit_pending_changes()
{
    for (CounterComponent* row : _rows) {
        // A row stepped +1 and then -1 has nothing pending but counts while its grace timer runs,
        // so it is committed too.
        if (row->has_pending_change())
            row->commit();
    }
}

void CountersSection::cancel_pending_changes()
{
    for (CounterComponent* row : _rows)
        row->cancel();
}

void CountersSection::open_panel()
{
    // Opening an open panel must not start the fade again.
    if (_panel_open)
        return;
    _panel_open = true;
    Q_EMIT panel_changed();
    fade_in();
}

void CountersSection::close_panel()
{
    if (!_panel_open)
        return;
    _panel_open = false;
    Q_EMIT panel_changed();
}

void CountersSection::set_panel_opacity(qreal opacity)
{
    if (qFuzzyCompare(_panel_opacity, opacity))
        return;
    _panel_opacity = opacity;
    Q_EMIT panel_opacity_changed();
}

void CountersSection::fade_in()
{
    // A panel reopened during its fade would otherwise have two animations writing panel_opacity.
    if (_fade)
        _fade->stop();
    set_panel_opacity(0.0);
    auto* fade = new QPropertyAnimation(this, "panel_opacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Seconds to milliseconds: 0.15 becomes 150.
    fade->setDuration(int(std::lround(panel_fade_duration * 1000)));
    _fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
