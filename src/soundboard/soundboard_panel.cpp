/*
 * Keeps the sounds page in step with the stored library. A load reads the files on a pool thread
 * and returns to the UI thread, where the tiles are built; a change made on the page goes to the
 * file first and reaches the tiles after a successful save. _sounds and _sound_data run in
 * parallel, so a tile's index is also the index of its record. One player serves all the tiles,
 * and _current_sound remembers which tile it was last asked to play.
 */
#include "soundboard_panel.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QThreadPool>

#include "app_strings.h"

#include "add_sound_popup.h"
#include "atomic_file.h"
#include "config.h"
#include "http_request.h"
#include "palette.h"

SoundboardPanel::SoundboardPanel(QQuickItem* parent) : QQuickItem(parent)
{
    // No tile tracks playback itself: each change the player signals makes the panel work out the
    // playing look of every tile again.
    connect(&_audio_player, &SoundPlayer::playing_changed, this, &SoundboardPanel::_update_playing_looks);
}

SoundboardPanel::~SoundboardPanel()
{
    // The tiles are also children of this item. Deleting one takes it off the child list, so the
    // base destructor does not delete it a second time.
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
    // Drops every connection from the old popup to this panel; otherwise a replaced popup could
    // still add a sound.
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
    // Paths are taken here, on the UI thread; the worker reads only the files.
    SoundboardManager::create_sounds_directory_if_does_not_exist();
    const QString file = SoundboardManager::library_file_path();
    const QString dir = SoundboardManager::sounds_directory_path();
    // Each call outdates the loads still under way. After two quick calls the counter stands at 2,
    // so the result of load 1 is dropped whenever it arrives.
    const quint64 generation = ++_load_generation;
    // What a killed run left of its downloads and of its writes of the list goes when the
    // page first reads the library: before then this page has started neither.
    const bool tidy = !std::exchange(_tidied, true);
    if (!_loading) {
        _loading = true;
        Q_EMIT sounds_changed();
    }
    // The panel may be destroyed while the worker runs. The worker just carries this pointer
    // along; it is tested in the call queued to the UI thread, which uses qApp as its context so
    // that it does not depend on the panel.
    QPointer<SoundboardPanel> self(this);
    QThreadPool::globalInstance()->start([self, file, dir, generation, tidy] {
        if (tidy) {
            remove_partial_downloads(dir);
            remove_interrupted_writes(dir);
        }
        SoundboardManager::Library library = SoundboardManager::read_library(file, dir);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, library = std::move(library)]() mutable {
                // An outdated result leaves _loading set, so the page stays in its loading state
                // until the newest one is in.
                if (!self || generation != self->_load_generation)
                    return;
                // Cleared before the tiles are shown, because the sounds_changed sent from
                // _show_sounds also announces loading and tutorial_visible.
                self->_loading = false;
                self->_show_sounds(self->_soundboard_manager.adopt(std::move(library)));
            },
            Qt::QueuedConnection);
    });
}

QStringList SoundboardPanel::sound_files() const
{
    QStringList files = _soundboard_manager.hidden_paths();
    for (const SoundboardSoundData& data : _sound_data)
        files.append(data.path);
    return files;
}

void SoundboardPanel::_show_sounds(const QList<SoundboardSoundData>& sounds)
{
    // The old tiles are set aside, not deleted at once: a removal gets here from a signal of the
    // very tile it drops, and that tile must outlive its own signal.
    const QList<SoundboardSound*> old = _sounds;
    _sounds.clear();
    const QList<QColor> colors = Config::player_colors(); // Gray, Green, Orange, Pink, Purple, Teal, Yellow
    _sound_data = sounds;
    _sounds.reserve(_sound_data.size());
    for (const SoundboardSoundData& data : std::as_const(_sound_data)) {
        auto* tile = new SoundboardSound(this);
        tile->set_data(data);
        // The tile is not in _sounds yet, so the size is its index. With seven colours the eighth
        // tile has index 7, and 7 % 7 = 0 gives it the first colour again. White for an empty list
        // also avoids a division by zero.
        tile->set_color(colors.isEmpty() ? Palette::white : colors.at(_sounds.size() % colors.size()));
        connect(tile, &SoundboardSound::play_sound, this, &SoundboardPanel::_on_play_sound);
        connect(tile, &SoundboardSound::remove_sound, this, &SoundboardPanel::_on_remove_sound);
        _sounds.append(tile);
    }
    // Runs before sounds_changed, so the view meets the new tiles with their remove mode already
    // set.
    _refresh_state();
    Q_EMIT sounds_changed();
    // The view lets go of the old tiles first.
    for (SoundboardSound* tile : old)
        tile->deleteLater();
}

