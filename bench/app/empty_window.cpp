// The reference of the launch benchmark: an empty Qt Quick window in a process of its own, set up
// as the app's window is (the surface format without depth and stencil buffers, no depth buffer
// for 2D, the app's background colour; the size comes from -qwindowgeometry as the app's does).
// It prints the monotonic clock at its first frame shown, in the app's words
// (TABLESIDE_REPORT_FIRST_FRAME), and quits; with --stay it stays open (the idle benchmark).
#include <QGuiApplication>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const bool stay = app.arguments().contains(QStringLiteral("--stay"));
    QQuickWindow window;
    // As AppSetup::configure_window does for the app's window.
    QSurfaceFormat format = window.requestedFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    window.setFormat(format);
    QQuickGraphicsConfiguration config = window.graphicsConfiguration();
    config.setDepthBufferFor2D(false);
    window.setGraphicsConfiguration(config);
    window.setColor(QColor(0x0e, 0x0f, 0x11));
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [] {
        static bool reported = false;
        if (reported)
            return;
        reported = true;
        std::printf("first frame at %lld ns\n",
                    (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch()).count());
        std::fflush(stdout);
    }, Qt::DirectConnection);
    if (!stay) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    }
    window.show();
    return app.exec();
}
