/*
 * Replaces files whole, and creates or renames files without overwriting an existing one. New
 * content goes to a randomly named temporary file in the target's own directory, is flushed, and
 * is then moved into place. A process killed in between leaves that temporary behind, and the
 * clean-up finds it by its name pattern, so generator and pattern have to agree. On Unix, paths
 * reach the system calls through a name encoding that can carry bytes which aren't UTF-8; the
 * Windows half relies on Qt and the Win32 move call. Where the caller supplies a name callback, it
 * is asked with 0, 1, 2 and so on until a name is free or it returns an empty string.
 */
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
#include <dirent.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "utf8.h"

namespace {

// The prefix, the suffix and the twelve characters between them are spelled out again in the
// pattern of is_interrupted_write. Change one without the other and leftovers are no longer
// recognised.
const QLatin1String temp_prefix(".tableside-write-");
const QLatin1String temp_suffix(".partial");

QString random_temp_name()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = temp_prefix;
    // The alphabet holds 26 + 26 + 10 = 62 characters and bounded(62) gives 0 to 61, so the
    // terminating zero is never picked.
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

// write() may take only part of the data, so the loop advances by what was accepted until nothing
// is left. Empty data succeeds at once. code is set only when the result is false.
bool write_all(int fd, const char* data, qsizetype size, int& code)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are offered again.
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        // No progress and no errno: reported as an I/O error, because trying again could loop
        // forever.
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

#ifdef Q_OS_WIN

// Windows names are UTF-16 already, so Qt's conversion serves here and no bytes are escaped as on
// Unix.
QString decode_file_name(const QByteArray& native)
{
    return QFile::decodeName(native);
}

QByteArray encode_file_name(const QString& name)
{
    return QFile::encodeName(name);
}

bool remove_file(const QString& path)
{
    return QFile::remove(path);
}

#else

// Decodes by hand so that a bad byte becomes a code unit of its own instead of a replacement
// character. The byte 0xFF, for example, becomes U+DCFF, which encode_file_name turns back into
// 0xFF.
QString decode_file_name(const QByteArray& native)
{
    const auto* p = reinterpret_cast<const unsigned char*>(native.constData());
    const qsizetype n = native.size();
    // Names are nearly always ASCII, and thousands are listed at start-up.
    qsizetype ascii = 0;
    while (ascii < n && p[ascii] < 0x80)
        ++ascii;
    if (ascii == n)
        return QString::fromLatin1(native);
    QString out;
    out.reserve(n);
    out.append(QLatin1String(native.constData(), ascii));
    for (qsizetype i = ascii; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF), or
        // else this one byte kept as it is.
        int length = 0;
        char32_t c = 0;
        char32_t min = 0;
        // The lead byte gives the length, its payload bits and the smallest value that needs that
        // length. For C3 A9, c starts as 3 and ends as (3 << 6) | 0x29 = 0xE9. A stray
        // continuation byte matches no branch and keeps length 0.
        if ((b & 0xE0) == 0xC0) {
            length = 2, c = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, c = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, c = b & 0x07, min = 0x10000;
        }
        bool ok = length > 0 && i + length <= n;
        for (int k = 1; ok && k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Encoded surrogates have to fail here: ED B2 80 would give U+DC80, the same unit that
        // stands for a raw byte 0x80, and the name would encode back to different bytes. Rejected,
        // it becomes three escaped bytes.
        ok = ok && c >= min && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!ok) {
            // b is at least 0x80 here, so the result lies in U+DC80..U+DCFF. Only this byte is
            // consumed; the next one is examined afresh as a possible lead byte.
            out += QChar(char16_t(0xDC00 | b));
            ++i;
            continue;
        }
        out += QString::fromUcs4(&c, 1);
        i += length;
    }
    return out;
}

