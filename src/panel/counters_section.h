#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlListProperty>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "counter_component.h"
#include "game_data.h"
#include "panel_fitting.h"
#include "player_data.h"

// The counters section of a game panel: a row per counter in use, the counters that can be
// added, the table's designations as this player sees them, the counters panel (shown in place
// of the game section, like the commander panel) and the badges on the panel's face.
class CountersSection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel.")

    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    Q_PROPERTY(QQmlListProperty<CounterComponent> rows READ rows NOTIFY rows_changed)
    Q_PROPERTY(int count READ count NOTIFY rows_changed)
    // Built-in counters and own commanders' taxes not in use yet, by saved name.
    Q_PROPERTY(QStringList addable READ addable NOTIFY rows_changed)
    Q_PROPERTY(bool custom_full READ custom_full NOTIFY rows_changed)
    Q_PROPERTY(bool panel_open READ is_panel_open NOTIFY panel_changed)
    Q_PROPERTY(qreal panel_opacity READ panel_opacity WRITE set_panel_opacity NOTIFY panel_opacity_changed)
    // This player holds the monarch, the initiative; the table's day or night.
    Q_PROPERTY(bool monarch READ is_monarch NOTIFY designations_changed)
    Q_PROPERTY(bool initiative READ has_initiative NOTIFY designations_changed)
    Q_PROPERTY(int day_night READ day_night NOTIFY designations_changed)
    // Whether the face shows badges (counters in use or a designation), and their height.
    Q_PROPERTY(bool badges_visible READ badges_visible NOTIFY badges_changed)
    Q_PROPERTY(int badge_height READ badge_height NOTIFY badges_changed)

public:
    // Badge heights on the face by size tier: the life zone gives up no more than this.
    static constexpr int badge_heights[3] = {40, 34, 28};
    static constexpr double panel_fade_duration = 0.15;

    explicit CountersSection(const PanelFitting* fitting, QObject* parent = nullptr);
    ~CountersSection() override;

    void set_records(const GameDataPtr& game, const PlayerDataPtr& player);

    int grace_period() const { return _grace_period; }
    void set_grace_period(int ms);
    QQmlListProperty<CounterComponent> rows();
    const QList<CounterComponent*>& row_list() const { return _rows; }
    CounterComponent* row(const QString& name) const;
    int count() const { return int(_rows.size()); }
    QStringList addable() const;
    bool custom_full() const;
    bool is_panel_open() const { return _panel_open; }
    qreal panel_opacity() const { return _panel_opacity; }
    void set_panel_opacity(qreal opacity);
    bool is_monarch() const;
    bool has_initiative() const;
    int day_night() const { return _game ? _game->day_night() : 0; }
    bool badges_visible() const { return !_rows.isEmpty() || is_monarch() || has_initiative() || day_night() != 0; }
    int badge_height() const;

    Q_INVOKABLE void open_panel();
    Q_INVOKABLE void close_panel();
    // Puts a built-in counter or a tax in use.
    Q_INVOKABLE bool add(const QString& name);
    // Puts a named counter in use; false when the name is empty or six are in use.
    Q_INVOKABLE bool add_custom(const QString& typed);
    // The monarch or the initiative to this player, or from this player to nobody.
    Q_INVOKABLE void toggle_designation(const QString& name);
    // Day, night, or neither when the one that is set is chosen again.
    Q_INVOKABLE void choose_day_night(int state);
    Q_INVOKABLE QString label_of(const QString& name) const;
    Q_INVOKABLE QString spoken_label_of(const QString& name) const;
    Q_INVOKABLE QUrl icon_of(const QString& name) const { return CounterComponent::icon_for(name); }

    bool has_pending_changes() const;
    void commit_pending_changes();
    void cancel_pending_changes();

Q_SIGNALS:
    void grace_period_changed();
    void rows_changed();
    void panel_changed();
    void panel_opacity_changed();
    void designations_changed();
    void badges_changed();
    // A row's pending amount or committed value changed.
    void value_changed();
    // Something the file must hold now: a commit, a counter put in use, a designation.
    void committed();

private:
    void sync_rows();
    void fade_in();

    const PanelFitting* _fitting;
    GameDataPtr _game;
    PlayerDataPtr _player;
    QList<CounterComponent*> _rows;
    int _grace_period = 1500;
    bool _panel_open = false;
    qreal _panel_opacity = 1.0;
    QPointer<QPropertyAnimation> _fade;
    QObject _links;
};
