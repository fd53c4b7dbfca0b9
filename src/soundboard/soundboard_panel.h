#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "sound_player.h"
#include "soundboard_manager.h"
#include "soundboard_sound.h"

class AddSoundPopup;
Q_MOC_INCLUDE("add_sound_popup.h")

// The sounds page of the game menu: one tile per sound of the library, each in a player
// colour. A tap plays a sound, a tap on the playing tile stops it; in remove mode a tap
// removes the sound from the library. SoundboardPanelView.qml lays it out.
class SoundboardPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<SoundboardSound*> sounds READ sounds NOTIFY sounds_changed)
    Q_PROPERTY(int sounds_count READ sounds_count NOTIFY sounds_changed)
    Q_PROPERTY(bool is_remove_mode READ is_remove_mode NOTIFY state_changed)
    Q_PROPERTY(bool remove_button_visible READ remove_button_visible NOTIFY state_changed)
    Q_PROPERTY(bool tutorial_visible READ tutorial_visible NOTIFY sounds_changed)
    Q_PROPERTY(bool loading READ is_loading NOTIFY sounds_changed)
    Q_PROPERTY(QString save_error READ save_error NOTIFY save_error_changed)
    Q_PROPERTY(AddSoundPopup* add_sound_popup READ add_sound_popup WRITE set_add_sound_popup NOTIFY add_sound_popup_changed)
    Q_PROPERTY(SoundPlayer* audio_player READ audio_player CONSTANT)
    // The add-sound popup is up; the view binds its visibility to this.
    Q_PROPERTY(bool add_sound_popup_shown READ add_sound_popup_shown NOTIFY add_sound_popup_shown_changed)

public:
    explicit SoundboardPanel(QQuickItem* parent = nullptr);
    ~SoundboardPanel() override;

    QList<SoundboardSound*> sounds() const { return _sounds; }
    Q_INVOKABLE int sounds_count() const { return int(_sounds.size()); }
    bool is_remove_mode() const { return _is_remove_mode; }
    bool remove_button_visible() const { return !_sounds.isEmpty(); }
    bool tutorial_visible() const { return _sounds.isEmpty() && !_loading; }
    // The library file is read off the UI thread; until it is in, the page shows no tiles.
    bool is_loading() const { return _loading; }
    // Why the last change to the list could not be saved; empty after one that was.
    QString save_error() const { return _save_error; }
    const QList<SoundboardSoundData>& sound_data() const { return _sound_data; }
    // Every file the library's entries play, those of entries left out on loading too.
    QStringList sound_files() const;
    SoundboardManager& soundboard_manager() { return _soundboard_manager; }
    SoundPlayer* audio_player() { return &_audio_player; }
    SoundboardSound* current_sound() const { return _current_sound; }

    AddSoundPopup* add_sound_popup() const;
    void set_add_sound_popup(AddSoundPopup* popup);
    bool add_sound_popup_shown() const { return _add_sound_popup_shown; }

    // The layout's buttons.
    Q_INVOKABLE void add_button_pressed();
    Q_INVOKABLE void remove_button_pressed();
    // Loads the library again (off the UI thread) and then rebuilds the tiles.
    Q_INVOKABLE void refresh_sounds();

Q_SIGNALS:
    void sounds_changed();
    void state_changed();
    void add_sound_popup_changed();
    void add_sound_popup_shown_changed();
    void save_error_changed();

protected:
    void componentComplete() override;

private:
    void _show_sounds(const QList<SoundboardSoundData>& sounds);
    bool _save(const QList<SoundboardSoundData>& sounds);
    void _refresh_state();
    void _update_playing_looks();
    void _on_play_sound(SoundboardSound* tile);
    void _on_remove_sound(SoundboardSound* tile);
    void _on_popup_confirmed();
    void _on_popup_cancelled();
    void _set_add_sound_popup_shown(bool shown);

    SoundboardManager _soundboard_manager;
    SoundPlayer _audio_player;
    QPointer<AddSoundPopup> _add_sound_popup;
    bool _add_sound_popup_shown = false;
    bool _is_remove_mode = false;
    QPointer<SoundboardSound> _current_sound;
    QList<SoundboardSound*> _sounds;
    QList<SoundboardSoundData> _sound_data;
    bool _loading = false;
    quint64 _load_generation = 0; // only the newest load is shown
    bool _tidied = false; // the first read of the library also clears a killed run's downloads
    QString _save_error;
};
