/*
 * Drives a media player through its audio output and turns the player's end and error reports into
 * one playing flag and a finished signal.
 */
#include "sound_player.h"
#include "log_categories.h"

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
    _player.setAudioOutput(&_output);
    connect(&_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && _playing) {
            // The flag falls before the signal, so a slot that calls play() from finished() keeps
            // its new state.
            _set_playing(false);
            Q_EMIT finished();
        }
    });
    connect(&_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& message) {
        if (!_playing)
            return;
        qCWarning(lc_soundboard, "[Soundboard] Failed to play sound: %s.", qUtf8Printable(message));
        _set_playing(false);
        Q_EMIT finished();
    });
}

void SoundPlayer::play(const SoundboardAudio& audio, double volume)
{
    set_volume(volume);
    // The same file is rewound, not loaded again.
    if (_player.source() != audio.source())
        _player.setSource(audio.source());
    else
        _player.setPosition(0);
    _player.play();
    _set_playing(true);
}

void SoundPlayer::stop()
{
    _player.stop();
    _set_playing(false);
}

void SoundPlayer::clear()
{
    stop();
    // With the source empty, has_source() is false and the next play() loads its file anew.
    _player.setSource(QUrl());
}

void SoundPlayer::set_volume(double volume)
{
    // A volume of 1.5 becomes 1.0.
    _output.setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

void SoundPlayer::_set_playing(bool playing)
{
    if (_playing == playing)
        return;
    _playing = playing;
    Q_EMIT playing_changed();
}
