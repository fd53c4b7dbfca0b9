#include "generic_popup.h"

#include <algorithm>

#include "scene_switcher.h"

GenericPopup::GenericPopup(QQuickItem* parent) : QQuickItem(parent) {}

QString GenericPopup::look_up(const QString& text)
{
    if (text.isEmpty())
        return text;
    // qtTrId gives the id itself back when the table has no such key.
    return qtTrId(text.toUtf8().constData());
}

void GenericPopup::componentComplete()
{
    QQuickItem::componentComplete();
    update();
    adjust_panel_shadow();
}

void GenericPopup::update()
{
    _shown_title = look_up(_title_text);
    _shown_copy = look_up(_copy_text);
    _shown_cancel_text = look_up(_cancel_button_text);
    _shown_confirm_text = look_up(_confirm_button_text);
    _cancel_button_shown = !_show_confirm_button_only;
    Q_EMIT shown_changed();
}

void GenericPopup::set_copy_color(const QColor& color)
{
    if (_copy_color == color)
        return;
    _copy_color = color;
    Q_EMIT copy_color_changed();
}

void GenericPopup::set_panel(QQuickItem* panel)
{
    if (_panel == panel)
        return;
    if (_panel)
        disconnect(_panel, nullptr, this, nullptr);
    _panel = panel;
    if (_panel) {
        // The panel lays its content out again whenever it moves or resizes.
        connect(_panel, &QQuickItem::xChanged, this, &GenericPopup::adjust_panel_shadow);
        connect(_panel, &QQuickItem::yChanged, this, &GenericPopup::adjust_panel_shadow);
        connect(_panel, &QQuickItem::widthChanged, this, &GenericPopup::adjust_panel_shadow);
        connect(_panel, &QQuickItem::heightChanged, this, &GenericPopup::adjust_panel_shadow);
    }
    Q_EMIT panel_changed();
    adjust_panel_shadow();
}

void GenericPopup::set_panel_shadow(QQuickItem* shadow)
{
    if (_panel_shadow == shadow)
        return;
    _panel_shadow = shadow;
    Q_EMIT panel_changed();
    adjust_panel_shadow();
}

void GenericPopup::adjust_panel_shadow()
{
    if (!_panel_shadow || !_panel)
        return;
    // The shadow is the panel's rectangle shrunk on every side; it draws its softness past it.
    // The panel is only read here: the layout binds the shadow to panel_shadow_rect.
    const QRectF rect = _panel->parentItem() && _panel_shadow->parentItem()
        ? _panel_shadow->parentItem()->mapRectFromItem(_panel->parentItem(),
                                                       QRectF(_panel->position(), _panel->size()))
        : QRectF(_panel->position(), _panel->size());
    const QRectF shadow(rect.topLeft() + QPointF(shadow_inset, shadow_inset),
                        QSizeF(std::max<qreal>(0, rect.width() - 2 * shadow_inset),
                               std::max<qreal>(0, rect.height() - 2 * shadow_inset)));
    if (shadow == _panel_shadow_rect)
        return;
    _panel_shadow_rect = shadow;
    Q_EMIT panel_shadow_rect_changed();
}

void GenericPopup::set_facings(const QList<qreal>& facings)
{
    set_faces(facings, {});
}

void GenericPopup::set_faces(const QList<qreal>& facings, const QList<QRectF>& areas)
{
    const QList<qreal> value = facings.isEmpty() ? QList<qreal>{0} : facings;
    const QList<QRectF> rects = areas.size() == value.size() ? areas : QList<QRectF>{};
    if (_facings == value && _face_areas == rects)
        return;
    _facings = value;
    _face_areas = rects;
    Q_EMIT facings_changed();
}

QVariantList GenericPopup::face_areas() const
{
    QVariantList out;
    for (const QRectF& rect : _face_areas)
        out.append(rect);
    return out;
}

QList<qreal> GenericPopup::facings_for(const QList<qreal>& seat_turns)
{
    QList<qreal> out;
    for (const qreal turn : {0.0, 90.0, 180.0, -90.0}) {
        if (std::any_of(seat_turns.begin(), seat_turns.end(), [turn](qreal t) { return qAbs(t - turn) < 1; }))
            out.append(turn);
    }
    if (out.isEmpty())
        out.append(0);
    return out;
}

QList<QRectF> GenericPopup::face_areas_for(const QList<qreal>& facings, const QList<qreal>& seat_turns,
                                           const QList<QRectF>& seat_rects)
{
    QList<QRectF> out;
    if (seat_turns.size() != seat_rects.size())
        return out;
    for (const qreal facing : facings) {
        QRectF area;
        for (qsizetype i = 0; i < seat_turns.size(); ++i) {
            if (qAbs(seat_turns.at(i) - facing) < 1)
                area = area.isNull() ? seat_rects.at(i) : area.united(seat_rects.at(i));
        }
        // A facing nobody reads: no areas at all, so the layout splits the screen itself.
        if (area.isNull())
            return {};
        out.append(area);
    }
    // An end row can be a thin band (a landscape screen, six players): its face may reach into
    // the side rows so that it is not shrunk out of reading, and the side faces give way.
    QRectF table;
    for (const QRectF& seat : seat_rects)
        table = table.united(seat);
    const qreal least = table.height() * end_face_share;
    auto is_side = [](qreal facing) { return qAbs(qAbs(facing) - 90) < 1; };
    if (std::none_of(facings.begin(), facings.end(), is_side))
        return out;
    qreal middle_top = table.top();
    qreal middle_bottom = table.bottom();
    for (qsizetype i = 0; i < facings.size(); ++i) {
        QRectF& area = out[i];
        if (is_side(facings.at(i)))
            continue;
        if (qAbs(facings.at(i)) < 1) {
            area.setTop(std::min(area.top(), area.bottom() - least));
            middle_bottom = std::min(middle_bottom, area.top());
        } else {
            area.setBottom(std::max(area.bottom(), area.top() + least));
            middle_top = std::max(middle_top, area.bottom());
        }
    }
    for (qsizetype i = 0; i < facings.size(); ++i) {
        if (is_side(facings.at(i))) {
            out[i].setTop(std::max(out[i].top(), middle_top));
            out[i].setBottom(std::min(out[i].bottom(), middle_bottom));
        }
    }
    return out;
}

SceneTransitionPrompt::SceneTransitionPrompt(QQuickItem* parent) : GenericPopup(parent)
{
    // The switch is deferred to the end of the frame, so the owner's own reaction to the
    // same press (saving the game) completes first whatever the order of subscribers.
    connect(this, &GenericPopup::confirm_button_pressed, this,
            [this] { SceneSwitcher::instance()->change_scene(_scene_path); });
}
