#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a log-out, a service stop, Ctrl+C) into an ordinary quit
// of the event loop, so that pending changes are committed and the game saved before the
// process ends. The handler only writes a byte to a pipe; the UI thread does the rest.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    bool installed() const { return _notifier != nullptr; }

Q_SIGNALS:
    void quit_requested(int signal_number);

private:
    void _on_readable();

    QSocketNotifier* _notifier = nullptr;
};
