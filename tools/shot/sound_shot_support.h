#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "shot_targets.h"
#include "soundboard_manager.h"

namespace SoundShots {

// A few seconds of silence as MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, mono), so a
// shot can show a sound playing without shipping a recording.
inline QByteArray silent_mp3(int frames = 200)
{
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC0);
    return frame.repeated(frames);
}

inline const QStringList& sample_names()
{
    static const QStringList names = {
        QStringLiteral("Airhorn"), QStringLiteral("Sad trombone"), QStringLiteral("Drumroll"),
        QStringLiteral("Dragon roar"), QStringLiteral("Victory fanfare"), QStringLiteral("Coin flip"),
        QStringLiteral("Thunderclap"), QStringLiteral("Evil laugh"), QStringLiteral("Applause"),
        QStringLiteral("The longest sound name anyone at this table has ever typed"), QStringLiteral("Bell"),
        QStringLiteral("Gong"),
    };
    return names;
}

// Writes count sounds (files and library) into the user data directory of this run.
inline void write_library(int count)
{
    SoundboardManager::create_sounds_directory_if_does_not_exist();
    QList<SoundboardSoundData> sounds;
    for (int i = 0; i < count; ++i) {
        SoundboardSoundData data;
        data.path = QDir(SoundboardManager::sounds_directory_path()).filePath(QStringLiteral("sound_%1.mp3").arg(i));
        QFile file(data.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(silent_mp3());
        data.name = sample_names().at(i % sample_names().size());
        data.volume = 0.0; // silent in any case
        sounds.append(data);
    }
    SoundboardManager manager;
    manager.save_sounds(sounds);
}

// The sounds page filling the canvas, reachable as the root's "panel".
inline constexpr const char* panel_qml = "        SoundboardPanelView { id: page }";

// The item from QML text, on the design canvas scaled to the window as AppCanvas does it.
inline QQuickItem* make_on_canvas(const QByteArray& inner_qml, QQmlEngine& engine, QQuickWindow& window,
                                  QString* error)
{
    const QByteArray qml = "import QtQuick\nimport Tableside\nItem {\n"
                           "    id: root\n"
                           "    readonly property real canvas_scale: Math.max(0.0001, Math.min(width / 834, height / 1194))\n"
                           "    property alias panel: page\n"
                           "    Rectangle { anchors.fill: parent; color: Theme.background }\n"
                           "    Item {\n"
                           "        id: canvas\n"
                           "        width: root.width / root.canvas_scale\n"
                           "        height: root.height / root.canvas_scale\n"
                           "        scale: root.canvas_scale\n"
                           "        transformOrigin: Item.TopLeft\n"
        + inner_qml + "\n    }\n}\n";
    return ShotTargets::make_from_qml_data(qml, QStringLiteral("qrc:/shot/SoundShot.qml"), {}, engine, window, error);
}

} // namespace SoundShots
