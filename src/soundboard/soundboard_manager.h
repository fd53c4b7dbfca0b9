#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "soundboard_sound_data.h"

// A sound file that was found and recognised, ready to hand to a player.
struct SoundboardAudio
{
    enum class Format { Mp3, OggVorbis };
    QString path;
    Format format = Format::Mp3;
    QUrl source() const { return QUrl::fromLocalFile(path); }
};

// The sound library: the directory "soundboard" in the user data directory and the library
// file "soundboard.json" in it. Every load reads the file and every save writes it whole,
// atomically.
class SoundboardManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* soundboard_json = "soundboard.json";
    static constexpr const char* soundboard_root = "soundboard";
    static constexpr const char* broken_suffix = ".broken";
    // No sound list comes near this (10,000 sounds take about 2 MB); a longer file is not one.
    static constexpr qint64 max_library_bytes = 64LL * 1024 * 1024;

    explicit SoundboardManager(QObject* parent = nullptr);

    // The user data directory (the one Game keeps its games in).
    static QString user_path();
    static QString soundboard_directory() { return QStringLiteral("soundboard"); }
    // The absolute soundboard directory and library file.
    static QString sounds_directory_path();
    static QString library_file_path();
    static void create_sounds_directory_if_does_not_exist();

    static std::optional<SoundboardAudio> load_sound_file(const QString& path);
    static std::optional<SoundboardAudio> load_mp3(const QString& path);
    static std::optional<SoundboardAudio> load_ogg_vorbis(const QString& path);

    // The sounds whose files are there, in file order. Entries whose file is missing are
    // remembered and written back by the next save, so a sound on storage that is briefly
    // away comes back with it.
    QList<SoundboardSoundData> find_all_soundboard_sounds();
    bool save_sounds(const QList<SoundboardSoundData>& sounds);
    // Whether the last failed save failed for want of space on the disk.
    bool last_save_no_space() const { return _last_save_no_space; }

    // An entry left out on loading (its file was away), to be written back by the next save.
    struct HiddenEntry
    {
        QJsonObject json;
        QString next_path; // as stored: the entry it stood before ("" for the end)
    };
    struct Library
    {
        QList<SoundboardSoundData> sounds;
        QList<HiddenEntry> hidden;
    };
    // The loading of find_all_soundboard_sounds() in two steps: reading touches nothing but
    // the files named (any thread may do it); adopt() takes the result on the owner's thread
    // and returns the sounds.
    static Library read_library(const QString& file_path, const QString& sounds_dir);
    QList<SoundboardSoundData> adopt(Library library);
    // The files of the entries left out on loading, as absolute paths.
    QStringList hidden_paths() const;

    // How a path is written in the file and read back: files in the soundboard directory by
    // their name alone, so the library survives a move of the user data directory.
    static QString path_for_file(const QString& path);
    static QString path_from_file(const QString& stored);
    static QString path_from_file(const QString& stored, const QString& sounds_dir);

private:
    static void move_broken_file_aside(const QString& path);

    QList<HiddenEntry> _hidden;
    bool _last_save_no_space = false;
};
