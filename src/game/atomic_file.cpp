#include "atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QLatin1String temp_prefix(".tableside-write-");
const QLatin1String temp_suffix(".partial");

QString random_temp_name()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = temp_prefix;
    for (int i = 0; i < 12; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return name + temp_suffix;
}

void set_error(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

#ifndef Q_OS_WIN

QString errno_text(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool write_all(int fd, const char* data, qsizetype size, int& code)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        if (n == 0) {
            code = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

#endif

} // namespace

bool is_interrupted_write(const QString& file_name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.tableside-write-[A-Za-z0-9]{12}\\.partial$"));
    return pattern.match(file_name).hasMatch();
}

int remove_interrupted_writes(const QString& dir)
{
    int removed = 0;
    const QDir directory(dir);
    const QStringList names =
        directory.entryList({temp_prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (is_interrupted_write(name) && QFile::remove(directory.filePath(name)))
            ++removed;
    }
    return removed;
}

#ifndef Q_OS_WIN

bool write_file_atomically(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo target(path);
    const QByteArray target_path = QFile::encodeName(target.absoluteFilePath());
    const QString dir = target.absolutePath();

    int fd = -1;
    QByteArray temp_path;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp_path = QFile::encodeName(QDir(dir).filePath(random_temp_name()));
        fd = ::open(temp_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        set_error(error, errno_text(errno));
        return false;
    }

    // Every byte is checked here, and fsync reports what the file system only finds out when it
    // allocates the blocks; nothing is moved over the old file unless all of it succeeded.
    int code = 0;
    bool ok = write_all(fd, data.constData(), data.size(), code);
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (ok && ::rename(temp_path.constData(), target_path.constData()) != 0) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp_path.constData());
        set_error(error, errno_text(code));
        return false;
    }
    // The rename itself survives a power cut only once the directory is synced; best effort.
    const int dir_fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return true;
}

#else

bool write_file_atomically(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo target(path);
    QFile file;
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(QDir(target.absolutePath()).filePath(random_temp_name()));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
    }
    if (!file.isOpen()) {
        set_error(error, file.errorString());
        return false;
    }
    bool ok = file.write(data) == data.size() && file.flush();
    if (ok && !FlushFileBuffers(HANDLE(_get_osfhandle(file.handle()))))
        ok = false;
    QString reason = file.errorString();
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        ok = false;
        reason = file.errorString();
    }
    if (ok && !MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file.fileName()).utf16()),
                           reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target.absoluteFilePath()).utf16()),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        reason = QStringLiteral("Couldn't replace the file");
    }
    if (!ok) {
        file.remove();
        set_error(error, reason.isEmpty() ? QStringLiteral("Write error") : reason);
        return false;
    }
    return true;
}

#endif
