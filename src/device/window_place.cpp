#include "window_place.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "atomic_file.h"

WindowPlace::WindowPlace(const QString& user_data_dir)
    : _path(QDir(user_data_dir).filePath(QString::fromLatin1(file_name)))
{
}

QRect WindowPlace::clamped(const QRect& saved, const QRect& available)
{
    if (available.isEmpty())
        return saved;
    QRect out(saved.topLeft(), saved.size().boundedTo(available.size()));
    out.moveLeft(std::clamp(out.left(), available.left(), available.right() - out.width() + 1));
    out.moveTop(std::clamp(out.top(), available.top(), available.bottom() - out.height() + 1));
    return out;
}

bool WindowPlace::restore(QWindow* window) const
{
    QFile file(_path);
    if (!window || !file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject place = QJsonDocument::fromJson(file.readAll()).object();
    const QRect saved(place.value(QLatin1String("x")).toInt(), place.value(QLatin1String("y")).toInt(),
                      place.value(QLatin1String("width")).toInt(), place.value(QLatin1String("height")).toInt());
    if (saved.width() < 100 || saved.height() < 100)
        return false;
    // The screen it was on, or the window's own when that screen is gone.
    QScreen* screen = QGuiApplication::screenAt(saved.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return false;
    window->setGeometry(clamped(saved, screen->availableGeometry()));
    return true;
}

bool WindowPlace::save(const QWindow* window) const
{
    if (!window || window->visibility() != QWindow::Windowed)
        return false;
    const QRect place = window->geometry();
    const QJsonObject json{{QLatin1String("x"), place.x()},
                           {QLatin1String("y"), place.y()},
                           {QLatin1String("width"), place.width()},
                           {QLatin1String("height"), place.height()}};
    return write_file_atomically(_path, QJsonDocument(json).toJson());
}
