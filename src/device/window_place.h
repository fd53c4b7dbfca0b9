#pragma once

#include <QRect>
#include <QString>

class QWindow;

// The desktop window's size and place between launches: written to "window.json" in the user
// data directory when the app quits, put back at the next start, never larger than the usable
// area of the screen it lands on and never off it.
class WindowPlace
{
public:
    static constexpr const char* file_name = "window.json";

    explicit WindowPlace(const QString& user_data_dir);

    // Puts the window where it was last time; false (the window untouched) when no place was
    // kept or the file cannot be read.
    bool restore(QWindow* window) const;
    // Keeps the window's place; a full-screen, maximised or already closed window (Ctrl+Q and a
    // window close hide it before the app quits) keeps the last plain place that follow() saw.
    bool save(const QWindow* window) const;
    // Remembers the window's plain place as it moves and resizes.
    void follow(QWindow* window);

    // `saved` moved and cut so that it lies inside `available`.
    static QRect clamped(const QRect& saved, const QRect& available);

private:
    QString _path;
    QRect _last_plain;
    QRect _previous_plain;
};
