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
    _adjust_panel_shadow();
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
        connect(_panel, &QQuickItem::xChanged, this, &GenericPopup::_adjust_panel_shadow);
        connect(_panel, &QQuickItem::yChanged, this, &GenericPopup::_adjust_panel_shadow);
        connect(_panel, &QQuickItem::widthChanged, this, &GenericPopup::_adjust_panel_shadow);
        connect(_panel, &QQuickItem::heightChanged, this, &GenericPopup::_adjust_panel_shadow);
    }
    Q_EMIT panel_changed();
    _adjust_panel_shadow();
}

void GenericPopup::set_panel_shadow(QQuickItem* shadow)
{
    if (_panel_shadow == shadow)
        return;
    _panel_shadow = shadow;
    Q_EMIT panel_changed();
    _adjust_panel_shadow();
}

void GenericPopup::_adjust_panel_shadow()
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
    const QList<qreal> value = facings.isEmpty() ? QList<qreal>{0} : facings;
    if (_facings == value)
        return;
    _facings = value;
    Q_EMIT facings_changed();
}

QList<qreal> GenericPopup::facings_for(const QList<qreal>& seat_turns)
{
    auto has = [&](qreal turn) {
        return std::any_of(seat_turns.begin(), seat_turns.end(), [turn](qreal t) { return qAbs(t - turn) < 1; });
    };
    QList<qreal> out;
    if (has(90) || has(-90)) {
        if (has(90))
            out.append(90);
        if (has(-90))
            out.append(-90);
        return out;
    }
    if (has(0) || !has(180))
        out.append(0);
    if (has(180))
        out.append(180);
    return out;
}

SceneTransitionPrompt::SceneTransitionPrompt(QQuickItem* parent) : GenericPopup(parent)
{
    // The switch is deferred to the end of the frame, so the owner's own reaction to the
    // same press (saving the game) completes first whatever the order of subscribers.
    connect(this, &GenericPopup::confirm_button_pressed, this,
            [this] { SceneSwitcher::instance()->change_scene(_scene_path); });
}
