#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Which screen is shown. Screens replace one another whole; a change asked for during a frame
// takes effect at the end of it (a queued call), after every subscriber of the event that
// caused it has run. The root screen shows current_scene_url and reloads on scene_changed.
class SceneSwitcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString current_scene READ current_scene NOTIFY scene_changed)
    Q_PROPERTY(QUrl current_scene_url READ current_scene_url NOTIFY scene_changed)
    Q_PROPERTY(int scene_generation READ scene_generation NOTIFY scene_changed)
    // At launch the first screen may wait for the window's first frame (see hold_first_screen).
    Q_PROPERTY(bool first_screen_held READ first_screen_held NOTIFY first_screen_held_changed)

public:
    static constexpr const char* main_menu = "MainMenu";
    static constexpr const char* setup_scene = "GameSetupScene";
    static constexpr const char* game_scene = "GameScene";
    static constexpr const char* history_scene = "HistoryScene";

    static SceneSwitcher* instance();
    static SceneSwitcher* create(QQmlEngine*, QJSEngine*);

    // The QML file of a screen (the table in scene_switcher.cpp). Empty for an unknown screen.
    static QUrl scene_url(const QString& scene);

    QString current_scene() const { return _current_scene; }
    QUrl current_scene_url() const { return _current_url; }
    int scene_generation() const { return _generation; }

    // Replaces the screen at the end of the frame; the last request of a frame wins.
    Q_INVOKABLE void change_scene(const QString& scene);
    // Loads the current screen again from scratch (a reset), at the end of the frame.
    Q_INVOKABLE void reload_current_scene();
    // Takes effect at once; for start-up, before the first screen is shown (also the root
    // screen's own fallback when nothing was chosen).
    Q_INVOKABLE void set_scene_now(const QString& scene);
    bool change_pending() const { return _pending; }

    // The app's launch: the root screen builds the first screen only once released, after the
    // window's first frame is up (that frame shows only the window's colour either way).
    void hold_first_screen();
    void release_first_screen();
    bool first_screen_held() const { return _first_screen_held; }

Q_SIGNALS:
    void scene_changed();
    void first_screen_held_changed();

private:
    explicit SceneSwitcher(QObject* parent = nullptr);
    void apply_pending();

    QString _current_scene;
    QUrl _current_url;
    QString _pending_scene;
    bool _pending = false;
    int _generation = 0;
    bool _first_screen_held = false;
};
