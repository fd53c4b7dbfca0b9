#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "frame_ticker.h"
#include "generic_popup.h"
#include "sound_player.h"
#include "soundboard_sound_data.h"

#include <QNetworkAccessManager>

#include "http_request.h"

class SoundboardPanel;
Q_MOC_INCLUDE("soundboard_panel.h")

// The choice of where a sound comes from: a file on the device or a download from the web.
// Its layout (ChooseSoundPopupScreenView.qml) holds the two source buttons and the file dialog.
class ChooseSoundPopupScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChooseSoundPopupScreen(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The file dialog's choice.
    Q_INVOKABLE void device_file_chosen(const QUrl& file);
    Q_INVOKABLE void web_source_pressed() { Q_EMIT file_selected_from_web(); }

Q_SIGNALS:
    void file_selected_from_device(const QString& path);
    void file_selected_from_web();
};

// The download of a sound file from a URL into the soundboard directory, with its progress.
// A download that fails says why on this screen and can be tried again or cancelled.
class DownloadProgressPopupScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sound_url READ sound_url WRITE set_sound_url NOTIFY sound_url_changed)
    Q_PROPERTY(QString progress_text READ progress_text NOTIFY progress_changed)
    Q_PROPERTY(bool progress_visible READ progress_visible NOTIFY progress_changed)
    Q_PROPERTY(bool progress_bar_visible READ progress_bar_visible NOTIFY progress_changed)
    Q_PROPERTY(double progress READ progress NOTIFY progress_changed)
    Q_PROPERTY(bool is_error READ is_error NOTIFY progress_changed)
    Q_PROPERTY(bool download_enabled READ download_enabled NOTIFY download_state_changed)
    Q_PROPERTY(double download_opacity READ download_opacity NOTIFY download_state_changed)

public:
    // Bigger files are no sounds for a table; the download stops with an error.
    static constexpr qint64 max_download_bytes = 50LL * 1000 * 1000;

    explicit DownloadProgressPopupScreen(QQuickItem* parent = nullptr);
    ~DownloadProgressPopupScreen() override;

    // The rule of the download URL: ftp, http or https; no space or double quote; ".mp3" or
    // ".ogg" (lower case) at the end.
    static QRegularExpression build_sound_url_validator();
    bool is_valid_url(const QString& url) const;
    // The file name a URL downloads to: its last path segment, percent-decoded; empty when that
    // is no safe file name on every system (then the URL is refused).
    static QString download_file_name(const QString& url);

    QString sound_url() const { return _sound_url; }
    void set_sound_url(const QString& url);
    QString progress_text() const { return _progress_text; }
    bool progress_visible() const { return _progress_visible; }
    bool progress_bar_visible() const { return _progress_bar_visible; }
    double progress() const { return _progress; }
    bool is_error() const { return _is_error; }
    bool download_enabled() const { return _download_enabled; }
    double download_opacity() const { return _download_enabled ? 1.0 : 0.5; }
    bool is_downloading() const { return _request != nullptr && _running; }

    // Tests and the card client share one network manager; null makes one per request.
    void set_network(QNetworkAccessManager* network) { _network = network; }

    // A finished download waits, under a temporary name in the sound folder, until the sound is
    // saved: keep_download() moves it to its own name (an older file of that name, or a link,
    // moves aside, never written through) and returns that path, empty when it could not. When
    // that name is a file another sound plays (files_in_use), it takes the first free name
    // "<name>_2.<ext>", "<name>_3.<ext>", ... instead, so that sound keeps its audio;
    // finish_keep() then says whether the sound list took it: the older file goes, or comes
    // back in place of the download. discard_download() removes it. Reset and destruction
    // discard it too.
    QString keep_download(const QStringList& files_in_use = {});
    void finish_keep(bool listed);
    void discard_download();
    QString pending_download() const { return _pending_file; }

    Q_INVOKABLE void reset();
    Q_INVOKABLE void download_pressed();
    Q_INVOKABLE void cancel_pressed();
    // What the screen shows for a download this far (bytes of size; size 0 or less: unknown).
    void show_download_progress(double bytes, double size);
    // A failed download: the reason, and the download button ready to try again.
    void show_download_error(const QString& reason);

Q_SIGNALS:
    void download_succeeded(const QString& path);
    void cancelled();
    void sound_url_changed();
    void progress_changed();
    void download_state_changed();

private:
    void _on_frame();
    void _on_request_complete();
    void _show_progress(const QString& text, bool bar, double fraction);
    void _set_download_enabled(bool enabled);
    void _drop_request();
    QString _failure_reason() const;

    QPointer<HttpRequest> _request;
    QString _pending_file; // the finished download, not yet saved as a sound
    QString _target_file;  // where it goes when it is
    bool _kept = false;    // moved to _target_file, the sound list not yet told
    QString _kept_aside;   // the older file of that name meanwhile, if there was one
    QPointer<QNetworkAccessManager> _network;
    QString _sound_url;
    QRegularExpression _sound_url_validator;
    FrameTicker _ticker;
    bool _running = false;
    QString _progress_text;
    bool _progress_visible = false;
    bool _progress_bar_visible = false;
    double _progress = 0.0;
    bool _is_error = false;
    bool _download_enabled = true;
};

