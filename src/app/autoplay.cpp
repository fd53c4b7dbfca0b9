#include "autoplay.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <memory>

#include "game.h"
#include "game_scene.h"
#include "player_component.h"
#include "player_game_component.h"
#include "log_categories.h"

Autoplay::Autoplay(quint32 seed, QObject* parent) : QObject(parent), _random(seed)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &Autoplay::tick);
    _timer.start(300);
    if (Game* manager = Game::instance())
        connect(manager, &Game::current_game_changed, this, &Autoplay::watch_current_game);
    watch_current_game();
}

void Autoplay::watch_current_game()
{
    for (const QMetaObject::Connection& c : std::as_const(_watching))
        disconnect(c);
    _watching.clear();
    Game* manager = Game::instance();
    if (!manager || !manager->current_game())
        return;
    for (const PlayerDataPtr& player : manager->current_game()->players()) {
        PlayerData* raw = player.get();
        _watching.append(connect(raw, &PlayerData::life_change_entry_added, this, [raw](const LifeChangeEntry& entry) {
            qCInfo(lc_app, "[autoplay] entry player=%d change=%d commander=%d timestamp=%d", raw->id(), entry.life_change,
                  entry.commander_id, entry.timestamp);
        }));
    }
}

void Autoplay::watch_panels(const QList<PlayerComponent*>& panels)
{
    QList<QPointer<PlayerComponent>> now(panels.begin(), panels.end());
    if (now == _watched_panels)
        return;
    _watched_panels = now;
    // Every life shown, the first as it stands and then each step (a tap or a hold's repeat),
    // with the step: their sum per player is what the file must hold once the game is saved.
    for (PlayerComponent* component : panels) {
        auto* panel = qobject_cast<PlayerGameComponent*>(component);
        if (!panel || !panel->player())
            continue;
        const int id = panel->player()->id();
        auto shown = std::make_shared<int>(panel->shown_life());
        qCInfo(lc_app, "[autoplay] shown player=%d life=%d change=0", id, *shown);
        connect(panel->life(), &LifeCounter::shown_life_changed, this, [panel, id, shown] {
            const int life = panel->shown_life();
            if (life == *shown)
                return;
            qCInfo(lc_app, "[autoplay] shown player=%d life=%d change=%d", id, life, life - *shown);
            *shown = life;
        });
    }
}

void Autoplay::send(QQuickWindow* window, QEvent::Type type, const QPointF& p)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, p, window->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void Autoplay::tick()
{
    if (_down) {
        if (_window)
            send(_window, QEvent::MouseButtonRelease, _point);
        _down = false;
        // Within a burst the next tap follows quickly; between bursts the table waits a while,
        // often long enough for grace periods to end.
        _timer.start(_burst_left > 0 ? 40 + int(_random.bounded(80)) : 60 + int(_random.bounded(300)));
        return;
    }
    GameScene* scene = GameScene::active();
    PlayerGameComponentsGrid* grid = scene ? scene->players_grid() : nullptr;
    const QList<PlayerComponent*> panels = grid ? grid->player_components() : QList<PlayerComponent*>();
    if (panels.isEmpty() || !grid->window()) {
        _timer.start(100);
        return;
    }
    watch_panels(panels);
    // Saves finish off the UI thread, often after later changes were committed: the log says
    // how many changes each finished save holds.
    if (_watched_scene != scene) {
        _watched_scene = scene;
        connect(scene, &GameScene::game_saved, this, [](const QString&, int entries) {
            qCInfo(lc_app, "[autoplay] saved entries=%d", entries);
        });
    }
    // The turn-order announcement covers the table; the players read it and move on.
    if (scene->player_order_popup() && scene->player_order_popup()->isVisible())
        scene->hide_player_order_popup();
    if (_burst_left <= 0 || !_panel) {
        _panel = panels.at(int(_random.bounded(int(panels.size()))));
        // A short grace period, so that a run commits often.
        if (auto* panel = qobject_cast<PlayerGameComponent*>(_panel.data()))
            panel->set_grace_period(150);
        _burst_left = 1 + int(_random.bounded(6));
    }
    --_burst_left;
    // Anywhere in the panel's inner part: mostly the life zones, now and then a header control.
    const QPointF local(_panel->width() * (0.08 + 0.84 * _random.generateDouble()),
                        _panel->height() * (0.08 + 0.84 * _random.generateDouble()));
    _window = grid->window();
    _point = _panel->mapToScene(local);
    send(_window, QEvent::MouseButtonPress, _point);
    _down = true;
    // Mostly taps; one in six a hold long enough to repeat.
    const bool hold = _random.bounded(6) == 0;
    _timer.start(hold ? 450 + int(_random.bounded(700)) : 30 + int(_random.bounded(60)));
}
