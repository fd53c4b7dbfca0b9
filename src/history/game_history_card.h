#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "palette.h"

// One saved game on the history screen: the title line (format icon, name, delete button),
// the date line (start and duration) and one chip per player. Its texts and colours are
// computed here; GameHistoryCardView.qml binds to them. Names and numbers show exactly as
// stored, never looked up.
//
// Tap or drag: a press that stays within _tap_slop of where it began opens the game on release,
// however long it lasted; once it has gone farther (a scroll of the list), it never opens, even
// if it comes back. The list can be dragged by any card: it takes the press over when it
// starts to scroll, which also ends the card's press.
class GameHistoryCard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameData* game_data READ game_data WRITE set_game_data NOTIFY game_data_changed)
    Q_PROPERTY(QString title_text READ title_text NOTIFY game_data_changed)
    Q_PROPERTY(QString icon_source READ icon_source NOTIFY game_data_changed)
    Q_PROPERTY(QString date_text READ date_text NOTIFY game_data_changed)
    Q_PROPERTY(QString duration_text READ duration_text NOTIFY game_data_changed)
    // "Turns 7", empty for a game that kept no turns.
    Q_PROPERTY(QString turns_text READ turns_text NOTIFY game_data_changed)
    // One map per player in seat order: name (upper case), color, health (text), faded (bool),
    // mark ("WINNER", "OUT" or empty) and mark_color.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY game_data_changed)
    Q_PROPERTY(bool pressed READ is_pressed NOTIFY pressed_changed)
    Q_PROPERTY(QColor fill_color READ fill_color NOTIFY pressed_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY pressed_changed)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor delete_accent READ delete_accent CONSTANT)
    Q_PROPERTY(QColor muted_color READ muted_color CONSTANT)

public:
    static constexpr QColor _accent = Palette::accent;
    static constexpr QColor _delete_accent = Palette::danger;
    static constexpr QColor _fill_color = Palette::tile_fill;
    static constexpr QColor _muted_color = Palette::history_muted;
    static constexpr qreal _tap_slop = 24.0;
    static constexpr qreal margin = 24.0;
    static constexpr qreal corner_radius = 28.0;
    static constexpr qreal border_width = 3.0;
    static constexpr qreal faded_chip_opacity = 1.0;
    // An eliminated player's chip: no faded tint (the pink fell to 1.4:1) but a grey that reads
    // at 4.5:1, the name struck through.
    static constexpr QColor _out_chip_color = Palette::history_out_chip;

    explicit GameHistoryCard(QQuickItem* parent = nullptr);
    ~GameHistoryCard() override;

    // Cards that exist right now (the list makes them only for the rows on screen).
    static int live_cards();

    // The delete button's press.
    Q_INVOKABLE void request_delete();

    GameData* game_data() const { return _game_data; }
    void set_game_data(GameData* game);
    QString title_text() const;
    QString icon_source() const;
    QString date_text() const;
    // The start's date and time as a card writes them; empty for a file without them.
    static QString date_text_of(const GameData* game);
    QString duration_text() const;
    QString turns_text() const;
    QVariantList chips() const;
    bool is_pressed() const { return _pressed; }
    QColor fill_color() const;
    QColor border_color() const;
    QColor accent() const { return _accent; }
    QColor delete_accent() const { return _delete_accent; }
    QColor muted_color() const { return _muted_color; }

Q_SIGNALS:
    void open_pressed(GameData* game);
    void delete_pressed(GameData* game);
    void game_data_changed();
    void pressed_changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    void press_at(const QPointF& position);
    void move_to(const QPointF& position);
    void release_at(const QPointF& position);
    void set_pressed(bool pressed);

    QPointer<GameData> _game_data;
    QPointF _press_position;
    int _touch_id = -1;
    bool _pressed = false;
};
