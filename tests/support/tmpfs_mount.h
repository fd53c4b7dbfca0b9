#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace TestSupport {

// A real, tiny file system (tmpfs) for tests of what a full disk does. Mounting needs root (CI
// runs as root); where it is impossible, mounted() is false and skip_reason() says why, for
// QSKIP. Unmounted on destruction.
//
//     TmpfsMount disk(256 * 1024);
//     if (!disk.mounted())
//         QSKIP(qPrintable(disk.skip_reason()));
//     ... write into disk.path() ...
//     disk.fill();        // not one byte left
//     disk.free_space();  // the filler gone again
class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 size_bytes = 1024 * 1024)
    {
#ifdef Q_OS_LINUX
        if (!_dir.isValid()) {
            _reason = QStringLiteral("no temporary directory for the mount point");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(size_bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            _reason = QStringLiteral("cannot mount a tmpfs here (%1); run as root to test a full disk")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        _mounted = true;
#else
        Q_UNUSED(size_bytes);
        _reason = QStringLiteral("tmpfs mounts exist only on Linux");
#endif
    }
    ~TmpfsMount()
    {
#ifdef Q_OS_LINUX
        if (_mounted)
            ::umount2(QFile::encodeName(_dir.path()).constData(), MNT_DETACH);
#endif
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return _mounted; }
    QString skip_reason() const { return _reason; }
    QString path() const { return _dir.path(); }

    // Writes a filler file until the file system refuses another byte, then gives back about
    // leave_bytes (whole pages) of it, so that a larger write lands in part and then fails;
    // returns the filler's size.
    qint64 fill(qint64 leave_bytes = 0)
    {
        qint64 total = 0;
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(filler_path()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return 0;
        const QByteArray block(4096, 'f');
        for (qsizetype chunk = block.size(); chunk > 0;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(chunk));
            if (n > 0)
                total += n;
            else
                chunk /= 2; // the last partial page, down to the last byte
        }
        if (leave_bytes > 0 && ::ftruncate(fd, std::max<qint64>(0, total - leave_bytes)) == 0)
            total = std::max<qint64>(0, total - leave_bytes);
        ::close(fd);
#endif
        return total;
    }
    // Remounts read-only: every write fails, as on a locked card or a read-only share.
    bool make_read_only()
    {
#ifdef Q_OS_LINUX
        return _mounted && ::mount("tmpfs", QFile::encodeName(_dir.path()).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#else
        return false;
#endif
    }
    // Removes the filler: the space is back.
    void free_space() { QFile::remove(filler_path()); }

private:
    QString filler_path() const { return QDir(_dir.path()).filePath(QStringLiteral(".filler")); }

    QTemporaryDir _dir;
    bool _mounted = false;
    QString _reason;
};

} // namespace TestSupport
