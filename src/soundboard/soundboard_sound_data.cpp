/*
 * Converts one library entry between JSON and its record. Only the path is required on reading; a
 * missing name or volume gets a default.
 */
#include "soundboard_sound_data.h"

#include <QJsonDocument>
#include "log_categories.h"

std::optional<SoundboardSoundData> SoundboardSoundData::parse_from_json(const QJsonObject& json)
{
    const QJsonValue path_value = json.value(QLatin1String(path_name));
    if (json.isEmpty() || path_value.isUndefined()) {
        qCWarning(lc_soundboard, "[SoundboardSound] Failed to parse sound as json doesn't include the path. Json:\n%s",
                 QJsonDocument(json).toJson(QJsonDocument::Indented).trimmed().constData());
        return std::nullopt;
    }
    SoundboardSoundData data;
    data.path = path_value.toString();
    const QJsonValue name_value = json.value(QLatin1String(name_name));
    data.name = name_value.isUndefined() ? name_from_path(data.path) : name_value.toString();
    const QJsonValue volume_value = json.value(QLatin1String(volume_name));
    // A volume that is present but not a number also becomes 1.0.
    data.volume = volume_value.isUndefined() ? 1.0 : volume_value.toDouble(1.0);
    return data;
}

QJsonObject SoundboardSoundData::parse_to_json(const std::optional<SoundboardSoundData>& data)
{
    if (!data || data->path.isEmpty())
        return {};
    return {{QLatin1String(path_name), data->path},
            {QLatin1String(name_name), data->name},
            {QLatin1String(volume_name), data->volume}};
}

QString SoundboardSoundData::name_from_path(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and keeps the whole text. Only
    // the last dot counts: "sounds/horn.v2.mp3" becomes "horn.v2.mp3" and then "horn.v2".
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}
