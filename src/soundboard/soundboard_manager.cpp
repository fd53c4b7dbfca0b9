#include "soundboard_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cmath>

#include "atomic_file.h"
#include "game.h"
#include "json_writer.h"
#include "log_categories.h"

namespace {

QByteArray read_head(const QString& path, qint64 size)
{
    // Only a regular file: a pipe would hold the open for ever, and no device is a sound.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(size);
}

// Values of an entry, as they came: reals as reals (volumes), nested values member by member.
void write_value(JsonWriter& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        const double number = value.toDouble();
        out.value_real(std::isfinite(number) ? number : 1.0);
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out.begin_object();
        for (auto it = object.begin(); it != object.end(); ++it) { // sorted keys
            out.key_escaped(it.key());
            write_value(out, it.value());
        }
        out.end_object();
        break;
    }
    case QJsonValue::Array:
        out.begin_array();
        for (const QJsonValue& element : value.toArray())
            write_value(out, element);
        out.end_array();
        break;
    default: out.value(value); break;
    }
}

// The library format: tabs, sorted keys, ": " after each key, a line break at the end.
QByteArray write_library(const QList<QJsonObject>& sounds)
{
    JsonWriter out;
    out.begin_object();
    out.key("soundboard");
    out.begin_array();
    for (const QJsonObject& sound : sounds)
        write_value(out, sound);
    out.end_array();
    out.end_object();
    out.end_line();
    return out.take();
}

} // namespace

SoundboardManager::SoundboardManager(QObject* parent) : QObject(parent) {}

QString SoundboardManager::user_path()
{
    if (Game* game = Game::instance())
        return QFileInfo(game->games_directory()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SoundboardManager::sounds_directory_path()
{
    return QDir(user_path()).filePath(soundboard_directory());
}

QString SoundboardManager::library_file_path()
{
    return sounds_directory_path() + QLatin1Char('/') + QLatin1String(soundboard_json);
}

void SoundboardManager::create_sounds_directory_if_does_not_exist()
{
    if (!QFileInfo(sounds_directory_path()).isDir())
        QDir(user_path()).mkpath(soundboard_directory());
}

QString SoundboardManager::path_for_file(const QString& path)
{
    const QFileInfo info(path);
    if (info.isAbsolute() && QDir(info.absolutePath()) == QDir(sounds_directory_path()))
        return info.fileName();
    return path;
}

QString SoundboardManager::path_from_file(const QString& stored)
{
    return path_from_file(stored, sounds_directory_path());
}

QString SoundboardManager::path_from_file(const QString& stored, const QString& sounds_dir)
{
    if (stored.isEmpty() || QDir::isAbsolutePath(stored))
        return stored;
    return QDir(sounds_dir).filePath(stored);
}

std::optional<SoundboardAudio> SoundboardManager::load_sound_file(const QString& path)
{
    // Only the last three characters count, with their case.
    if (path.endsWith(QLatin1String("mp3")))
        return load_mp3(path);
    if (path.endsWith(QLatin1String("ogg")))
        return load_ogg_vorbis(path);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    qCWarning(lc_soundboard, "[Soundboard] Sound format '%s' isn't supported, only mp3 or ogg.", qUtf8Printable(extension));
    return std::nullopt;
}

std::optional<SoundboardAudio> SoundboardManager::load_mp3(const QString& path)
{
    // An MP3 stream starts with an ID3 tag or a frame header (eleven set sync bits).
    const QByteArray head = read_head(path, 4);
    const bool id3 = head.startsWith("ID3");
    const bool frame = head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
    if (!id3 && !frame)
        return std::nullopt;
    return SoundboardAudio{path, SoundboardAudio::Format::Mp3};
}

std::optional<SoundboardAudio> SoundboardManager::load_ogg_vorbis(const QString& path)
{
    // The first Ogg page carries the Vorbis identification header.
    const QByteArray head = read_head(path, 64);
    if (!head.startsWith("OggS") || !head.contains("\x01vorbis"))
        return std::nullopt;
    return SoundboardAudio{path, SoundboardAudio::Format::OggVorbis};
}

QList<SoundboardSoundData> SoundboardManager::find_all_soundboard_sounds()
{
    create_sounds_directory_if_does_not_exist();
    return adopt(read_library(library_file_path(), sounds_directory_path()));
}

QList<SoundboardSoundData> SoundboardManager::adopt(Library library)
{
    _hidden = std::move(library.hidden);
    return std::move(library.sounds);
}

QStringList SoundboardManager::hidden_paths() const
{
    QStringList paths;
    for (const HiddenEntry& hidden : _hidden)
        paths.append(path_from_file(hidden.json.value(QLatin1String(SoundboardSoundData::path_name)).toString()));
    return paths;
}

SoundboardManager::Library SoundboardManager::read_library(const QString& file_path, const QString& sounds_dir)
{
    Library library;
    const QFileInfo info(file_path);
    if (info.exists() && !info.isFile()) {
        // A pipe would hold the read for ever, a device may never end, a folder is no list.
        qCWarning(lc_soundboard, "[Soundboard] Failed to read json file '%s' (%lld bytes): not a regular file.",
                 qUtf8Printable(file_path), static_cast<long long>(info.size()));
        move_broken_file_aside(file_path);
        return library;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.exists()) {
            qCWarning(lc_soundboard, "[Soundboard] Failed to open json file, error: %s.", qUtf8Printable(file.errorString()));
            return library;
        }
        // There, but not for us to read: the next save would replace it, so it goes aside
        // like a damaged one.
        qCWarning(lc_soundboard, "[Soundboard] Failed to read json file '%s' (%lld bytes): %s.", qUtf8Printable(file_path),
                 static_cast<long long>(info.size()), qUtf8Printable(file.errorString()));
        move_broken_file_aside(file_path);
        return library;
    }
    // Read up to a size no sound list reaches, and no further.
    QByteArray text;
    while (text.size() <= max_library_bytes) {
        const QByteArray chunk = file.read(std::min<qint64>(1024 * 1024, max_library_bytes + 1 - text.size()));
        if (chunk.isEmpty())
            break;
        text += chunk;
    }
    file.close();
    if (text.size() > max_library_bytes) {
        qCWarning(lc_soundboard, "[Soundboard] Failed to read json file '%s' (over %lld bytes): larger than any sound list.",
                 qUtf8Printable(file_path), static_cast<long long>(max_library_bytes));
        move_broken_file_aside(file_path);
        return library;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool empty = document.isNull() || (document.isObject() && document.object().isEmpty())
        || (document.isArray() && document.array().isEmpty());
    if (error.error != QJsonParseError::NoError || empty) {
        // What the file holds stays out of the log: it may be anything, even another file's
        // text through a link.
        const QString reason = error.error != QJsonParseError::NoError
            ? QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)
            : QStringLiteral("no sounds in it");
        qCWarning(lc_soundboard, "[Soundboard] Failed to parse json file '%s' (%lld bytes): %s.", qUtf8Printable(file_path),
                 static_cast<long long>(text.size()), qUtf8Printable(reason));
        move_broken_file_aside(file_path);
        return library;
    }
    qsizetype unanchored = 0; // hidden entries still waiting for the next shown entry
    const QJsonArray entries = document.object().value(QLatin1String(soundboard_root)).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject())
            continue;
        const QJsonObject json = entries[i].toObject();
        std::optional<SoundboardSoundData> data = SoundboardSoundData::parse_from_json(json);
        if (!data)
            continue;
        data->path = path_from_file(data->path, sounds_dir);
        if (QFileInfo(data->path).isFile()) {
            for (qsizetype h = library.hidden.size() - unanchored; h < library.hidden.size(); ++h)
                library.hidden[h].next_path = json.value(QLatin1String(SoundboardSoundData::path_name)).toString();
            unanchored = 0;
            library.sounds.append(*data);
        } else {
            library.hidden.append({json, QString()});
            ++unanchored;
        }
    }
    return library;
}

