#pragma once

#include <QParallelAnimationGroup>
#include <QPointF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "dice_panel.h"
#include "game_data.h"

// The menu the hub opens over the game screen: a sheet with the game's name and running time,
// four pages behind tabs (dice, sounds, cards, layout), a flip for the far side of the table,
// and the two ways out, which it only announces. The page shown and the flip stay across
// openings. While open it takes every press and touch point, so nothing under it reacts; from
// the moment it starts closing it takes none, so a tap during the fade reaches the table.
class GameMenuOverlay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool is_open READ is_open NOTIFY is_open_changed)
    Q_PROPERTY(int current_tab READ current_tab NOTIFY current_tab_changed)
    Q_PROPERTY(bool flipped READ flipped NOTIFY flipped_changed)
    Q_PROPERTY(qreal sheet_rotation READ sheet_rotation NOTIFY flipped_changed)
    Q_PROPERTY(qreal sheet_scale READ sheet_scale WRITE set_sheet_scale NOTIFY sheet_scale_changed)
    // The view binds its visibility and opacity to these: shown from opening to the end of the
    // fade-out, fade from 0 (closed) to 1 (open).
    Q_PROPERTY(bool shown READ shown NOTIFY shown_changed)
    Q_PROPERTY(qreal fade READ fade WRITE set_fade NOTIFY fade_changed)
    Q_PROPERTY(GameData* game READ game CONSTANT)
    Q_PROPERTY(QString game_name_text READ game_name_text NOTIFY header_changed)
    Q_PROPERTY(QString game_time_text READ game_time_text NOTIFY header_changed)
    // The undo control's caption: what it takes back ("Undo: ASH −3"), or that nothing can be.
    Q_PROPERTY(QString undo_caption READ undo_caption NOTIFY undo_changed)
    Q_PROPERTY(bool can_undo READ can_undo NOTIFY undo_changed)
    Q_PROPERTY(QString redo_caption READ redo_caption NOTIFY undo_changed)
    Q_PROPERTY(bool can_redo READ can_redo NOTIFY undo_changed)
    // The turn's number and how long it has lasted ("Turn 3 · 00:02:15").
    Q_PROPERTY(QString turn_text READ turn_text NOTIFY header_changed)
    // The tab captions (keys), in page order.
    Q_PROPERTY(QStringList tab_keys READ tab_keys CONSTANT)
    // The sheet, handed over by the layout: a press that lands outside it closes the menu.
    Q_PROPERTY(QQuickItem* sheet READ sheet WRITE set_sheet NOTIFY sheet_changed)
    // The dice page, handed over by the layout.
    Q_PROPERTY(DicePanel* dice_panel READ dice_panel WRITE set_dice_panel NOTIFY sheet_changed)

public:
    static constexpr double _fade_duration = 0.18;
    static constexpr qreal sheet_rest_scale = 0.97;
    static constexpr int page_count = 4;
    enum Page { DicePage = 0, SoundsPage = 1, CardsPage = 2, LayoutPage = 3 };
    Q_ENUM(Page)

    explicit GameMenuOverlay(QQuickItem* parent = nullptr);

    // The running time read as a time of day, "HH:MM:SS" (25 h 3 s reads 01:00:03).
    static QString format_play_time(qint64 seconds);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void show_tab(int index);
    Q_INVOKABLE void toggle_flip();
    Q_INVOKABLE void request_reset() { Q_EMIT reset_requested(); }
    Q_INVOKABLE void request_exit() { Q_EMIT exit_requested(); }
    // The undo and redo controls: the screen carries them out (it first cancels what is pending).
    Q_INVOKABLE void request_undo() { Q_EMIT undo_requested(); }
    Q_INVOKABLE void request_redo() { Q_EMIT redo_requested(); }
    // The layout page's picker has set the game's layout (also the one already set): the
    // screen re-seats the panels, and the menu closes.
    Q_INVOKABLE void layout_picked();

    bool is_open() const { return _open; }
    int current_tab() const { return _current_tab; }
    bool flipped() const { return _flipped; }
    qreal sheet_rotation() const { return _flipped ? 180.0 : 0.0; }
    qreal sheet_scale() const { return _sheet_scale; }
    void set_sheet_scale(qreal scale);
    bool shown() const { return _shown; }
    qreal fade() const { return _fade_level; }
    void set_fade(qreal fade);
    GameData* game() const { return _game.get(); }
    QString game_name_text() const { return _game ? _game->game_name() : QString(); }
    QString game_time_text() const { return _time_text; }
    QStringList tab_keys() const;
    QString undo_caption() const;
    bool can_undo() const { return _game && _game->can_undo(); }
    QString redo_caption() const;
    bool can_redo() const { return _game && _game->can_redo(); }
    QString turn_text() const { return _turn_text; }
    QQuickItem* sheet() const { return _sheet; }
    void set_sheet(QQuickItem* sheet);
    DicePanel* dice_panel() const { return _dice_panel; }
    void set_dice_panel(DicePanel* panel)
    {
        if (_dice_panel == panel)
            return;
        _dice_panel = panel;
        Q_EMIT sheet_changed();
    }

Q_SIGNALS:
    void reset_requested();
    void exit_requested();
    void undo_requested();
    void redo_requested();
    void undo_changed();
    void layout_chosen();
    // Each opening: the layout page rebuilds its picker from the game.
    void opened();
    void is_open_changed();
    void current_tab_changed();
    void flipped_changed();
    void sheet_scale_changed();
    void shown_changed();
    void fade_changed();
    void header_changed();
    void sheet_changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fade_to(qreal target);
    void set_open(bool open);
    void set_shown(bool shown);
    void update_time_text();
    // A press and release outside the sheet, close together: a tap on the backdrop.
    bool is_backdrop_tap(const QPointF& press, const QPointF& release) const;

    GameDataPtr _game;
    QPointer<QQuickItem> _sheet;
    QPointer<DicePanel> _dice_panel;
    QParallelAnimationGroup _fade;
    QPropertyAnimation* _opacity_animation = nullptr;
    QPropertyAnimation* _scale_animation = nullptr;
    QString _time_text;
    QString _turn_text;
    QPointF _press_position;
    int _current_tab = 0;
    qreal _sheet_scale = 1.0;
    qreal _fade_level = 0.0;
    bool _shown = false;
    bool _open = false;
    bool _flipped = false;
    bool _pressing = false;
};
