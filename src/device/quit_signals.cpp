/*
 * Carries a Unix signal from its handler to the event loop over a socket pair. The handler writes
 * the signal number to one end; a notifier on the other end wakes the loop, and _on_readable
 * announces the number and quits. On other platforms nothing is installed and installed() stays
 * false.
 */
#include "quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include "log_categories.h"

#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// At file scope because a signal handler receives no object pointer; -1 means that no pair is
// open.
int signal_fds[2] = {-1, -1};
constexpr int quit_signal_numbers[] = {SIGTERM, SIGINT, SIGHUP};

void on_signal(int number)
{
    // A second signal of the same kind ends the process at once, should the quit hang.
    ::signal(number, SIG_DFL);
    const char byte = char(number);
    // write() may be called from a signal handler, which most of Qt may not; the end is
    // non-blocking, so the handler cannot hang here.
    [[maybe_unused]] const ssize_t written = ::write(signal_fds[0], &byte, 1);
}
} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    // While one object holds the pair, a second stays without a notifier, and its destructor then
    // leaves the first one's handlers alone.
    if (signal_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_fds) != 0)
        return;
    ::fcntl(signal_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signal_fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(signal_fds[1], F_SETFD, FD_CLOEXEC);
    _notifier = new QSocketNotifier(signal_fds[1], QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &QuitSignals::_on_readable);
    for (const int number : quit_signal_numbers) {
        struct sigaction action = {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    if (!_notifier)
        return;
    // The handlers go before the descriptors close, or a late signal would write to a closed or
    // reused descriptor.
    for (const int number : quit_signal_numbers)
        ::signal(number, SIG_DFL);
    delete _notifier;
    _notifier = nullptr;
    ::close(signal_fds[0]);
    ::close(signal_fds[1]);
    signal_fds[0] = signal_fds[1] = -1;
}

void QuitSignals::_on_readable()
{
    char byte = 0;
    if (::read(signal_fds[1], &byte, 1) != 1)
        return;
    const int number = int(byte);
    qCInfo(lc_device, "Quitting on signal %d.", number);
    Q_EMIT quit_requested(number);
    // Quitting runs aboutToQuit: the game screen commits what is pending and saves.
    QCoreApplication::quit();
}

#else

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::_on_readable() {}

#endif