// The inverse of decode_file_name: escaped units become their single byte again and the rest
// becomes UTF-8.
QByteArray encode_file_name(const QString& name)
{
    qsizetype ascii = 0;
    while (ascii < name.size() && name.at(ascii).unicode() < 0x80)
        ++ascii;
    if (ascii == name.size())
        return name.toLatin1();
    QByteArray out;
    out.reserve(name.size() + 8);
    out.append(QStringView(name).first(ascii).toLatin1());
    for (qsizetype i = ascii; i < name.size(); ++i) {
        const QChar ch = name.at(i);
        const char16_t u = ch.unicode();
        if (u >= 0xDC80 && u <= 0xDCFF && !(i > 0 && name.at(i - 1).isHighSurrogate())) {
            out += char(u & 0xFF);
            continue;
        }
        char32_t c = u;
        // A pair is consumed whole, so its low half is never taken for an escaped byte. U+1F480 is
        // D83D DC80, and that DC80 must not come out as a lone 0x80.
        if (ch.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ch, name.at(i + 1));
            ++i;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            out += QString::fromUcs4(&c, 1).toUtf8(); // a lone surrogate: what Qt makes of it
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

bool remove_file(const QString& path)
{
    // unlink removes the name itself, so for a symbolic link the link goes and the file it points
    // to stays.
    return ::unlink(encode_file_name(path).constData()) == 0;
}

#endif

// Expects a bare file name; anything with a directory in front doesn't match.
bool is_interrupted_write(const QString& file_name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.tableside-write-[A-Za-z0-9]{12}\\.partial$"));
    return pattern.match(file_name).hasMatch();
}

// A write still in progress has the same kind of name as a leftover, so this belongs before the
// first save in dir. Files that can't be removed are left out of the count.
int remove_interrupted_writes(const QString& dir)
{
    int removed = 0;
#ifdef Q_OS_WIN
    const QDir directory(dir);
    // Hidden and system files are listed only when asked for. The wildcard merely narrows the
    // list; is_interrupted_write decides.
    const QStringList names =
        directory.entryList({temp_prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (is_interrupted_write(name) && QFile::remove(directory.filePath(name)))
            ++removed;
    }
#else
    // Runs at start-up over thousands of saved games: the names alone, no stat of each file.
    const QByteArray path = encode_file_name(dir);
    DIR* d = ::opendir(path.constData());
    if (!d)
        return 0;
    const QByteArray prefix = QByteArray(temp_prefix.data(), temp_prefix.size());
    while (const dirent* entry = ::readdir(d)) {
        // A plain byte comparison drops nearly all entries before a QString is built for the full
        // pattern.
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        // Latin-1 maps each byte to one character, so a name with non-ASCII bytes can't match by
        // accident. unlinkat works relative to the open directory, so no path has to be put
        // together.
        if (is_interrupted_write(QString::fromLatin1(entry->d_name)) &&
            ::unlinkat(::dirfd(d), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(d);
#endif
    return removed;
}

#ifndef Q_OS_WIN

namespace {

// Writes data into a new temporary file in dir, unbuffered and synced; its path in temp_path.
// Every byte is checked here, and fsync reports what the file system only finds out when it
// allocates the blocks.
bool write_temporary_file(const QString& dir, const QByteArray& data, QByteArray& temp_path, int& code)
{
    int fd = -1;
    // O_EXCL makes open fail on an existing name, and only that failure is worth another random
    // name. Other errors, such as a missing directory, would just repeat.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp_path = encode_file_name(QDir(dir).filePath(random_temp_name()));
        fd = ::open(temp_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = write_all(fd, data.constData(), data.size(), code);
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    // The descriptor is closed even after a failure, but a close error counts only if nothing
    // failed earlier, so code keeps the first cause.
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    // On failure nothing is left behind. On success the caller has to move or remove the file at
    // temp_path.
    if (!ok)
        ::unlink(temp_path.constData());
    return ok;
}

// NameTaken tells the caller to try its next name and leaves code alone; Failed means giving up,
// with the reason in code. In both cases the source file is still there.
enum class Placed { Done, NameTaken, Failed };

// Moves the temporary file to target unless a file of that name exists, in one step that no
// other writer can slip into.
Placed place_exclusively(const QByteArray& temp_path, const QByteArray& target, int& code)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp_path.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Placed::Done;
    if (errno == EEXIST)
        return Placed::NameTaken;
    // These three say that the kernel or the file system doesn't support the flag, so the next
    // method is tried. Other errors are final.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        code = errno;
        return Placed::Failed;
    }
#endif
    // A file system without it: a hard link refuses an existing name just as well.
    if (::link(temp_path.constData(), target.constData()) == 0) {
        ::unlink(temp_path.constData());
        return Placed::Done;
    }
    if (errno == EEXIST)
        return Placed::NameTaken;
    // File systems without hard links answer with one of these, which leads on to the last method.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) {
        code = errno;
        return Placed::Failed;
    }
    // Nor links (a FAT card): the name is claimed by creating it empty, then replaced.
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return Placed::NameTaken;
        code = errno;
        return Placed::Failed;
    }
    ::close(fd);
    if (::rename(temp_path.constData(), target.constData()) == 0)
        return Placed::Done;
    // errno is saved before unlink can change it. The empty file was created just above, so it is
    // removed again rather than left holding the name.
    code = errno;
    ::unlink(target.constData());
    return Placed::Failed;
}

} // namespace

bool write_file_atomically(const QString& path, const QByteArray& data, QString* error)
{
    const QByteArray target_path = encode_file_name(path);
    QByteArray temp_path;
    int code = 0;
    // Nothing is moved over the old file unless every byte of the new one landed.
    if (!write_temporary_file(QFileInfo(path).absolutePath(), data, temp_path, code)) {
        set_error(error, errno_text(code));
        return false;
    }
    // rename replaces an existing target in one step. It can't cross file systems, which is why
    // the temporary file was made in the target's directory.
    if (::rename(temp_path.constData(), target_path.constData()) != 0) {
        code = errno;
        ::unlink(temp_path.constData());
        set_error(error, errno_text(code));
        return false;
    }
    // The directory is not synced: after a power cut the rename may be undone, which leaves the
    // old file whole, and a save on every commit must not wait for a second flush.
    return true;
}

QString write_new_file_atomically(const QString& dir, const std::function<QString(int)>& names,
                                  const QByteArray& data, QString* error)
{
    QByteArray temp_path;
    int code = 0;
    if (!write_temporary_file(dir, data, temp_path, code)) {
        set_error(error, errno_text(code));
        return {};
    }
    // The loop ends only on success, a real failure or an empty name, so names has to run out at
    // some point.
    for (int n = 0;; ++n) {
        const QString name = names(n);
        if (name.isEmpty()) {
            // A taken name leaves code at 0, so running out of names needs a reason of its own.
            code = EEXIST;
            break;
        }
        const Placed placed = place_exclusively(temp_path, encode_file_name(QDir(dir).filePath(name)), code);
        if (placed == Placed::Done)
            return name;
        if (placed == Placed::Failed)
            break;
    }
    ::unlink(temp_path.constData());
    set_error(error, errno_text(code));
    return {};
}

// Uses the same exclusive move as new files, with the existing file as the source. If names offers
// the file's present name, that counts as taken and the next one is tried. On failure the file
// keeps its old name.
QString rename_to_new_name(const QString& path, const std::function<QString(int)>& names, QString* error)
{
    const QByteArray from = encode_file_name(path);
    const QDir dir = QFileInfo(path).dir();
    int code = EEXIST;
    for (int n = 0;; ++n) {
        const QString name = names(n);
        if (name.isEmpty())
            break;
        const Placed placed = place_exclusively(from, encode_file_name(dir.filePath(name)), code);
        if (placed == Placed::Done)
            return name;
        if (placed == Placed::Failed)
            break;
        code = EEXIST;
    }
    set_error(error, errno_text(code));
    return {};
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
    // A short write counts as a failure too, hence the comparison with the full size.
    // FlushFileBuffers wants the system handle, which _get_osfhandle gets from the C runtime
    // descriptor.
    bool ok = file.write(data) == data.size() && file.flush();
    if (ok && !FlushFileBuffers(HANDLE(_get_osfhandle(file.handle()))))
        ok = false;
    // Read before close(), which can reset the error. The file has to be closed before the move,
    // as Windows may refuse to move one that is open.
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
        // file still carries the temporary name, so this never touches the target.
        file.remove();
        set_error(error, reason.isEmpty() ? QStringLiteral("Write error") : reason);
        return false;
    }
    return true;
}

QString write_new_file_atomically(const QString& dir, const std::function<QString(int)>& names,
                                  const QByteArray& data, QString* error)
{
    // Written under a temporary name first, then moved to the first free name: MoveFileExW
    // without MOVEFILE_REPLACE_EXISTING refuses a name that exists.
    const QString temp_name = random_temp_name();
    const QString temp_path = QDir(dir).filePath(temp_name);
    QFile file(temp_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        set_error(error, file.errorString());
        return {};
    }
    bool ok = file.write(data) == data.size() && file.flush() &&
              FlushFileBuffers(HANDLE(_get_osfhandle(file.handle())));
    QString reason = file.errorString();
    file.close();
    if (!ok) {
        file.remove();
        set_error(error, reason.isEmpty() ? QStringLiteral("Write error") : reason);
        return {};
    }
    for (int n = 0;; ++n) {
        const QString name = names(n);
        if (name.isEmpty())
            break;
        if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(temp_path).utf16()),
                        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(QDir(dir).filePath(name)).utf16()),
                        MOVEFILE_WRITE_THROUGH))
            return name;
        // Fetched right after the failed move, before another system call can overwrite it. Only
        // the two codes for an existing name lead to the next candidate.
        const DWORD code = GetLastError();
        if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS)
            break;
    }
    // Reached when the names ran out or the move failed for another reason; both give the same
    // message.
    file.remove();
    set_error(error, QStringLiteral("Couldn't create the file"));
    return {};
}

QString rename_to_new_name(const QString& path, const std::function<QString(int)>& names, QString* error)
{
    const QDir dir = QFileInfo(path).dir();
    for (int n = 0;; ++n) {
        const QString name = names(n);
        if (name.isEmpty())
            break;
        // With no flags, an existing name is refused and the file is never copied to another
        // volume; source and target share a directory, so a plain rename is enough.
        if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(dir.filePath(name)).utf16()), 0))
            return name;
        const DWORD code = GetLastError();
        if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS)
            break;
    }
    set_error(error, QStringLiteral("Couldn't rename the file"));
    return {};
}

#endif
