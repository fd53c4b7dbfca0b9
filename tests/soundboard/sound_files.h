/*
 * Runs a shell script that writes short sound files into a temporary directory. All the work is
 * done in the constructor, which blocks for up to 60 s, so a test asks ok() before using the
 * paths. The files go away with the object, which must outlive their use.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Real short MP3 and Ogg Vorbis files, made at test time by make_test_sounds.sh.
class TestSounds
{
public:
    TestSounds()
    {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral(TABLESIDE_TEST_SOUNDS_SCRIPT), _dir.path()});
        _ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0 && QFile::exists(mp3()) && QFile::exists(ogg());
        if (!_ok)
            qWarning("Could not make the test sounds: %s", process.readAllStandardError().constData());
    }
    bool ok() const { return _ok; }
    QString mp3() const { return _dir.filePath(QStringLiteral("tone.mp3")); }
    QString ogg() const { return _dir.filePath(QStringLiteral("tone.ogg")); }
    QString long_mp3() const { return _dir.filePath(QStringLiteral("long.mp3")); }
    // A copy of a sound under another name in DIR.
    static QString copy(const QString& from, const QString& dir, const QString& name)
    {
        const QString target = QDir(dir).filePath(name);
        // QFile::copy() does not overwrite, so an older file of that name has to go first.
        QFile::remove(target);
        QFile::copy(from, target);
        return target;
    }

private:
    QTemporaryDir _dir;
    bool _ok = false;
};
