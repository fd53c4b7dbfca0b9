#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One sound of the library: where its file lies, the name on its tile and its linear volume.
class SoundboardSoundData
{
    Q_GADGET
    QML_VALUE_TYPE(soundboard_sound_data)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double volume MEMBER volume)

public:
    static constexpr const char* path_name = "path";
    static constexpr const char* name_name = "name";
    static constexpr const char* volume_name = "volume";

    QString path;
    QString name;
    double volume = 1.0;

    // None (with an error line) when the map has no "path"; a missing name comes from the path.
    static std::optional<SoundboardSoundData> parse_from_json(const QJsonObject& json);
    // Empty when there is nothing to write (no record, or an empty path).
    static QJsonObject parse_to_json(const std::optional<SoundboardSoundData>& data);

    // The file name without its directory and extension.
    static QString name_from_path(const QString& path);

    bool operator==(const SoundboardSoundData&) const = default;
};

Q_DECLARE_METATYPE(SoundboardSoundData)
