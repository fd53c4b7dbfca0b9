#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

// The one dialog: a title, a copy and one or two buttons. It shows texts and reports which
// button was pressed; its owner decides what happens and hides it again. Settings reach the
// screen only through update(), so an owner can change several and show them at once.
class GenericPopup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title_text MEMBER _title_text NOTIFY settings_changed)
    Q_PROPERTY(QString copy_text MEMBER _copy_text NOTIFY settings_changed)
    Q_PROPERTY(bool show_confirm_button_only MEMBER _show_confirm_button_only NOTIFY settings_changed)
    Q_PROPERTY(QString cancel_button_text MEMBER _cancel_button_text NOTIFY settings_changed)
    Q_PROPERTY(QString confirm_button_text MEMBER _confirm_button_text NOTIFY settings_changed)
    // What the layout's labels show: the settings as of the last update(), looked up when they
    // are translation keys.
    Q_PROPERTY(QString shown_title READ shown_title NOTIFY shown_changed)
    Q_PROPERTY(QString shown_copy READ shown_copy NOTIFY shown_changed)
    Q_PROPERTY(QString shown_cancel_text READ shown_cancel_text NOTIFY shown_changed)
    Q_PROPERTY(QString shown_confirm_text READ shown_confirm_text NOTIFY shown_changed)
    Q_PROPERTY(bool cancel_button_shown READ cancel_button_shown NOTIFY shown_changed)
    // The tint of the copy label (owners may colour it).
    Q_PROPERTY(QColor copy_color READ copy_color WRITE set_copy_color NOTIFY copy_color_changed)
    // Confirming does what cannot be undone (deleting): the confirm button takes the danger colour.
    Q_PROPERTY(bool destructive MEMBER _destructive NOTIFY destructive_changed)
    // Elements the layout hands over: the panel that lays out the content and its shadow.
    Q_PROPERTY(QQuickItem* panel READ panel WRITE set_panel NOTIFY panel_changed)
    Q_PROPERTY(QQuickItem* panel_shadow READ panel_shadow WRITE set_panel_shadow NOTIFY panel_changed)
    // Where the layout draws the shadow: the panel's rectangle shrunk on every side, in the
    // shadow's parent's coordinates.
    Q_PROPERTY(QRectF panel_shadow_rect READ panel_shadow_rect NOTIFY panel_shadow_rect_changed)
    // The turns (degrees, as the panels turn: 0 faces the bottom edge, 180 the top, 90 the
    // left, -90 the right) of the faces the layout shows, one per edge with players.
    Q_PROPERTY(QList<qreal> facings READ facings WRITE set_facings NOTIFY facings_changed)
    // Where each face lies (rects in the popup's coordinates, one per facing), or empty for
    // the layout's own split of the screen.
    Q_PROPERTY(QVariantList face_areas READ face_areas NOTIFY facings_changed)

public:
    static constexpr qreal shadow_inset = 5.0;
    // The least share of the table's height that a face for an end takes when sides have faces.
    static constexpr qreal end_face_share = 0.3;

    explicit GenericPopup(QQuickItem* parent = nullptr);

    // Texts that are translation keys show the key's text; any other text shows unchanged.
    static QString look_up(const QString& text);

    Q_INVOKABLE void update();

    QString title_text() const { return _title_text; }
    void set_title_text(const QString& text) { _title_text = text; Q_EMIT settings_changed(); }
    QString copy_text() const { return _copy_text; }
    void set_copy_text(const QString& text) { _copy_text = text; Q_EMIT settings_changed(); }
    bool show_confirm_button_only() const { return _show_confirm_button_only; }
    void set_show_confirm_button_only(bool only) { _show_confirm_button_only = only; Q_EMIT settings_changed(); }

    QString shown_title() const { return _shown_title; }
    QString shown_copy() const { return _shown_copy; }
    QString shown_cancel_text() const { return _shown_cancel_text; }
    QString shown_confirm_text() const { return _shown_confirm_text; }
    bool cancel_button_shown() const { return _cancel_button_shown; }
    QColor copy_color() const { return _copy_color; }
    void set_copy_color(const QColor& color);
    QQuickItem* panel() const { return _panel; }
    void set_panel(QQuickItem* panel);
    QQuickItem* panel_shadow() const { return _panel_shadow; }
    void set_panel_shadow(QQuickItem* shadow);
    QRectF panel_shadow_rect() const { return _panel_shadow_rect; }
    QList<qreal> facings() const { return _facings; }
    void set_facings(const QList<qreal>& facings);
    QVariantList face_areas() const;
    // Facings with the area of each; areas that don't match the facings one for one are dropped.
    void set_faces(const QList<qreal>& facings, const QList<QRectF>& areas);
    // The faces a popup needs for players seated with these turns: one per edge at which
    // anyone sits, clockwise from the bottom (0, 90, 180, -90).
    static QList<qreal> facings_for(const QList<qreal>& seat_turns);
    // The area of each facing: the bounds of the seats (one rect per turn) that read it, so
    // every face lies over its own players and no two faces overlap; a thin end band grows to
    // end_face_share of the table at the cost of the sides.
    static QList<QRectF> face_areas_for(const QList<qreal>& facings, const QList<qreal>& seat_turns,
                                        const QList<QRectF>& seat_rects);

Q_SIGNALS:
    void cancel_button_pressed();
    void confirm_button_pressed();
    void settings_changed();
    void shown_changed();
    void copy_color_changed();
    void destructive_changed();
    void panel_changed();
    void panel_shadow_rect_changed();
    void facings_changed();

protected:
    void componentComplete() override;

private:
    void adjust_panel_shadow();
    QString _title_text;
    QString _copy_text;
    bool _show_confirm_button_only = false;
    QString _cancel_button_text;
    QString _confirm_button_text;
    QString _shown_title;
    QString _shown_copy;
    QString _shown_cancel_text;
    QString _shown_confirm_text;
    bool _cancel_button_shown = true;
    QColor _copy_color = Palette::popup_copy;
    bool _destructive = false;
    QPointer<QQuickItem> _panel;
    QPointer<QQuickItem> _panel_shadow;
    QRectF _panel_shadow_rect;
    QList<qreal> _facings{0};
    QList<QRectF> _face_areas;
};

// A popup that, on confirm, also replaces the current screen by the one scene_path names,
// at the end of the frame, after every other reaction to the press.
class SceneTransitionPrompt : public GenericPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scene_path MEMBER _scene_path NOTIFY scene_path_changed)

public:
    explicit SceneTransitionPrompt(QQuickItem* parent = nullptr);
    QString scene_path() const { return _scene_path; }
    void set_scene_path(const QString& path) { _scene_path = path; Q_EMIT scene_path_changed(); }

Q_SIGNALS:
    void scene_path_changed();

private:
    QString _scene_path;
};
