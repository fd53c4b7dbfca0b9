#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

class GameScene;
class PlayerComponent;
class QQuickItem;
class QQuickWindow;

// A test hook (TABLESIDE_AUTOPLAY=<seed>): plays the game screen by itself with taps and holds
// injected as real pointer events at random points of random panels, and logs every committed
// life change and every change of a life the table shows (taps still pending included), so a
// script can kill or stop the app at any moment and check what reached the file.
class Autoplay : public QObject
{
    Q_OBJECT

public:
    explicit Autoplay(quint32 seed, QObject* parent = nullptr);

private:
    void tick();
    void watch_current_game();
    void watch_panels(const QList<PlayerComponent*>& panels);
    void send(QQuickWindow* window, QEvent::Type type, const QPointF& scene_point);

    QRandomGenerator _random;
    QTimer _timer;
    QPointer<QQuickWindow> _window;
    QPointF _point;
    QPointer<QQuickItem> _panel;
    int _burst_left = 0;
    bool _down = false;
    QList<QMetaObject::Connection> _watching;
    QList<QPointer<PlayerComponent>> _watched_panels;
    QPointer<GameScene> _watched_scene;
};
