/*
 * Turns a press into drag_started and the end of the hold into drag_cancelled. Mouse and touch
 * share _held, so one pointer holds the handle at a time. Each way out clears _held before it
 * signals, so an ungrab that follows a release does not report the end twice. The handle does not
 * report moves.
 */
#include "drag_handle.h"

#include <QCursor>

DragHandle::DragHandle(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
#if QT_CONFIG(cursor)
    setCursor(Qt::OpenHandCursor);
#endif
}

void DragHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    setKeepMouseGrab(true);
    _held = true;
    Q_EMIT drag_started(event->scenePosition().y(), -1);
}

void DragHandle::mouseReleaseEvent(QMouseEvent* event)
{
    // Normally the screen takes the release first; a release that reaches here ends the hold.
    event->accept();
    if (_held) {
        _held = false;
        setKeepMouseGrab(false);
        Q_EMIT drag_cancelled();
    }
}

void DragHandle::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    if (_held) {
        _held = false;
        Q_EMIT drag_cancelled();
    }
}

void DragHandle::touchEvent(QTouchEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: {
        if (event->points().isEmpty() || _held) {
            event->ignore();
            return;
        }
        const QEventPoint& point = event->points().constFirst();
        // The grab is taken explicitly because the setup screen follows a touch point only while
        // this item is its exclusive grabber.
        event->setExclusiveGrabber(point, this);
        event->accept();
        setKeepTouchGrab(true);
        _held = true;
        Q_EMIT drag_started(point.scenePosition().y(), point.id());
        return;
    }
    case QEvent::TouchCancel:
        touchUngrabEvent();
        return;
    case QEvent::TouchEnd:
        event->accept();
        if (_held) {
            _held = false;
            setKeepTouchGrab(false);
            Q_EMIT drag_cancelled();
        }
        return;
    default:
        // Moves are accepted to keep the point here; the setup screen has already read them in its
        // child event filter.
        event->accept();
    }
}

void DragHandle::touchUngrabEvent()
{
    setKeepTouchGrab(false);
    if (_held) {
        _held = false;
        Q_EMIT drag_cancelled();
    }
}
