#pragma once

#include <QCommandLineOption>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class QCommandLineParser;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// The things ./dev shot can draw. Each target lives in its own file here and registers itself
// with a static Registrar; it makes its item inside the window from its own options.
namespace ShotTargets {

using Make = std::function<QQuickItem*(const QCommandLineParser&, QQmlEngine&, QQuickWindow&, QString*)>;

struct Registrar
{
    Registrar(const QString& name, const QString& help, const QList<QCommandLineOption>& options, Make make);
};

QString describe();
// Every target's options, each name once.
QList<QCommandLineOption> options();
QQuickItem* create(const QString& target, const QCommandLineParser& parser, QQmlEngine& engine,
                   QQuickWindow& window, QString* error);

// Makes a QML component with initial properties and fills the window with it.
QQuickItem* make_from_qml(const QString& url, const QVariantMap& properties, QQmlEngine& engine,
                          QQuickWindow& window, QString* error);
// The same for QML text held by the target (url names it in error messages).
QQuickItem* make_from_qml_data(const QByteArray& qml, const QString& url, const QVariantMap& properties,
                               QQmlEngine& engine, QQuickWindow& window, QString* error);

} // namespace ShotTargets
