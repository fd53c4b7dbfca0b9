/*
 * Lets a player step one named counter and writes the result as a single change. Steps add up in
 * _pending and restart the grace timer, whose end calls commit(); cancel() drops them instead.
 * What is shown is worked out from the committed value plus _pending, so steps are visible before
 * they are written. The label and icon follow from the counter's name, and for tax counters the
 * label also depends on the player.
 */
#include "counter_component.h"

#include "app_strings.h"
#include "config.h"
#include "counter_texts.h"
#include "hold_repeat.h"
#include "palette.h"

CounterComponent::CounterComponent(const GameDataPtr& game, const PlayerDataPtr& player, const QString& name,
                                   QObject* parent)
    : QObject(parent), _game(game), _player(player), _name(name)
{
    _grace_timer.setSingleShot(true);
    _grace_timer.setInterval(1500);
    connect(&_grace_timer, &QTimer::timeout, this, &CounterComponent::commit);
    if (_player) {
        // An undo or redo changes the committed value; this row's own commit announces itself.
        connect(_player.get(), &PlayerData::counters_changed, this, [this] {
            if (!_committing)
                Q_EMIT value_changed();
        });
        // A tax counter's label is built from the player's data, so it is worked out again after a
        // rename; refresh_label() stays silent if the text comes out the same.
        connect(_player.get(), &PlayerData::player_name_changed, this, &CounterComponent::refresh_label);
    }
    refresh_label();
}

CounterComponent::~CounterComponent()
{
    _grace_timer.stop();
}

QUrl CounterComponent::icon_for(const QString& name)
{
    QString file = QStringLiteral("counter_custom");
    // The tax test comes first, so tax counters share one icon whatever their place. A name that
    // is neither tax, built in nor a designation keeps the custom icon.
    if (PlayerCounters::tax_place(name) > 0)
        file = QStringLiteral("counter_tax");
    else if (PlayerCounters::is_builtin(name) || PlayerCounters::is_designation(name))
        file = QStringLiteral("counter_") + name;
    return QUrl(QStringLiteral("qrc:/Tableside/assets/icons/%1.svg").arg(file));
}

QString CounterComponent::label_for(const PlayerData& player, const QString& name)
{
    if (const int place = PlayerCounters::tax_place(name); place > 0)
        return qtTrId(AppStrings::counter_tax_for).replace(QStringLiteral("{commander}"), CounterTexts::tax_commander(player, place));
    return CounterTexts::counter_label(name);
}

QString CounterComponent::spoken_label_for(const PlayerData& player, const QString& name)
{
    if (const int place = PlayerCounters::tax_place(name); place > 0)
        return qtTrId(AppStrings::a11y_tax_for).replace(QStringLiteral("{commander}"), CounterTexts::tax_commander(player, place));
    return CounterTexts::spoken_label(name);
}

void CounterComponent::refresh_label()
{
    const QString label = _player ? label_for(*_player, _name) : _name;
    if (label == _label)
        return;
    _label = label;
    Q_EMIT label_changed();
}

int CounterComponent::shown_value() const
{
    return CounterTexts::shown_value(_name, committed_value() + _pending);
}

bool CounterComponent::lethal() const
{
    // Pending steps count, so the colour turns at the step that reaches the limit, before the
    // commit.
    return _name == QLatin1String(PlayerCounters::poison) && committed_value() + _pending >= PlayerCounters::lethal_poison;
}

QColor CounterComponent::value_color() const
{
    return lethal() ? QColor(Palette::panel_lethal) : QColor(Qt::white);
}

void CounterComponent::set_grace_period(int ms)
{
    if (_grace_timer.interval() == ms)
        return;
    _grace_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

void CounterComponent::step(int change)
{
    // With 2 committed and -2 pending, a further -1 would give -1: it is refused and the grace
    // period is not extended.
    if (committed_value() + _pending + change < 0)
        return;
    _grace_timer.start();
    _pending += change;
    Q_EMIT value_changed();
}

void CounterComponent::commit()
{
    _grace_timer.stop();
    bool wrote = false;
    if (_pending != 0 && _player) {
        _committing = true;
        // change_counter() gets the new total, not the difference: 3 committed and +2 pending
        // writes 5. The total is taken before _pending is cleared, and _pending is cleared before
        // the write so that the 2 is not added again on top of the new value.
        const int value = committed_value() + _pending;
        _pending = 0;
        _player->change_counter(_name, value, _game ? _game->game_duration() : 0);
        _committing = false;
        wrote = true;
    }
    Q_EMIT value_changed();
    if (wrote)
        Q_EMIT committed();
}

void CounterComponent::cancel()
{
    _grace_timer.stop();
    _hold.release();
    _pending = 0;
    Q_EMIT value_changed();
}
