/*
 * Holds the state of one tile and derives its colours from it on each read, which is why
 * looks_changed stands for all of them. The panel sets the colour, the mode and the playing state.
 * A tap changes nothing here: it sends a signal, and the panel acts on it.
 */
#include "soundboard_sound.h"
#include "palette.h"

#include <QJsonDocument>
#include "log_categories.h"

SoundboardSound::SoundboardSound(QObject* parent) : QObject(parent) {}

void SoundboardSound::set_data(const std::optional<SoundboardSoundData>& data)
{
    if (!data) {
        qCWarning(lc_soundboard, "[Soundboard] Sound has to be initialized with proper data!");
        return;
    }
    _data = *data;
    Q_EMIT data_changed();
}

void SoundboardSound::set_color(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    Q_EMIT looks_changed();
}

void SoundboardSound::set_remove_button_visibility(bool remove_mode)
{
    if (_is_remove_mode == remove_mode)
        return;
    _is_remove_mode = remove_mode;
    Q_EMIT looks_changed();
}

void SoundboardSound::set_playing(bool playing)
{
    if (_is_playing == playing)
        return;
    _is_playing = playing;
    Q_EMIT looks_changed();
}

QColor SoundboardSound::box_color() const
{
    // accent_color() already switches to the remove colour in remove mode, so box, border and glow
    // follow the mode without a test of their own.
    return Palette::mix(_fill_color, accent_color(), _is_playing ? 0.16 : 0.06);
}

QColor SoundboardSound::border_color() const
{
    return Palette::with_alpha(accent_color(), _is_playing ? 1.0 : 0.38);
}

QColor SoundboardSound::glow_color() const
{
    return Palette::with_alpha(accent_color(), 0.35);
}

void SoundboardSound::tap()
{
    if (_is_remove_mode)
        Q_EMIT remove_sound(this);
    else
        Q_EMIT play_sound(this);
}
