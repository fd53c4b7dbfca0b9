#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "config.h"
#include "game_data.h"

// One tile of the seat layout picker: a layout and what its preview shows.
class SeatLayoutChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choices belong to their picker.")
    Q_PROPERTY(Config::SeatLayout seat_layout READ seat_layout CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(int players_count READ players_count CONSTANT)
    Q_PROPERTY(int starting_health READ starting_health CONSTANT)
    Q_PROPERTY(double device_aspect READ device_aspect NOTIFY geometry_changed)
    Q_PROPERTY(QList<QColor> seat_colors READ seat_colors NOTIFY preview_changed)
    Q_PROPERTY(QStringList seat_labels READ seat_labels NOTIFY preview_changed)
    Q_PROPERTY(bool selected READ selected NOTIFY selected_changed)
    // Whether the last change of selected should be animated.
    Q_PROPERTY(bool animate_selection READ animate_selection NOTIFY selected_changed)

public:
    SeatLayoutChoice(Config::SeatLayout layout, int index, int players_count, int starting_health,
                     double device_aspect, QObject* parent);

    Config::SeatLayout seat_layout() const { return _seat_layout; }
    int index() const { return _index; }
    int players_count() const { return _players_count; }
    int starting_health() const { return _starting_health; }
    double device_aspect() const { return _device_aspect; }
    QList<QColor> seat_colors() const { return _seat_colors; }
    QStringList seat_labels() const { return _seat_labels; }
    bool selected() const { return _selected; }
    bool animate_selection() const { return _animate_selection; }

    void set_preview(const QList<QColor>& colors, const QStringList& labels);
    void set_device_aspect(double aspect);
    void set_selected(bool selected, bool animated);

Q_SIGNALS:
    void geometry_changed();
    void preview_changed();
    void selected_changed();

private:
    Config::SeatLayout _seat_layout;
    int _index;
    int _players_count;
    int _starting_health;
    double _device_aspect;
    QList<QColor> _seat_colors;
    QStringList _seat_labels;
    bool _selected = false;
    bool _animate_selection = false;
};

// A row of selectable tiles, one per seating layout offered for the game's player count, each
// with a table preview in the players' colours. Picking a tile writes the layout into the game
// and raises layout_chosen. The setup screen and the game menu's layout page use it (its view
// is SeatLayoutPickerView.qml).
class SeatLayoutPicker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF choice_size READ choice_size WRITE set_choice_size NOTIFY choice_size_changed)
    Q_PROPERTY(bool show_seat_numbers READ show_seat_numbers WRITE set_show_seat_numbers NOTIFY show_seat_numbers_changed)
    Q_PROPERTY(GameData* game READ game NOTIFY choices_changed)
    Q_PROPERTY(QList<SeatLayoutChoice*> choices READ choices NOTIFY choices_changed)
    Q_PROPERTY(QList<Config::SeatLayout> layouts READ layouts NOTIFY choices_changed)
    // The game's layout, or -1 without a game.
    Q_PROPERTY(int current_layout READ current_layout NOTIFY current_layout_changed)
    Q_PROPERTY(double preview_margin MEMBER _preview_margin CONSTANT)

public:
    static constexpr double _preview_margin = 22.0;

    explicit SeatLayoutPicker(QQuickItem* parent = nullptr);

    QSizeF choice_size() const { return _choice_size; }
    void set_choice_size(const QSizeF& size);
    bool show_seat_numbers() const { return _show_seat_numbers; }
    void set_show_seat_numbers(bool show);
    GameData* game() const { return _game; }
    QList<SeatLayoutChoice*> choices() const { return _choices; }
    QList<Config::SeatLayout> layouts() const;
    int current_layout() const { return _game ? int(_game->seat_layout()) : -1; }

    // Builds the tiles for game (none clears the row).
    Q_INVOKABLE void build(GameData* game);
    // Brings colours, labels and the selection up to date with the game.
    Q_INVOKABLE void refresh();
    // The user picked the tile at index.
    Q_INVOKABLE void pick(int index);

Q_SIGNALS:
    void layout_chosen(Config::SeatLayout layout);
    void choice_size_changed();
    void show_seat_numbers_changed();
    void choices_changed();
    void current_layout_changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Width ÷ height of the window the picker is shown in (0.5 without one).
    double _device_aspect() const;
    void _update_device_aspect();

    QPointer<GameData> _game;
    QMetaObject::Connection _window_width_connection;
    QMetaObject::Connection _window_height_connection;
    QMetaObject::Connection _layout_connection;
    QSizeF _choice_size{300, 440};
    bool _show_seat_numbers = false;
    QList<SeatLayoutChoice*> _choices;
};
