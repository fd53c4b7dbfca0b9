#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A hit area that reports press down, release and click (a release over the zone). Each zone
// takes its own touch point, so two zones can be held at once by two fingers.
class PressZone : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool down READ down NOTIFY down_changed)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hovered_changed)

public:
    explicit PressZone(QQuickItem* parent = nullptr);

    bool down() const { return _down; }
    bool hovered() const { return _hovered; }

    // The same sequence a pointer gives; positions are in the zone's coordinates.
    Q_INVOKABLE void press_at(QPointF position);
    Q_INVOKABLE void release_at(QPointF position);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void pressed_down(QPointF position);
    void released(QPointF position);
    void clicked(QPointF position);
    void down_changed();
    void hovered_changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    // A zone that Tab reaches (activeFocusOnTab) clicks at its middle on Space, Enter and Return.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void set_down(bool down);

    bool _down = false;
    bool _hovered = false;
    int _touch_id = -1;
};
