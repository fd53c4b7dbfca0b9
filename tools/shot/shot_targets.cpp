/*
 * Maps the name of each target to its help text, options and maker function, and runs the maker
 * that the command line asks for. Registrar objects fill the table; main() then reads it through
 * options() and describe() to set up the parser, and calls create() with the parsed result. A
 * maker returns an item living in the window, or null with the error text set. The two
 * make_from_qml functions share fill_window(), which ties the item's size to the window's.
 */
#include "shot_targets.h"

#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <map>

namespace ShotTargets {

namespace {

struct Target
{
    QString help;
    QList<QCommandLineOption> options;
    Make make;
};

std::map<QString, Target>& registry()
{
    // Created on first use, because static Registrars in different source files run in no fixed
    // order and a plain global might not exist yet when the first one registers. The map also
    // sorts the help by name.
    static std::map<QString, Target> table;
    return table;
}

} // namespace

Registrar::Registrar(const QString& name, const QString& help, const QList<QCommandLineOption>& options, Make make)
{
    registry()[name] = Target{help, options, std::move(make)};
}

namespace {

QQuickItem* fill_window(QQmlComponent& component, const QVariantMap& properties, QQuickWindow& window, QString* error)
{
    QObject* object = component.createWithInitialProperties(properties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        *error = component.errorString();
        // Reached with null when the QML didn't load, which delete accepts, or with a root object
        // that isn't an item and has no owner yet.
        delete object;
        return nullptr;
    }
    // The parent item makes it visible, the QObject parent makes the window its owner.
    item->setParentItem(window.contentItem());
    item->setParent(&window);
    item->setSize(window.size());
    auto fit = [item, &window] { item->setSize(window.size()); };
    QObject::connect(&window, &QQuickWindow::widthChanged, item, fit);
    QObject::connect(&window, &QQuickWindow::heightChanged, item, fit);
    return item;
}

} // namespace

QQuickItem* make_from_qml(const QString& url, const QVariantMap& properties, QQmlEngine& engine,
                          QQuickWindow& window, QString* error)
{
    QQmlComponent component(&engine, QUrl(url));
    return fill_window(component, properties, window, error);
}

QQuickItem* make_from_qml_data(const QByteArray& qml, const QString& url, const QVariantMap& properties,
                               QQmlEngine& engine, QQuickWindow& window, QString* error)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(url));
    return fill_window(component, properties, window, error);
}

QString describe()
{
    QString out;
    for (const auto& [name, target] : registry())
        out += QStringLiteral("  %1  %2\n").arg(name, -8).arg(target.help);
    return out;
}

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> out;
    QSet<QString> seen;
    for (const auto& [name, target] : registry()) {
        for (const QCommandLineOption& option : target.options) {
            if (seen.contains(option.names().first()))
                continue;
            seen.insert(option.names().first());
            out.append(option);
        }
    }
    return out;
}

QQuickItem* create(const QString& target, const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window,
                   QString* error)
{
    const auto it = registry().find(target);
    if (it == registry().end()) {
        *error = QStringLiteral("Unknown target: %1. Targets:\n%2").arg(target, describe());
        return nullptr;
    }
    return it->second.make(parser, engine, window, error);
}

} // namespace ShotTargets
