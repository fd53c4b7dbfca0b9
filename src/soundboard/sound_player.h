#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "soundboard_manager.h"

// Plays one sound at a time at a linear volume (as Qt's audio output takes it).
class SoundPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the soundboard panel and the add-sound popup.")
    Q_PROPERTY(bool playing READ is_playing NOTIFY playing_changed)

public:
    explicit SoundPlayer(QObject* parent = nullptr);

    void play(const SoundboardAudio& audio, double volume);
    void stop();
    bool is_playing() const { return _playing; }
    void set_volume(double volume);
    double volume() const { return _output.volume(); }
    bool has_source() const { return !_player.source().isEmpty(); }
    // Drops the sound it holds.
    void clear();

Q_SIGNALS:
    void playing_changed();
    // The sound ran to its end (or could not be played) by itself; not raised by stop().
    void finished();

private:
    void _set_playing(bool playing);

    QMediaPlayer _player;
    QAudioOutput _output;
    bool _playing = false;
};
