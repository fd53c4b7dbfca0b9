#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The grip of a setup row: takes a left-button or touch press for itself, keeps the pointer
// from scroll areas while it holds it, and says when it lost the pointer without a release.
// It draws nothing; its delegate draws the three lines.
class DragHandle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DragHandle(QQuickItem* parent = nullptr);

Q_SIGNALS:
    // window_y: the press position's vertical coordinate in the window; point_id: the touch
    // point (-1 for the mouse).
    void drag_started(double window_y, int point_id);
    void drag_cancelled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    bool _held = false;
};
