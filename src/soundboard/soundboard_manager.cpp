#include "soundboard_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

#include "atomic_file.h"
#include "game.h"

namespace {

QByteArray read_head(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(size);
}

// JSON text of a string, escaped the way QJsonDocument writes it.
QByteArray json_string(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray json_number(double value)
{
    if (!std::isfinite(value))
        value = 1.0;
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// The library format: tabs, sorted keys, ": " after each key, a line break at the end.
QByteArray write_library(const QList<QJsonObject>& sounds)
{
    QByteArray out = "{\n\t\"soundboard\": [";
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const QJsonObject& sound = sounds[i];
        out += i ? ",\n\t\t{\n" : "\n\t\t{\n";
        const QStringList keys = sound.keys(); // sorted
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QJsonValue value = sound.value(keys[k]);
            out += "\t\t\t" + json_string(keys[k]) + ": ";
            if (value.isDouble())
                out += json_number(value.toDouble());
            else if (value.isString())
                out += json_string(value.toString());
            else
                out += QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
            out += k + 1 < keys.size() ? ",\n" : "\n";
        }
        out += "\t\t}";
    }
    out += sounds.isEmpty() ? "]\n}\n" : "\n\t]\n}\n";
    return out;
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
    if (stored.isEmpty() || QDir::isAbsolutePath(stored))
        return stored;
    return QDir(sounds_directory_path()).filePath(stored);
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
    qWarning("[Soundboard] Sound format '%s' isn't supported, only mp3 or ogg.", qUtf8Printable(extension));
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
    _hidden.clear();
    create_sounds_directory_if_does_not_exist();
    QFile file(library_file_path());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("[Soundboard] Failed to open json file, error: %s.", qUtf8Printable(file.errorString()));
        return {};
    }
    const QByteArray text = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool empty = document.isNull() || (document.isObject() && document.object().isEmpty())
        || (document.isArray() && document.array().isEmpty());
    if (error.error != QJsonParseError::NoError || empty) {
        qWarning("[Soundboard] Failed to parse json file:\n%s", text.constData());
        _move_broken_file_aside();
        return {};
    }
    QList<SoundboardSoundData> sounds;
    qsizetype unanchored = 0; // hidden entries still waiting for the next shown entry
    const QJsonArray entries = document.object().value(QLatin1String(soundboard_root)).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject())
            continue;
        const QJsonObject json = entries[i].toObject();
        std::optional<SoundboardSoundData> data = SoundboardSoundData::parse_from_json(json);
        if (!data)
            continue;
        data->path = path_from_file(data->path);
        if (QFileInfo(data->path).isFile()) {
            for (qsizetype h = _hidden.size() - unanchored; h < _hidden.size(); ++h)
                _hidden[h].next_path = json.value(QLatin1String(SoundboardSoundData::path_name)).toString();
            unanchored = 0;
            sounds.append(*data);
        } else {
            _hidden.append({json, QString()});
            ++unanchored;
        }
    }
    return sounds;
}

void SoundboardManager::_move_broken_file_aside()
{
    // A damaged file is kept for the user to recover; the next save starts a new one.
    const QString path = library_file_path();
    QString target = path + QLatin1String(broken_suffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QLatin1String(broken_suffix) + QLatin1Char('.') + QString::number(n);
    if (QFile::rename(path, target))
        qWarning("[Soundboard] Moved the unreadable library file aside to '%s'.", qUtf8Printable(target));
    else
        qWarning("[Soundboard] Failed to move the unreadable library file aside to '%s'.", qUtf8Printable(target));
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
    if (!write_file_atomically(library_file_path(), write_library(entries), &error)) {
        qWarning("[Soundboard] Failed to open json file, error: %s.", qUtf8Printable(error));
        return false;
    }
    return true;
}
