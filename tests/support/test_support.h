#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "game.h"

namespace TestSupport {

// A fresh user data directory with its own Game (a new run: commander ids start at 0).
class TempUserData
{
public:
    TempUserData() : _game(std::make_unique<Game>(_dir.path())) {}
    // Writes files into "games" first, then starts Game, as a restart of the app would.
    explicit TempUserData(const QList<QPair<QString, QByteArray>>& files)
    {
        QDir().mkpath(games_dir());
        for (const auto& [name, content] : files)
            write_game_file(name, content);
        _game = std::make_unique<Game>(_dir.path());
    }

    QString path() const { return _dir.path(); }
    QString games_dir() const { return QDir(_dir.path()).filePath(QStringLiteral("games")); }
    Game& game() { return *_game; }

    void write_game_file(const QString& name, const QByteArray& content) const
    {
        QFile file(QDir(games_dir()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read_game_file(const QString& name) const
    {
        QFile file(QDir(games_dir()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList game_files() const { return QDir(games_dir()).entryList(QDir::Files, QDir::Name); }

    // Ends this run without starting another (the directory stays).
    void stop() { _game.reset(); }

    // Ends this run and starts a new one over the same directory.
    void restart(Game::Loading loading = Game::Loading::Now)
    {
        _game.reset();
        _game = std::make_unique<Game>(_dir.path(), nullptr, loading);
    }

private:
    QTemporaryDir _dir;
    std::unique_ptr<Game> _game;
};

// Expects exactly this error line (warning level) next.
inline void expect_error_line(const QString& text)
{
    QTest::ignoreMessage(QtWarningMsg, text.toUtf8().constData());
}

inline void expect_info_line(const QString& text)
{
    QTest::ignoreMessage(QtInfoMsg, text.toUtf8().constData());
}

// Any warning that a test did not announce fails it.
inline void fail_on_unexpected_warnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Progress lines (qInfo) are not checked by most tests; keep them out of the output.
// silence_info_lines(false) lets them through again, e.g. to expect one exactly.
inline void silence_info_lines(bool silent = true)
{
    static bool installed = false;
    static bool quiet = true;
    static QtMessageHandler previous = nullptr;
    quiet = silent;
    if (installed)
        return;
    installed = true;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (quiet && (type == QtInfoMsg || type == QtDebugMsg))
            return;
        if (previous)
            previous(type, context, message);
    });
}

} // namespace TestSupport
