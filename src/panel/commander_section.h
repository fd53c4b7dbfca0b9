#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include "commander_component.h"
#include "game_data.h"
#include "panel_fitting.h"
#include "player_data.h"

// The commander section of a game panel: the rows of damage taken from each commander, the
// strip and the chip that sum them up, the commander panel, and which of the panel's sections
// shows (the game section or the commander panel, the life zone or the life history).
class CommanderSection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel.")

    Q_PROPERTY(int grace_period READ grace_period WRITE set_grace_period NOTIFY grace_period_changed)
    Q_PROPERTY(QQmlListProperty<CommanderComponent> rows READ rows NOTIFY rows_changed)
    Q_PROPERTY(int count READ count NOTIFY rows_changed)
    Q_PROPERTY(QString panel_title READ panel_title NOTIFY panel_title_changed)
    Q_PROPERTY(int chip_value READ chip_value NOTIFY summary_changed)
    Q_PROPERTY(QColor chip_color READ chip_color NOTIFY summary_changed)
    Q_PROPERTY(int counter_label_size READ counter_label_size CONSTANT)
    // Whether the rows put the owner's name on a line of its own (narrow panels).
    Q_PROPERTY(bool rows_stacked READ rows_stacked NOTIFY rows_stacked_changed)
    Q_PROPERTY(bool panel_open READ is_panel_open NOTIFY sections_changed)
    Q_PROPERTY(bool history_shown READ is_history_shown NOTIFY sections_changed)
    Q_PROPERTY(bool game_section_visible READ game_section_visible NOTIFY sections_changed)
    Q_PROPERTY(bool life_zone_visible READ life_zone_visible NOTIFY sections_changed)
    Q_PROPERTY(bool strip_visible READ strip_visible NOTIFY sections_changed)
    Q_PROPERTY(bool chip_visible READ chip_visible NOTIFY sections_changed)
    Q_PROPERTY(qreal section_opacity READ section_opacity WRITE set_section_opacity NOTIFY section_opacity_changed)

public:
    static constexpr int counter_font_size = 34;
    static constexpr double stacked_rows_max_width = 400;
    static constexpr double panel_fade_duration = 0.15;

    // The fitting gives the tier and the width that the strip, the chip and the rows follow.
    explicit CommanderSection(const PanelFitting* fitting, QObject* parent = nullptr);
    ~CommanderSection() override;

    void set_title(const QString& title);
    // One row per commander of the game, the other players' first in seat order and the
    // player's own last.
    void create_rows(const GameDataPtr& game, const PlayerDataPtr& player);

    Q_INVOKABLE void open_panel();
    Q_INVOKABLE void close_panel();
    Q_INVOKABLE void set_history_shown(bool shown);

    int grace_period() const { return _grace_period; }
    void set_grace_period(int ms);
    QQmlListProperty<CommanderComponent> rows();
    const QList<CommanderComponent*>& row_list() const { return _rows; }
    int count() const { return int(_rows.size()); }
    QString panel_title() const { return _panel_title; }
    int chip_value() const { return _chip_value; }
    QColor chip_color() const { return _chip_color; }
    int counter_label_size() const { return counter_font_size; }
    bool rows_stacked() const { return _rows_stacked; }
    bool is_panel_open() const { return _panel_open; }
    bool is_history_shown() const { return _history_shown; }
    bool game_section_visible() const { return !_panel_open; }
    bool life_zone_visible() const { return !_history_shown; }
    bool strip_visible() const;
    bool chip_visible() const;
    qreal section_opacity() const { return _section_opacity; }
    void set_section_opacity(qreal opacity);

    // The rows' pending damage as a change of life, summed.
    int pending_total() const;
    bool any_committing() const;
    bool any_lethal() const;
    bool has_pending_changes() const;
    void commit_pending_changes();
    void cancel_pending_changes();

Q_SIGNALS:
    void grace_period_changed();
    void rows_changed();
    void panel_title_changed();
    void summary_changed();
    void rows_stacked_changed();
    void sections_changed();
    void section_opacity_changed();
    // A row's pending amount changed (a step, or its commit clearing it).
    void pending_changed();
    // A row's shown damage changed; the summary is already updated.
    void damage_changed();
    // A row's commit wrote an entry.
    void committed();

private:
    void update_rows_layout();
    void update_summary();
    void fade_in_section();

    const PanelFitting* _fitting;
    QList<CommanderComponent*> _rows;
    int _grace_period = 1500;
    bool _panel_open = false;
    bool _history_shown = false;
    qreal _section_opacity = 1.0;
    QString _panel_title;
    int _chip_value = 0;
    bool _rows_stacked = false;
    QColor _chip_color{Qt::white};
    QPointer<QPropertyAnimation> _section_fade;
    // Context of the connections to the rows: it goes first when the section is destroyed.
    QObject _links;
};
