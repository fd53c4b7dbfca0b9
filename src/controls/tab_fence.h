#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps Tab and Shift+Tab inside a modal thing (a popup, the game menu) while it is up, so the
// keyboard never wanders to the controls it covers. Put it inside the modal item (or name that
// item in `target`) and bind `active` to whether it is shown. The newest active fence wins.
//
// When it comes up while a control that Tab reached holds the focus (a keyboard user opened
// it), the focus moves to the fence's first control; when it goes, the focus goes back to where
// it was. A tap never moves the focus, so a touch user sees no ring.
class TabFence : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE set_active NOTIFY active_changed)
    Q_PROPERTY(QQuickItem* target READ target WRITE set_target NOTIFY target_changed)
    // Where the focus goes when the fence goes and where it was is gone or hidden.
    Q_PROPERTY(QQuickItem* fallback MEMBER _fallback NOTIFY fallback_changed)

public:
    explicit TabFence(QQuickItem* parent = nullptr);
    ~TabFence() override;

    bool active() const { return _active; }
    void set_active(bool active);
    // The fenced item; the fence's parent when none is set.
    QQuickItem* target() const;
    void set_target(QQuickItem* target);

    // The control that Tab (forward) or Shift+Tab reaches next inside the fence, from `from`;
    // null when the fence holds none.
    QQuickItem* next_inside(QQuickItem* from, bool forward) const;
    bool holds(const QQuickItem* item) const;

Q_SIGNALS:
    void active_changed();
    void target_changed();
    void fallback_changed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _update();
    void _raise();
    void _lower();
    void _focus_moved();
    void _recover_focus(QQuickItem* lost_to = nullptr);
    bool _focus_lost() const;
    bool _is_top() const;

    bool _active = false;
    bool _raised = false;
    QPointer<QQuickItem> _target;
    QPointer<QQuickItem> _fallback;
    QPointer<QQuickWindow> _filtered;
    // Where the focus was when the fence came up, given back when it goes.
    QPointer<QQuickItem> _return_to;
    // The keyboard is in use inside (Tab moved in, or a keyboard user opened it); a tap ends it.
    bool _keyboard_mode = false;
    QMetaObject::Connection _focus_watch;
    QMetaObject::Connection _hidden_watch;
    // The focused control and its parents, nearest first: when it goes, the nearest one still
    // shown that Tab can reach takes the keys (a panel whose button went).
    QList<QPointer<QQuickItem>> _focus_chain;
};
