#pragma once

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "item_lookup.h"

// What a QML test sets up: an engine that imports the app's module, a window, and one root
// item made from a QML file or inline QML, in the window. Torn down root first, then the
// window, then the engine, as the items need.
class QmlFixture
{
public:
    // The imports most inline scenes start with.
    static constexpr const char* imports = "import QtQuick\nimport QtQuick.Controls\nimport Tableside\n";

    explicit QmlFixture(QSize size = QSize(834, 1194)) : _engine(std::make_unique<QQmlEngine>())
    {
        _engine->addImportPath(QStringLiteral("qrc:/"));
        _window = std::make_unique<QQuickWindow>();
        _window->resize(size);
    }
    ~QmlFixture() { reset(); }
    QmlFixture(const QmlFixture&) = delete;
    QmlFixture& operator=(const QmlFixture&) = delete;

    QQmlEngine& engine() { return *_engine; }
    QQuickWindow* window() const { return _window.get(); }
    QQuickItem* root() const { return _root.get(); }

    // The QML file at url as the root; null, with QML's error as a warning, if it cannot be made.
    template <typename T = QQuickItem>
    T* load(const QUrl& url)
    {
        QQmlComponent component(_engine.get(), url);
        return adopt_created<T>(component);
    }
    template <typename T = QQuickItem>
    T* load(const QString& url)
    {
        return load<T>(QUrl(url));
    }
    // As load, with a step between creating the root (placed in the window already) and
    // completing it: what a test sets there is in place before the item sets itself up.
    template <typename T = QQuickItem>
    T* load(const QString& url, const std::function<void(QQuickItem*)>& before_complete)
    {
        QQmlComponent component(_engine.get(), QUrl(url));
        QObject* made = component.beginCreate(_engine->rootContext());
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        set_root(std::unique_ptr<QQuickItem>(item));
        if (before_complete)
            before_complete(item);
        component.completeCreate();
        return qobject_cast<T*>(item);
    }
    // Inline QML text (with its imports) as the root; a url in the module lets it name the
    // module's files relatively.
    template <typename T = QQuickItem>
    T* load_inline(const QByteArray& qml, const QUrl& url = QUrl())
    {
        QQmlComponent component(_engine.get());
        component.setData(qml, url);
        return adopt_created<T>(component);
    }
    // An item made elsewhere (a screen helper) as the root. One that sets no size of its own
    // fills the window and keeps its size.
    QQuickItem* set_root(std::unique_ptr<QQuickItem> item)
    {
        _root = std::move(item);
        if (!_root)
            return nullptr;
        _root->setParentItem(_window->contentItem());
        if (_root->width() <= 0 && _root->height() <= 0) {
            QQuickItem* root = _root.get();
            QQuickWindow* window = _window.get();
            auto fill = [root, window] { root->setSize(window->size()); };
            fill();
            QObject::connect(window, &QQuickWindow::widthChanged, root, fill);
            QObject::connect(window, &QQuickWindow::heightChanged, root, fill);
        }
        return _root.get();
    }

    // Shows the window (active, for keys) and waits until it is on screen.
    bool show()
    {
        _window->show();
        _window->requestActivate();
        return QTest::qWaitForWindowExposed(_window.get());
    }

    // The first item below the root (or the root) with this objectName and type; then any
    // object of the type so named, for the controllers a view creates.
    template <typename T = QQuickItem>
    T* find(const QString& object_name) const
    {
        const QList<QQuickItem*> found = ItemLookup::find_all(_root.get(), [&](QQuickItem* item) {
            return item->objectName() == object_name && qobject_cast<T*>(item);
        });
        if (!found.isEmpty())
            return qobject_cast<T*>(found.first());
        return _root ? _root->findChild<T*>(object_name) : nullptr;
    }
    // Every item below the root (or the root) of this type.
    template <typename T>
    QList<T*> find_all() const
    {
        QList<T*> out;
        for (QQuickItem* item : ItemLookup::find_all(_root.get(), [](QQuickItem* i) { return bool(qobject_cast<T*>(i)); }))
            out.append(qobject_cast<T*>(item));
        return out;
    }

    // Drops the root, keeping the engine and the window for another.
    void clear_root() { _root.reset(); }
    void reset()
    {
        _root.reset();
        _window.reset();
        _engine.reset();
    }

private:
    template <typename T>
    T* adopt_created(QQmlComponent& component)
    {
        QObject* made = component.create();
        auto* item = qobject_cast<QQuickItem*>(made);
        if (!item) {
            delete made;
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        set_root(std::unique_ptr<QQuickItem>(item));
        return qobject_cast<T*>(item);
    }

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _root;
};
