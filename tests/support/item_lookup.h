#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

#include "menu_tile.h"

// Finding a layout's items in tests by their QML type and a property, and tapping them
// through the window, as a finger or a mouse would.
namespace ItemLookup {

inline bool is_type(const QQuickItem* item, const char* qml_type)
{
    // A QML-defined type's class name is "<Type>_QMLTYPE_<n>"; a C++ type's is its own.
    const QByteArray name = item->metaObject()->className();
    return name == qml_type || name.startsWith(QByteArray(qml_type) + "_QML");
}

inline QList<QQuickItem*> find_all(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
{
    QList<QQuickItem*> out;
    if (!root)
        return out;
    if (match(root))
        out.append(root);
    for (QQuickItem* child : root->childItems())
        out.append(find_all(child, match));
    return out;
}

// The first visible item of the QML type whose "text" property reads text.
inline QQuickItem* find_by_text(QQuickItem* root, const char* qml_type, const QString& text)
{
    const QList<QQuickItem*> found = find_all(root, [&](QQuickItem* item) {
        return item->isVisible() && is_type(item, qml_type) && item->property("text").toString() == text;
    });
    return found.isEmpty() ? nullptr : found.first();
}

// The first visible item below root (or root) with this objectName, or null.
inline QQuickItem* find_named(QQuickItem* root, const QString& name)
{
    const QList<QQuickItem*> found =
        find_all(root, [&](QQuickItem* item) { return item->isVisible() && item->objectName() == name; });
    return found.isEmpty() ? nullptr : found.first();
}

// The state of a menu tile (a MenuTileView's `tile`), or null for any other item.
inline MenuTile* tile_state(const QQuickItem* item)
{
    return item ? item->property("tile").value<MenuTile*>() : nullptr;
}

// The visible menu tiles below root (or root) whose state matches.
inline QList<QQuickItem*> find_tiles(QQuickItem* root, const std::function<bool(const MenuTile&)>& match)
{
    return find_all(root, [&](QQuickItem* item) {
        const MenuTile* tile = item->isVisible() ? tile_state(item) : nullptr;
        return tile && match(*tile);
    });
}

// The first visible menu tile below root with this caption (a translation key), or null.
inline QQuickItem* find_tile(QQuickItem* root, const QString& caption)
{
    const QList<QQuickItem*> found = find_tiles(root, [&](const MenuTile& tile) { return tile.caption() == caption; });
    return found.isEmpty() ? nullptr : found.first();
}

inline QPoint window_point(QQuickItem* item, QPointF local = QPointF(-1, -1))
{
    if (local.x() < 0)
        local = QPointF(item->width() / 2, item->height() / 2);
    return item->mapToScene(local).toPoint();
}

// Lays out what is pending (positioners and views place their children while a frame is
// prepared), so an item's position is where a finger would see it.
inline void settle(QQuickWindow* window)
{
    window->grabWindow();
}

inline void tap(QQuickWindow* window, QPoint at)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

inline void tap(QQuickItem* item)
{
    QVERIFY2(item, "no item to tap");
    settle(item->window());
    tap(item->window(), window_point(item));
}

inline void touch_tap(QQuickWindow* window, QPointingDevice* device, QPoint at)
{
    QTest::touchEvent(window, device).press(0, at, window);
    QTest::touchEvent(window, device).release(0, at, window);
}

} // namespace ItemLookup
