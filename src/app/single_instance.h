#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLocalServer;
class QWindow;

// One copy of the app per user data directory on the desktop: two copies would each write the
// games directory as if they were alone. The first copy holds a lock file in the directory and
// listens on a local socket named after it; a second launch asks that copy to bring its window
// forward and ends. The lock of a copy that was killed is stale (its process is gone) and does
// not block a new start. Phones start one copy themselves.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start {
        First,      // this copy holds the directory
        HandedOver, // another copy holds it and brought its window forward
        NoAnswer,   // another copy holds it but does not answer
        Unlocked,   // no lock could be made (a read-only directory): started without one
    };

    explicit SingleInstance(const QString& user_data_dir, QObject* parent = nullptr);
    ~SingleInstance() override;

    Start start();
    // The window brought forward when another launch asks (also when it asked before this).
    void set_window(QWindow* window);

    static QString server_name(const QString& user_data_dir);

private:
    bool hand_over();
    void listen();
    void bring_forward();

    QString _dir;
    std::unique_ptr<QLockFile> _lock;
    QLocalServer* _server = nullptr;
    QPointer<QWindow> _window;
    bool _asked = false;
};
