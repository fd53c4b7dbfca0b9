#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

// Keeps the screen from dimming and locking while the table plays, and lets it sleep again:
// on Linux through the desktop's screen-saver inhibit call on the session bus, elsewhere
// through the system's own call. Calls to the bus never block the UI.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* dbus_service = "org.freedesktop.ScreenSaver";
    static constexpr const char* dbus_path = "/org/freedesktop/ScreenSaver";
    static constexpr const char* dbus_interface = "org.freedesktop.ScreenSaver";

    explicit ScreenAwake(QObject* parent = nullptr);
    ~ScreenAwake() override;

    void set_kept_awake(bool awake);
    bool kept_awake() const { return _wanted; }
    // True once the system has granted the request (on Linux: the bus answered with a cookie).
    bool inhibited() const { return _inhibited; }

Q_SIGNALS:
    void inhibited_changed();

private:
    void _inhibit();
    void _release();
    void _set_inhibited(bool inhibited);

    bool _wanted = false;
    bool _inhibited = false;
    bool _call_pending = false;
    std::optional<uint32_t> _cookie;
};