// Writes the list and turns the outcome into the page's error text, signalled only when the text
// changes. It leaves _sound_data and the tiles alone; callers show the new list only when it
// returns true.
bool SoundboardPanel::_save(const QList<SoundboardSoundData>& sounds)
{
    const bool saved = _soundboard_manager.save_sounds(sounds);
    QString error;
    if (!saved) {
        const QString reason = _soundboard_manager.last_save_no_space()
            ? qtTrId(AppStrings::soundboard_panel_no_space)
            : qtTrId(AppStrings::add_sound_popup_download_file_error);
        error = Config::fill(qtTrId(AppStrings::soundboard_panel_save_failed), {reason});
    }
    if (error != _save_error) {
        _save_error = error;
        Q_EMIT save_error_changed();
    }
    return saved;
}

void SoundboardPanel::_refresh_state()
{
    // With no tiles the remove button is hidden, so a mode left on could not be switched off
    // there, and the next sound added would appear in remove mode.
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

// Whether something was playing has to be read before stop(). A tap on playing tile A stops it; a
// tap on B stops A and starts B; a tap on A after its sound has ended starts it again.
void SoundboardPanel::_on_play_sound(SoundboardSound* tile)
{
    const bool was_playing = _audio_player.is_playing();
    _audio_player.stop();
    if (tile == _current_sound && was_playing) {
        _update_playing_looks();
        return;
    }
    _current_sound = tile;
    // A file that cannot be loaded starts nothing, though its tile still becomes the current one.
    if (const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(tile->data().path))
        _audio_player.play(*audio, tile->data().volume);
    _update_playing_looks();
}

void SoundboardPanel::_on_remove_sound(SoundboardSound* tile)
{
    // A tile that is no longer on the page, such as one waiting for its deletion, gives -1 and is
    // ignored.
    const qsizetype index = _sounds.indexOf(tile);
    if (index < 0 || index >= _sound_data.size())
        return;
    // The page shows what the file holds: a removal that could not be saved did not happen.
    QList<SoundboardSoundData> sounds = _sound_data;
    sounds.removeAt(index);
    if (_save(sounds))
        _show_sounds(sounds);
}

void SoundboardPanel::add_button_pressed()
{
    // Until the library is read, the list a new sound would join is not known: saving it then
    // would write the new sound alone.
    if (!_add_sound_popup || _loading)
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
    // On an empty page the refresh turns the mode straight back off.
    _is_remove_mode = !_is_remove_mode;
    _refresh_state();
}

void SoundboardPanel::_on_popup_confirmed()
{
    _set_add_sound_popup_shown(false);
    QList<SoundboardSoundData> sounds = _sound_data;
    // The popup is there, since this slot runs from its own signal. The record joins a copy of the
    // list, so a failed save leaves the page as it was.
    sounds.append(_add_sound_popup->sound_data());
    const bool saved = _save(sounds);
    // Comes after _save because the download screen is told its outcome.
    if (DownloadProgressPopupScreen* download = _add_sound_popup->download_progress_screen())
        download->finish_keep(saved);
    if (saved)
        _show_sounds(sounds);
}

void SoundboardPanel::_on_popup_cancelled()
{
    _set_add_sound_popup_shown(false);
}