void SoundboardManager::move_broken_file_aside(const QString& path)
{
    // A damaged file is kept for the user to recover; the next save starts a new one. It takes
    // the first free name, never one held by another file or a link (QFile::rename would copy
    // through a link to nowhere).
    const QFileInfo info(path);
    const QString base = info.fileName() + QLatin1String(broken_suffix);
    QString error;
    const QString taken = rename_to_new_name(
        path,
        [&base](int n) {
            if (n >= 1000)
                return QString();
            return n == 0 ? base : base + QLatin1Char('.') + QString::number(n + 1);
        },
        &error);
    if (!taken.isEmpty())
        qCWarning(lc_soundboard, "[Soundboard] Moved the unreadable library file aside to '%s'.",
                  qUtf8Printable(info.dir().filePath(taken)));
    else
        qCWarning(lc_soundboard, "[Soundboard] Failed to move the unreadable library file aside next to '%s': %s.",
                  qUtf8Printable(path), qUtf8Printable(error));
}

bool SoundboardManager::save_sounds(const QList<SoundboardSoundData>& sounds)
{
    create_sounds_directory_if_does_not_exist();
    QList<QJsonObject> entries;
    for (const SoundboardSoundData& sound : sounds) {
        SoundboardSoundData stored = sound;
        stored.path = path_for_file(sound.path);
        const QJsonObject json = SoundboardSoundData::parse_to_json(stored);
        if (!json.isEmpty())
            entries.append(json);
    }
    // Entries whose files were away go back before the sound they stood before.
    for (const HiddenEntry& hidden : std::as_const(_hidden)) {
        qsizetype at = entries.size();
        for (qsizetype i = 0; !hidden.next_path.isEmpty() && i < entries.size(); ++i) {
            if (entries[i].value(QLatin1String(SoundboardSoundData::path_name)).toString() == hidden.next_path) {
                at = i;
                break;
            }
        }
        entries.insert(at, hidden.json);
    }

    QString error;
    const QByteArray text = write_library(entries);
    _last_save_no_space = false;
    if (!write_file_atomically(library_file_path(), text, &error)) {
        qCWarning(lc_soundboard, "[Soundboard] Failed to open json file, error: %s.", qUtf8Printable(error));
        // The reason as the system gave it is not one to show; a disk without room for the
        // file is.
        const QStorageInfo disk(sounds_directory_path());
        _last_save_no_space = disk.isValid() && disk.bytesAvailable() < text.size() + 64 * 1024;
        return false;
    }
    return true;
}