// The new sound's name and volume, with a preview that plays while the volume is dragged.
class SoundSettingsPopupScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sound_name READ sound_name WRITE set_sound_name NOTIFY sound_name_changed)
    Q_PROPERTY(double volume READ volume NOTIFY volume_changed)
    Q_PROPERTY(double volume_maximum READ volume_maximum CONSTANT)
    Q_PROPERTY(QString volume_text READ volume_text NOTIFY volume_changed)

public:
    static constexpr double start_volume = 0.6;

    explicit SoundSettingsPopupScreen(QQuickItem* parent = nullptr);

    QString sound_name() const { return _sound_name; }
    void set_sound_name(const QString& name);
    double volume() const { return _volume; }
    double volume_maximum() const { return 1.0; }
    QString volume_text() const;

    Q_INVOKABLE void reset();
    // The slider moved (by the user): the preview plays at the new volume.
    Q_INVOKABLE void volume_moved(double value);
    // The drag ended: the preview stops.
    Q_INVOKABLE void volume_released() { Q_EMIT stop_sound(); }
    Q_INVOKABLE void cancel_pressed() { Q_EMIT cancelled(); }
    Q_INVOKABLE void confirm_pressed() { Q_EMIT sound_set(_sound_name, _volume); }

Q_SIGNALS:
    void play_sound(double volume);
    void stop_sound();
    void cancelled();
    void sound_set(const QString& name, double volume);
    void sound_name_changed();
    void volume_changed();

private:
    QString _sound_name;
    double _volume = start_volume;
};

// The popup in which a sound is added: source, download, then name and volume. On save it
// raises confirm_button_pressed with the record in sound_data; on giving up,
// cancel_button_pressed. The soundboard panel shows and hides it.
class AddSoundPopup : public GenericPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SoundboardPanel* soundboard_panel READ soundboard_panel WRITE set_soundboard_panel NOTIFY soundboard_panel_changed)
    Q_PROPERTY(ChooseSoundPopupScreen* source_choice_screen READ source_choice_screen WRITE set_source_choice_screen NOTIFY screens_changed)
    Q_PROPERTY(DownloadProgressPopupScreen* download_progress_screen READ download_progress_screen WRITE set_download_progress_screen NOTIFY screens_changed)
    Q_PROPERTY(SoundSettingsPopupScreen* settings_screen READ settings_screen WRITE set_settings_screen NOTIFY screens_changed)
    Q_PROPERTY(Screen current_screen READ current_screen NOTIFY current_screen_changed)
    Q_PROPERTY(QString screen_title READ screen_title NOTIFY current_screen_changed)
    Q_PROPERTY(SoundPlayer* audio_player READ audio_player CONSTANT)

public:
    enum class Screen { None, SourceChoice, Download, Settings };
    Q_ENUM(Screen)

    explicit AddSoundPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE void reset();
    const SoundboardSoundData& sound_data() const { return _sound_data; }

    SoundboardPanel* soundboard_panel() const { return _soundboard_panel; }
    void set_soundboard_panel(SoundboardPanel* panel);
    ChooseSoundPopupScreen* source_choice_screen() const { return _source_choice_screen; }
    void set_source_choice_screen(ChooseSoundPopupScreen* screen);
    DownloadProgressPopupScreen* download_progress_screen() const { return _download_progress_screen; }
    void set_download_progress_screen(DownloadProgressPopupScreen* screen);
    SoundSettingsPopupScreen* settings_screen() const { return _settings_screen; }
    void set_settings_screen(SoundSettingsPopupScreen* screen);
    Screen current_screen() const { return _current_screen; }
    QString screen_title() const;
    SoundPlayer* audio_player() { return &_audio_player; }

Q_SIGNALS:
    void soundboard_panel_changed();
    void screens_changed();
    void current_screen_changed();

protected:
    void componentComplete() override;

private:
    void _show(Screen screen);
    void _on_play_sound(double volume);
    void _on_sound_set(const QString& name, double volume);

    QPointer<SoundboardPanel> _soundboard_panel;
    QPointer<ChooseSoundPopupScreen> _source_choice_screen;
    QPointer<DownloadProgressPopupScreen> _download_progress_screen;
    QPointer<SoundSettingsPopupScreen> _settings_screen;
    SoundboardSoundData _sound_data;
    SoundPlayer _audio_player;
    bool _preview_on = false;
    Screen _current_screen = Screen::None;
};
