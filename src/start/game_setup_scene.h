#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "game_data.h"
#include "generic_popup.h"
#include "player_setup_row.h"
#include "seat_layout_picker.h"

// The rows of the setup screen in seat order, for a Repeater; a swap is a move, so the row
// being dragged keeps its delegate (and the pointer) while it changes places.
class PlayerSetupRowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The setup screen owns its rows.")

public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }

    const QList<PlayerSetupRow*>& rows() const { return _rows; }
    void reset(const QList<PlayerSetupRow*>& rows);
    // Rows a and b = a ± 1 change places.
    void swap_neighbours(int a, int b);

private:
    QList<PlayerSetupRow*> _rows;
};

// The screen between the start screen and the game: one row per player in seat order, the
// seat order changed by dragging a row's handle (with auto-scroll near the scroll area's
// edges), names, colours and commander counts, the seating layout, and a popup that offers the
// last game's setup. Start leads to the game, back (or Escape) to the start screen.
//
// Positions are in this item's coordinates (canvas units). While a row is dragged the screen
// sees the drag's pointer events before any control and takes its motion and release.
class GameSetupScene : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameData* game READ game CONSTANT)
    Q_PROPERTY(PlayerSetupRowList* rows READ rows CONSTANT)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragging_changed)
    Q_PROPERTY(double row_spacing MEMBER row_spacing CONSTANT)
    Q_PROPERTY(double scroll_position READ scroll_position WRITE set_scroll_position NOTIFY scroll_position_changed)
    Q_PROPERTY(double scroll_max READ scroll_max WRITE set_scroll_max NOTIFY scroll_max_changed)
    // Device pixels per unit of this screen, for the textures its layers are drawn into.
    Q_PROPERTY(double pixel_scale READ pixel_scale NOTIFY pixel_scale_changed)
    // Elements the layout hands over.
    Q_PROPERTY(SeatLayoutPicker* seat_picker READ seat_picker WRITE set_seat_picker NOTIFY elements_changed)
    Q_PROPERTY(QQuickItem* rows_container READ rows_container WRITE set_rows_container NOTIFY elements_changed)
    Q_PROPERTY(QQuickItem* scroll READ scroll WRITE set_scroll NOTIFY elements_changed)
    Q_PROPERTY(GenericPopup* use_same_player_setup_popup READ use_same_player_setup_popup WRITE
                   set_use_same_player_setup_popup NOTIFY elements_changed)
    // The offer of the last game's table is up; the view binds the popup's visibility to it.
    Q_PROPERTY(bool previous_setup_offered READ previous_setup_offered NOTIFY previous_setup_offered_changed)

public:
    static constexpr double _auto_scroll_margin = 140.0;
    static constexpr double _auto_scroll_speed = 900.0;
    static constexpr double row_spacing = 14.0;

    explicit GameSetupScene(QQuickItem* parent = nullptr);
    ~GameSetupScene() override;

    // The setup screen being shown, if any.
    static GameSetupScene* active();

    GameData* game() const { return _game.get(); }
    PlayerSetupRowList* rows() { return &_rows; }
    const QList<PlayerSetupRow*>& row_list() const { return _rows.rows(); }
    PlayerSetupRow* dragged_row() const { return _dragged_row; }
    bool dragging() const { return _dragged_row != nullptr; }
    double scroll_position() const { return _scroll_position; }
    void set_scroll_position(double position);
    double scroll_max() const { return _scroll_max; }
    double pixel_scale() const { return _pixel_scale; }
    void set_scroll_max(double max);
    SeatLayoutPicker* seat_picker() const { return _seat_picker; }
    void set_seat_picker(SeatLayoutPicker* picker);
    QQuickItem* rows_container() const { return _rows_container; }
    void set_rows_container(QQuickItem* container);
    QQuickItem* scroll() const { return _scroll; }
    void set_scroll(QQuickItem* scroll);
    GenericPopup* use_same_player_setup_popup() const { return _popup; }
    void set_use_same_player_setup_popup(GenericPopup* popup);
    bool previous_setup_offered() const { return _previous_setup_offered; }

    // The keyboard's drag: the row changes places with its neighbour above (step -1) or below
    // (+1), both gliding to their new slots; false at the ends or while a row is dragged.
    Q_INVOKABLE bool move_row(PlayerSetupRow* row, int step);

    // Top of slot i, and the distance between slots.
    double slot_top(int index) const;
    double slot_step() const { return PlayerSetupRow::row_height + row_spacing; }
    // The default name for a seat number k.
    static QString default_name(int k);
    // How far the rows scroll this frame for a pointer at y (whole units, toward zero).
    double auto_scroll_step(double pointer_y, double dt) const;

public Q_SLOTS:
    void back();
    void start();
    void confirm_previous_setup();
    void cancel_previous_setup();

Q_SIGNALS:
    void dragging_changed();
    void scroll_position_changed();
    void scroll_max_changed();
    void elements_changed();
    void pixel_scale_changed();
    void previous_setup_offered_changed();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _set_up();
    void _build_rows();
    void _set_previous_setup_offered(bool offered);
    void _update_seat_numbers();
    void _drag_start(PlayerSetupRow* row, double window_y);
    void _drag_end();
    void _follow(double pointer_y);
    void _swap(int a, int b);
    void _frame(double dt);
    double _to_local_y(double window_y) const { return mapFromScene(QPointF(0, window_y)).y(); }

    static GameSetupScene* _active;
    GameDataPtr _game;
    PlayerSetupRowList _rows;
    QPointer<PlayerSetupRow> _dragged_row;
    double _grab_offset = 0.0;
    double _pointer_y = 0.0;
    double _scroll_position = 0.0;
    double _scroll_max = 0.0;
    double _pixel_scale = 1.0;
    QMetaObject::Connection _window_connection;
    void _update_pixel_scale();
    FrameTicker _ticker;
    QPointer<SeatLayoutPicker> _seat_picker;
    QPointer<QQuickItem> _rows_container;
    QPointer<QQuickItem> _scroll;
    QPointer<GenericPopup> _popup;
    bool _previous_setup_offered = false;
    bool _set_up_done = false;
};
