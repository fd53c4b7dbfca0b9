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

// Fences gone this turn that will give the focus back a turn later; until then no other fence
// picks a control for it.
QList<const TabFence*>& returning_fences()
{
    static QList<const TabFence*> fences;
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
    returning_fences().removeAll(this);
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
    QObject::disconnect(_focus_watch);
    _focus_watch = connect(shown_in, &QQuickWindow::activeFocusItemChanged, this, &TabFence::_focus_moved);
    _focus_moved();
    QQuickItem* focused = shown_in->activeFocusItem();
    _return_to = holds(focused) ? nullptr : focused;
    // A keyboard user opened it, or it came up by itself while the keyboard was in use (the
    // offer of the last game's table): the keys follow into it, once the bindings that show its
    // controls have run.
    bool keys_in_use = false;
    for (const QPointer<TabFence>& fence : std::as_const(raised_fences()))
        keys_in_use = keys_in_use || (fence && fence != this && fence->_keyboard_mode && fence->_filtered == shown_in);
    const bool opened_by_keys = focused && focused->activeFocusOnTab() && !holds(focused);
    _keyboard_mode = opened_by_keys || keys_in_use;
    if (_keyboard_mode) {
        QMetaObject::invokeMethod(this, [this, opener = QPointer<QQuickItem>(focused)] {
            if (!_raised || !_filtered)
                return;
            QQuickItem* now = _filtered->activeFocusItem();
            if (holds(now) || (opener && now != opener))
                return;
            if (QQuickItem* first = next_inside(nullptr, true))
                first->forceActiveFocus(Qt::TabFocusReason);
        }, Qt::QueuedConnection);
    }
}

void TabFence::_lower()
{
    _raised = false;
    _focus_chain.clear();
    // A keyboard user sees the ring where the focus lands again.
    const Qt::FocusReason reason = _keyboard_mode ? Qt::TabFocusReason : Qt::OtherFocusReason;
    _keyboard_mode = false;
    QObject::disconnect(_focus_watch);
    QObject::disconnect(_hidden_watch);
    raised_fences().removeAll(this);
    QQuickWindow* shown_in = _filtered;
    const QQuickItem* focused = shown_in ? shown_in->activeFocusItem() : nullptr;
    const bool focus_inside = !focused || holds(focused) || (shown_in && focused == shown_in->contentItem());
    if (!focus_inside) {
        _return_to = nullptr;
        return;
    }
    // Not left in a hidden control, where it would take the keys meant for the screen. The
    // control it came from may show again only with this turn's bindings: then a turn later.
    if (can_take_focus(_return_to)) {
        _return_to->forceActiveFocus(reason);
    } else {
        if (can_take_focus(_fallback))
            _fallback->forceActiveFocus(Qt::OtherFocusReason);
        returning_fences().append(this);
        QMetaObject::invokeMethod(this, [this, back_to = _return_to, reason] {
            returning_fences().removeAll(this);
            if (_raised || !_filtered)
                return;
            const bool lost = _filtered->activeFocusItem() == _fallback || _focus_lost() || holds(_filtered->activeFocusItem());
            if (lost && can_take_focus(back_to)) {
                back_to->forceActiveFocus(reason);
                return;
            }
            for (qsizetype i = raised_fences().size() - 1; lost && i >= 0; --i) {
                TabFence* fence = raised_fences().at(i);
                if (fence && fence->_is_top()) {
                    fence->_recover_focus();
                    break;
                }
            }
        }, Qt::QueuedConnection);
    }
    _return_to = nullptr;
}

bool TabFence::_is_top() const
{
    // The newest raised fence that is shown in this window.
    for (qsizetype i = raised_fences().size() - 1; i >= 0; --i) {
        const TabFence* fence = raised_fences().at(i);
        if (fence && fence->target() && fence->target()->isVisible() && fence->window() == _filtered)
            return fence == this;
    }
    return false;
}

bool TabFence::_focus_lost() const
{
    const QQuickItem* focused = _filtered ? _filtered->activeFocusItem() : nullptr;
    // The window or the fenced scope itself holding it: no control of the screen hears a key.
    return !focused || focused == _filtered->contentItem() || focused == target() || !focused->isVisible();
}

void TabFence::_focus_moved()
{
    QObject::disconnect(_hidden_watch);
    if (!_raised || !_filtered)
        return;
    // Hiding a control leaves it the focus (Qt 6.4), and the keys go to a control no one sees:
    // a popup whose screen changed, a button that went with its page. Watch the one that has it.
    QQuickItem* focused = _filtered->activeFocusItem();
    if (focused && focused != _filtered->contentItem())
        _hidden_watch = connect(focused, &QQuickItem::visibleChanged, this, [this] {
            if (_focus_lost())
                _recover_focus();
        });
    if (_focus_lost()) {
        _recover_focus();
        return;
    }
    // A control that went handed the keys up to a screen or panel that Tab does not stop at
    // (Qt gives them to the focus scope): for a keyboard user that is lost too.
    if (!focused->activeFocusOnTab() && !_focus_chain.isEmpty() && _focus_chain.first() != focused
        && _focus_chain.contains(focused)) {
        _recover_focus(focused);
        return;
    }
    _focus_chain.clear();
    for (QQuickItem* item = focused; item && item != target(); item = item->parentItem())
        _focus_chain.append(item);
}

// The fence's first control takes the keys, a turn later (once the new screen shows), and only
// for a keyboard user.
void TabFence::_recover_focus(QQuickItem* lost_to)
{
    if (!_keyboard_mode)
        return;
    QMetaObject::invokeMethod(this, [this, lost_to = QPointer<QQuickItem>(lost_to)] {
        if (!_raised || !_filtered || !_keyboard_mode || !_is_top() || !returning_fences().isEmpty())
            return;
        if (!_focus_lost() && (!lost_to || _filtered->activeFocusItem() != lost_to))
            return;
        for (QQuickItem* item : std::as_const(_focus_chain)) {
            if (can_take_focus(item) && item->activeFocusOnTab() && holds(item)) {
                item->forceActiveFocus(Qt::TabFocusReason);
                return;
            }
        }
        if (QQuickItem* first = next_inside(nullptr, true))
            first->forceActiveFocus(Qt::TabFocusReason);
    }, Qt::QueuedConnection);
}

bool TabFence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _filtered || !_raised)
        return QQuickItem::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
        _keyboard_mode = false;
    if (type != QEvent::KeyPress)
        return false;
    // Any key: whoever types uses the keyboard, and sees where its focus goes.
    _keyboard_mode = true;
    if (!_is_top())
        return false;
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
