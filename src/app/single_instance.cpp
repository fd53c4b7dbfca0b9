#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWindow>

namespace {
const QByteArray raise_request("raise\n");
const QByteArray raise_answer("raised\n");
} // namespace

SingleInstance::SingleInstance(const QString& user_data_dir, QObject* parent) : QObject(parent), _dir(user_data_dir) {}

SingleInstance::~SingleInstance()
{
    // The lock goes last: the games are saved by then (this outlives the game manager).
    delete _server;
    _server = nullptr;
}

QString SingleInstance::server_name(const QString& user_data_dir)
{
    // One name per directory, however it was spelt; short enough for any socket path.
    QString path = QFileInfo(user_data_dir).canonicalFilePath();
    if (path.isEmpty())
        path = QFileInfo(user_data_dir).absoluteFilePath();
    return QStringLiteral("tableside-") +
           QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

SingleInstance::Start SingleInstance::start()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return Start::First;
#else
    QDir().mkpath(_dir);
    _lock = std::make_unique<QLockFile>(QDir(_dir).filePath(QStringLiteral("tableside.lock")));
    // Stale only when its process is gone, never by age: a copy may run for days.
    _lock->setStaleLockTime(0);
    // The first copy may be between taking the lock and listening, or just quitting: a few
    // rounds of asking and trying again.
    const QDeadlineTimer deadline(5000);
    for (;;) {
        if (_lock->tryLock(0)) {
            listen();
            return Start::First;
        }
        if (_lock->error() != QLockFile::LockFailedError) {
            _lock.reset();
            return Start::Unlocked;
        }
        if (hand_over())
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::NoAnswer;
        QThread::msleep(100);
    }
#endif
}

bool SingleInstance::hand_over()
{
    QLocalSocket socket;
    socket.connectToServer(server_name(_dir));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(raise_request);
    if (!socket.waitForBytesWritten(1000))
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(2000))
        answer += socket.readAll();
    return answer == raise_answer;
}

void SingleInstance::listen()
{
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = server_name(_dir);
    // A socket file left by a killed copy: ours now, since we hold the lock.
    QLocalServer::removeServer(name);
    if (!_server->listen(name)) {
        qWarning("Another launch can't reach this copy: %s.", qUtf8Printable(_server->errorString()));
        return;
    }
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() != raise_request) {
                    socket->disconnectFromServer();
                    return;
                }
                bring_forward();
                socket->write(raise_answer);
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
}

void SingleInstance::set_window(QWindow* window)
{
    _window = window;
    if (_asked)
        bring_forward();
}

void SingleInstance::bring_forward()
{
    qInfo("Another launch on this data directory: the window is brought forward.");
    _asked = !_window;
    if (!_window)
        return;
    _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->setVisible(true);
    _window->raise();
    _window->requestActivate();
}
