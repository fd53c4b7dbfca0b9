#include "tab_fence.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace {

// The raised fences, oldest first; only the last one handles Tab.
QList<QPointer<TabFence>>& raised_fences()
{
    static QList<QPointer<TabFence>> fences;
    return fences;
}

bool can_take_focus(const QQuickItem* item)
{
    return item && item->window() && item->isVisible() && item->isEnabled();
}

} // namespace

TabFence::TabFence(QQuickItem* parent)
    : QQuickItem(parent)
{
}

TabFence::~TabFence()
{
    raised_fences().removeAll(this);
    if (_filtered)
        _filtered->removeEventFilter(this);
}

void TabFence::set_active(bool active)
{
    if (_active == active)
        return;
    _active = active;
    Q_EMIT active_changed();
    _update();
}

QQuickItem* TabFence::target() const
{
    return _target ? _target.data() : parentItem();
}

void TabFence::set_target(QQuickItem* target)
{
    if (_target == target)
        return;
    _target = target;
    Q_EMIT target_changed();
}

bool TabFence::holds(const QQuickItem* item) const
{
    const QQuickItem* fenced = target();
    for (; item && fenced; item = item->parentItem()) {
        if (item == fenced)
            return true;
    }
    return false;
}

QQuickItem* TabFence::next_inside(QQuickItem* from, bool forward) const
{
    QQuickItem* fenced = target();
    if (!fenced)
        return nullptr;
    QQuickItem* start = from ? from : fenced;
    // The focus chain is a ring over the whole window; walk it until it comes back inside.
    QQuickItem* item = start;
    const QQuickItem* first_seen = nullptr;
    for (int step = 0; step < 5000; ++step) {
        item = item->nextItemInFocusChain(forward);
        if (!item || item == start || item == first_seen)
            return holds(start) && start != fenced && start->activeFocusOnTab() ? start : nullptr;
        if (!first_seen)
            first_seen = item;
        if (item != fenced && holds(item) && item->activeFocusOnTab() && can_take_focus(item))
            return item;
    }
    return nullptr;
}

void TabFence::componentComplete()
{
    QQuickItem::componentComplete();
    _update();
}

void TabFence::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && isComponentComplete())
        _update();
}

void TabFence::_update()
{
    if (!isComponentComplete())
        return;
    if (_active && window() && !_raised)
        _raise();
    else if ((!_active || !window()) && _raised)
        _lower();
}

void TabFence::_raise()
{
    _raised = true;
    raised_fences().removeAll(this);
    raised_fences().append(this);
    QQuickWindow* shown_in = window();
    if (_filtered != shown_in) {
        if (_filtered)
            _filtered->removeEventFilter(this);
        _filtered = shown_in;
        _filtered->installEventFilter(this);
    }
    QQuickItem* focused = shown_in->activeFocusItem();
    _return_to = holds(focused) ? nullptr : focused;
    // A keyboard user opened it: the keys follow into it, once the bindings that show its
    // controls have run.
    if (focused && focused->activeFocusOnTab() && !holds(focused)) {
        QMetaObject::invokeMethod(this, [this, opener = QPointer<QQuickItem>(focused)] {
            if (!_raised || !_filtered || _filtered->activeFocusItem() != opener)
                return;
            if (QQuickItem* first = next_inside(nullptr, true))
                first->forceActiveFocus(Qt::TabFocusReason);
        }, Qt::QueuedConnection);
    }
}

void TabFence::_lower()
{
    _raised = false;
    raised_fences().removeAll(this);
    QQuickWindow* shown_in = _filtered;
    const QQuickItem* focused = shown_in ? shown_in->activeFocusItem() : nullptr;
    const bool focus_inside = !focused || holds(focused) || (shown_in && focused == shown_in->contentItem());
    // Not left in a hidden control, where it would take the keys meant for the screen.
    if (focus_inside && can_take_focus(_return_to))
        _return_to->forceActiveFocus(Qt::OtherFocusReason);
    else if (focus_inside && focused && can_take_focus(_fallback))
        _fallback->forceActiveFocus(Qt::OtherFocusReason);
    _return_to = nullptr;
}

bool TabFence::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != _filtered || !_raised)
        return QQuickItem::eventFilter(watched, event);
    // Only the newest fence that is still shown.
    for (qsizetype i = raised_fences().size() - 1; i >= 0; --i) {
        TabFence* fence = raised_fences().at(i);
        if (fence && fence->target() && fence->target()->isVisible() && fence->window() == _filtered) {
            if (fence != this)
                return false;
            break;
        }
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab)
        return false;
    if (!target() || !target()->isVisible())
        return false;
    QQuickItem* focused = _filtered->activeFocusItem();
    QQuickItem* next = next_inside(holds(focused) ? focused : nullptr, !back);
    if (next)
        next->forceActiveFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}
