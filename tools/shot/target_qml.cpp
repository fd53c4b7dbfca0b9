/*
 * Draws a QML file given on the command line. The path is checked first, so a missing or empty one
 * sets the error text and yields no item.
 */
#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

#include "shot_targets.h"

namespace {

const QCommandLineOption file_option({QStringLiteral("file")}, QStringLiteral("qml: the QML file to draw."),
                                     QStringLiteral("FILE"));

// Any QML file on disk that imports Tableside, for trying out a look before it has a target.
const ShotTargets::Registrar qml_target(
    QStringLiteral("qml"), QStringLiteral("a QML file from disk (--file FILE), filling the window"), {file_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) {
        const QString path = parser.value(file_option);
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            *error = QStringLiteral("qml needs --file with an existing QML file.");
            // The cast gives both returns one pointer type, which a lambda with no declared return
            // type needs.
            return static_cast<QQuickItem*>(nullptr);
        }
        // A relative path is made absolute first, since a file URL needs a full path.
        return ShotTargets::make_from_qml(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(), {},
                                          engine, window, error);
    });

} // namespace
