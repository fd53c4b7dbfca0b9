#include "soundboard_panel.h"

#include <QJsonDocument>

#include "add_sound_popup.h"
#include "config.h"

SoundboardPanel::SoundboardPanel(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&_audio_player, &SoundPlayer::playing_changed, this, &SoundboardPanel::_update_playing_looks);
}

SoundboardPanel::~SoundboardPanel()
{
    qDeleteAll(_sounds);
}

void SoundboardPanel::componentComplete()
{
    QQuickItem::componentComplete();
    refresh_sounds();
}

AddSoundPopup* SoundboardPanel::add_sound_popup() const
{
    return _add_sound_popup;
}

void SoundboardPanel::set_add_sound_popup(AddSoundPopup* popup)
{
    if (_add_sound_popup == popup)
        return;
    if (_add_sound_popup)
        disconnect(_add_sound_popup, nullptr, this, nullptr);
    _add_sound_popup = popup;
    if (popup) {
        popup->set_soundboard_panel(this);
        connect(popup, &GenericPopup::confirm_button_pressed, this, &SoundboardPanel::_on_popup_confirmed);
        connect(popup, &GenericPopup::cancel_button_pressed, this, &SoundboardPanel::_on_popup_cancelled);
    }
    Q_EMIT add_sound_popup_changed();
}

void SoundboardPanel::refresh_sounds()
{
    const QList<SoundboardSound*> old = _sounds;
    _sounds.clear();
    const QList<QColor> colors = Config::player_colors(); // Gray, Green, Orange, Pink, Purple, Teal, Yellow
    _sound_data = _soundboard_manager.find_all_soundboard_sounds();
    for (const SoundboardSoundData& data : std::as_const(_sound_data)) {
        auto* tile = new SoundboardSound(this);
        tile->set_data(data);
        tile->set_color(colors.isEmpty() ? QColor(Qt::white) : colors.at(_sounds.size() % colors.size()));
        connect(tile, &SoundboardSound::play_sound, this, &SoundboardPanel::_on_play_sound);
        connect(tile, &SoundboardSound::remove_sound, this, &SoundboardPanel::_on_remove_sound);
        _sounds.append(tile);
    }
    _refresh_state();
    Q_EMIT sounds_changed();
    // The view lets go of the old tiles first.
    for (SoundboardSound* tile : old)
        tile->deleteLater();
}

void SoundboardPanel::_refresh_state()
{
    if (_sounds.isEmpty())
        _is_remove_mode = false;
    for (SoundboardSound* tile : std::as_const(_sounds))
        tile->set_remove_button_visibility(_is_remove_mode);
    _update_playing_looks();
    Q_EMIT state_changed();
}

void SoundboardPanel::_update_playing_looks()
{
    for (SoundboardSound* tile : std::as_const(_sounds))
        tile->set_playing(tile == _current_sound && _audio_player.is_playing());
}

void SoundboardPanel::_on_play_sound(SoundboardSound* tile)
{
    const bool was_playing = _audio_player.is_playing();
    _audio_player.stop();
    if (tile == _current_sound && was_playing) {
        _update_playing_looks();
        return;
    }
    _current_sound = tile;
    if (const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(tile->data().path))
        _audio_player.play(*audio, tile->data().volume);
    _update_playing_looks();
}

void SoundboardPanel::_on_remove_sound(SoundboardSound* tile)
{
    const qsizetype index = _sounds.indexOf(tile);
    if (index < 0 || index >= _sound_data.size())
        return;
    _sound_data.removeAt(index);
    _soundboard_manager.save_sounds(_sound_data);
    refresh_sounds();
}

void SoundboardPanel::add_button_pressed()
{
    if (!_add_sound_popup)
        return;
    _add_sound_popup->reset();
    _set_add_sound_popup_shown(true);
}

void SoundboardPanel::_set_add_sound_popup_shown(bool shown)
{
    if (_add_sound_popup_shown == shown)
        return;
    _add_sound_popup_shown = shown;
    Q_EMIT add_sound_popup_shown_changed();
}

void SoundboardPanel::remove_button_pressed()
{
    _is_remove_mode = !_is_remove_mode;
    _refresh_state();
}

void SoundboardPanel::_on_popup_confirmed()
{
    _set_add_sound_popup_shown(false);
    _sound_data.append(_add_sound_popup->sound_data());
    _soundboard_manager.save_sounds(_sound_data);
    refresh_sounds();
}

void SoundboardPanel::_on_popup_cancelled()
{
    _set_add_sound_popup_shown(false);
}
