/*
 * Runs the steps for adding a sound to the soundboard: choose a source, download if needed, then
 * name it and set its volume with a looping preview. AddSoundPopup owns the flow: signals from the
 * three screens fill _sound_data and switch the current screen. A download passes through three
 * stages: a temporary pending file, then its final name through keep_download, then finish_keep,
 * which settles or undoes that step. _pending_file, _target_file, _kept and _kept_aside carry this
 * state, so the order of those calls matters.
 */
#include "add_sound_popup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrl>
#include <utility>

#include "app_strings.h"
#include "atomic_file.h"
#include "application_environment.h"
#include "config.h"
#include "http_request.h"
#include "soundboard_manager.h"
#include "soundboard_panel.h"
#include "log_categories.h"

// ---------------------------------------------------------------- source choice

void ChooseSoundPopupScreen::device_file_chosen(const QUrl& file)
{
    // The file stays where it is; the library refers to it there.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // An empty path sends no signal, so the popup stays on the source choice.
    if (!path.isEmpty())
        Q_EMIT file_selected_from_device(path);
}

// ---------------------------------------------------------------- download

DownloadProgressPopupScreen::DownloadProgressPopupScreen(QQuickItem* parent) : QQuickItem(parent)
{
    // The ticker only polls the request for progress; it is switched on when a download starts and
    // off when the download ends or is dropped.
    connect(&_ticker, &FrameTicker::frame, this, &DownloadProgressPopupScreen::_on_frame);
    reset();
    _sound_url_validator = build_sound_url_validator();
}

DownloadProgressPopupScreen::~DownloadProgressPopupScreen()
{
    // The request goes first so that it is cancelled before its file is removed. A download
    // already kept is not touched, because keep_download empties _pending_file.
    _drop_request();
    discard_download();
}

QRegularExpression DownloadProgressPopupScreen::build_sound_url_validator()
{
    // ftp passes this pattern on purpose of the later scheme test in download_pressed, which
    // answers it with its own "unsupported" message instead of "enter a valid URL".
    QRegularExpression validator(QStringLiteral("^(ftp|http|https)://[^ \"]*.(ogg|mp3)$"));
    if (!validator.isValid())
        qCWarning(lc_soundboard, "[AddSoundPopup] Failed to compile sound url validator regex.");
    return validator;
}

bool DownloadProgressPopupScreen::is_valid_url(const QString& url) const
{
    return _sound_url_validator.isValid() && _sound_url_validator.match(url).hasMatch()
        && (url.endsWith(QLatin1String(".mp3")) || url.endsWith(QLatin1String(".ogg")))
        && !download_file_name(url).isEmpty();
}

QString DownloadProgressPopupScreen::download_file_name(const QString& url)
{
    // The cut at the last slash comes before decoding, so an encoded slash survives into the name:
    // "a%2Fb.mp3" becomes "a/b.mp3" and is refused by the character loop below. Without that loop
    // the name could point into another folder.
    const QString name = QUrl::fromPercentEncoding(url.mid(url.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return {}; // also "." and ".."
    // What Windows, macOS, Linux, Android or iOS refuses in a file name, and separators.
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            return {};
    }
    // Windows keeps these names for devices, whatever follows the first dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\.|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // "con.mp3" is refused, while "console.mp3" passes because the pattern needs a dot or the end
    // right after the device name.
    if (device.match(name).hasMatch())
        return {};
    return name;
}

void DownloadProgressPopupScreen::set_sound_url(const QString& url)
{
    if (_sound_url == url)
        return;
    _sound_url = url;
    Q_EMIT sound_url_changed();
}

// Returns the screen to its empty state, stops a running request and deletes a download not yet
// kept. It leaves _target_file, _kept and _kept_aside alone, so finish_keep can still settle a
// kept download after a reset.
void DownloadProgressPopupScreen::reset()
{
    set_sound_url(QString());
    _set_download_enabled(true);
    _progress_visible = false;
    _progress_bar_visible = false;
    _progress = 0.0;
    _is_error = false;
    _progress_text.clear();
    Q_EMIT progress_changed();
    _drop_request();
    discard_download();
}

namespace {

// Whether path names the same file as one of files; a file that is not there (an entry whose
// storage is away) by its path alone.
bool is_in_use(const QString& path, const QStringList& files)
{
    const QFileInfo target(path);
    const QString clean = QDir::cleanPath(target.absoluteFilePath());
    for (const QString& file : files) {
        const QFileInfo other(file);
        // Equal cleaned paths are enough even for missing files. The QFileInfo comparison also
        // finds one file reached by two paths, such as through a link, but it means something only
        // when both files exist.
        if (QDir::cleanPath(other.absoluteFilePath()) == clean || (target.exists() && other.exists() && target == other))
            return true;
    }
    return false;
}

} // namespace

// Moves the pending download to its final name and returns that path, or an empty string if
// nothing was pending or the move failed. A failure deletes the download, so a retry has to fetch
// it again. After a success the caller must report through finish_keep whether the sound was
// listed.
QString DownloadProgressPopupScreen::keep_download(const QStringList& files_in_use)
{
    if (_pending_file.isEmpty())
        return {};
    // The member is emptied at once, so discard_download no longer has a claim on the file; the
    // failure paths below delete it themselves.
    const QString pending = std::exchange(_pending_file, QString());
    QString error;
    if (is_in_use(_target_file, files_in_use)) {
        // Another sound plays the file of that name: the download takes a new name, never one
        // a file, a link or another sound holds, by exclusive creation.
        const QFileInfo target(_target_file);
        const QString name = target.fileName();
        // The last dot splits the name: "a.b.mp3" gives the stem "a.b" and the extension ".mp3".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot < 0 ? name : name.left(dot);
        const QString extension = dot < 0 ? QString() : name.mid(dot);
        const QDir dir = target.dir();
        // The counter lives outside the lambda, so a further call continues with the next number
        // instead of offering the same name again. The first candidate is number 2: if "bell.mp3"
        // and "bell_2.mp3" are in use, "bell_3.mp3" is offered. After 9999 the lambda returns an
        // empty string.
        int number = 1;
        const QString taken = rename_to_new_name(
            pending,
            [&](int) {
                while (++number < 10000) {
                    const QString candidate = stem + QLatin1Char('_') + QString::number(number) + extension;
                    if (!is_in_use(dir.filePath(candidate), files_in_use))
                        return candidate;
                }
                return QString();
            },
            &error);
        if (taken.isEmpty()) {
            qCWarning(lc_soundboard, "[AddSoundPopup] Failed to keep the download next to '%s': %s",
                     qUtf8Printable(_target_file), qUtf8Printable(error));
            QFile::remove(pending);
            return {};
        }
        // _target_file follows the new name because finish_keep deletes that path if the sound is
        // not listed. Nothing was moved aside here, so there is no older file to restore.
        _target_file = dir.filePath(taken);
        _kept = true;
        _kept_aside.clear();
        return _target_file;
    }
    // An older file of that name waits aside until the list has taken the new sound.
    QString aside;
    const QFileInfo older(_target_file);
    // exists() follows links and is false for a link whose target is missing, so isSymLink() is
    // needed to move such a link aside as well.
    if (older.exists() || older.isSymLink()) {
        aside = older.absolutePath() + QLatin1Char('/') + partial_download_name(QStringLiteral("older"));
        if (!replace_file(_target_file, aside, &error)) {
            qCWarning(lc_soundboard, "[AddSoundPopup] Failed to move '%s' aside: %s", qUtf8Printable(_target_file),
                     qUtf8Printable(error));
            QFile::remove(pending);
            return {};
        }
    }
    // If this second move fails, the older file set aside just before goes back to its name, so
    // the folder again holds what it held before the call.
    if (!replace_file(pending, _target_file, &error)) {
        qCWarning(lc_soundboard, "[AddSoundPopup] Failed to keep the download as '%s': %s", qUtf8Printable(_target_file),
                 qUtf8Printable(error));
        QFile::remove(pending);
        if (!aside.isEmpty())
            replace_file(aside, _target_file, nullptr);
        return {};
    }
    _kept = true;
    _kept_aside = aside;
    return _target_file;
}

// Second half of keep_download: listed says whether the sound list took the file. It relies on
// _target_file, which download_pressed overwrites, so it must run before the next download starts.
void DownloadProgressPopupScreen::finish_keep(bool listed)
{
    // Clearing the flag here makes a second call, or a call without a successful keep, do nothing.
    if (!std::exchange(_kept, false))
        return;
    const QString aside = std::exchange(_kept_aside, QString());
    if (listed) {
        if (!aside.isEmpty())
            QFile::remove(aside);
        return;
    }
    // The list does not hold the sound: the folder goes back to what it was.
    QString error;
    // With nothing set aside, undoing means deleting the new file; otherwise the older file is
    // moved back over it.
    if (aside.isEmpty() ? !QFile::remove(_target_file) : !replace_file(aside, _target_file, &error))
        qCWarning(lc_soundboard, "[AddSoundPopup] Failed to put back '%s': %s", qUtf8Printable(_target_file),
                 qUtf8Printable(error));
}

// Deletes only a finished download that has not been kept; does nothing when none is pending.
void DownloadProgressPopupScreen::discard_download()
{
    if (!_pending_file.isEmpty())
        QFile::remove(std::exchange(_pending_file, QString()));
}

void DownloadProgressPopupScreen::_drop_request()
{
    _ticker.set_running(false);
    _running = false;
    if (_request) {
        if (!_request->is_completed())
            _request->cancel_request();
        // Deletion is deferred because this can run inside the request's own request_complete
        // signal, by way of show_download_error. Deleting it directly would destroy the sender
        // while it is still emitting.
        _request->deleteLater();
    }
    _request = nullptr;
}

void DownloadProgressPopupScreen::_set_download_enabled(bool enabled)
{
    if (_download_enabled == enabled)
        return;
    _download_enabled = enabled;
    Q_EMIT download_state_changed();
}

// Sets all the progress fields before the single signal, so a reader never sees new text with an
// old bar. _is_error is announced by the same signal, which is why callers set it first.
void DownloadProgressPopupScreen::_show_progress(const QString& text, bool bar, double fraction)
{
    _progress_text = text;
    _progress_visible = true;
    _progress_bar_visible = bar;
    _progress = fraction;
    Q_EMIT progress_changed();
}

void DownloadProgressPopupScreen::show_download_error(const QString& text)
{
    _drop_request();
    _is_error = true;
    _show_progress(text, false, 0.0);
    _is_error = true;
    // The user may fix the URL or try again.
    _set_download_enabled(true);
}

// Checks the address, clears away the previous attempt and starts a request that writes to a
// temporary file. The button stays disabled until the download fails or the screen is reset.
void DownloadProgressPopupScreen::download_pressed()
{
    if (!_download_enabled)
        return;
    const QString url = _sound_url;
    if (!is_valid_url(url)) {
        _is_error = true;
        _show_progress(QStringLiteral("Please enter a valid URL"), false, 0.0);
        return;
    }
    // A request that succeeded earlier is still held at this point, so it is released before
    // _request is given a new one.
    _drop_request();
    _is_error = false;
    const QUrl parsed(url);
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        show_download_error(qtTrId(AppStrings::add_sound_popup_download_unsupported));
        return;
    }
    if (!parsed.isValid() || parsed.host().isEmpty()) {
        _is_error = true;
        _show_progress(QStringLiteral("Please enter a valid URL"), false, 0.0);
        return;
    }
    _set_download_enabled(false);
    discard_download();
    SoundboardManager::create_sounds_directory_if_does_not_exist();
    const QString directory = SoundboardManager::sounds_directory_path();
    // What a killed run left unfinished goes first.
    remove_partial_downloads(directory);
    const QString name = download_file_name(url);
    // Only the final name is recorded; nothing is written under it until keep_download runs.
    _target_file = directory + QLatin1Char('/') + name;
    // The download lands under a temporary name with the sound's extension, so that it can be
    // checked and previewed; an older sound of the same name stays until the new one is saved.
    const QString pending = directory + QLatin1Char('/') + partial_download_name(QFileInfo(name).suffix());
    _request = new HttpRequest(url);
    _request->attach(this, _network);
    _request->set_download_file(pending);
    _request->set_max_body_bytes(max_download_bytes);
    // The extension decides which loader must accept the finished file. The flag is captured by
    // value because the check runs after this method has returned.
    const bool mp3 = name.endsWith(QLatin1String(".mp3"));
    _request->set_download_check([mp3](const QString& path) {
        return mp3 ? SoundboardManager::load_mp3(path).has_value() : SoundboardManager::load_ogg_vorbis(path).has_value();
    });
    connect(_request, &HttpRequest::request_complete, this, &DownloadProgressPopupScreen::_on_request_complete);
    _running = true;
    _request->make_request();
    _show_progress(QStringLiteral("Downloading..."), false, 0.0);
    _ticker.set_running(true);
}

void DownloadProgressPopupScreen::_on_frame()
{
    if (!_request || !_running)
        return;
    // The request itself stops at the size cap, as the bytes arrive; this only shows progress.
    show_download_progress(_request->get_downloaded_bytes(), _request->get_body_size());
}

// Shows the progress for the given byte counts. A size of zero or less means the total is unknown,
// so only a plain text without a bar is shown.
void DownloadProgressPopupScreen::show_download_progress(double bytes, double size)
{
    _is_error = false;
    if (size <= 0) {
        _show_progress(QStringLiteral("Downloading..."), false, 0.0);
        return;
    }
    const double fraction = bytes / size;
    if (fraction == 1.0) {
        // The bar keeps its present visibility, so a download that never showed one does not flash
        // it at the end.
        _show_progress(QStringLiteral("Download finished"), _progress_bar_visible, 1.0);
        return;
    }
    // Sizes are shown in thousands of bytes: 1500000 of 6000000 gives "1500", "6000" and "25.0".
    const QString text = Config::fill(qtTrId(AppStrings::add_sound_popup_download_progress),
                                      {QString::number(qRound64(bytes / 1000.0)), QString::number(qRound64(size / 1000.0)),
                                       QString::number(fraction * 100.0, 'f', 1)});
    _show_progress(text, true, fraction);
}

void DownloadProgressPopupScreen::_on_request_complete()
{
    if (!_request)
        return;
    _running = false;
    _ticker.set_running(false);
    // The request kept the file only for a whole 200 answer that is a sound (its check).
    if (_request->result_code() == HttpRequest::result_success && _request->response_code() == 200) {
        // From here the screen owns the temporary file, until keep_download takes it or
        // discard_download deletes it.
        _pending_file = _request->get_download_file();
        _show_progress(QStringLiteral("Download finished"), true, 1.0);
        Q_EMIT download_succeeded(_pending_file);
        return;
    }
    // The reason is read before show_download_error, because that call drops the request it is
    // read from.
    const QString reason = _failure_reason();
    qCWarning(lc_soundboard, "[AddSoundPopup] Download of '%s' failed: %s", qUtf8Printable(_request->url()), qUtf8Printable(reason));
    show_download_error(reason);
}

// Picks the message from the most specific cause to the most general: result code, secure
// connection, no status at all, a cut transfer, and last the bare HTTP status. A complete 404
// answer therefore ends up as the status message. Needs a live _request.
QString DownloadProgressPopupScreen::_failure_reason() const
{
    const int status = _request->response_code();
    // The result code can hold HttpRequest's own values or QNetworkReply error numbers, so both
    // kinds appear in one switch.
    switch (_request->result_code()) {
    case HttpRequest::result_body_too_large: return qtTrId(AppStrings::add_sound_popup_download_too_large);
    case HttpRequest::result_download_rejected: return qtTrId(AppStrings::add_sound_popup_download_not_sound);
    case HttpRequest::result_download_file_error:
        return qtTrId(_request->download_file_full() ? AppStrings::add_sound_popup_download_no_space
                                                     : AppStrings::add_sound_popup_download_file_error);
    case QNetworkReply::TooManyRedirectsError: return qtTrId(AppStrings::add_sound_popup_download_redirect_loop);
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError: return qtTrId(AppStrings::add_sound_popup_download_redirect_refused);
    default: break;
    }
    if (_request->secure_connection_failed())
        return qtTrId(AppStrings::add_sound_popup_download_secure_failed);
    if (status == 0)
        return qtTrId(AppStrings::add_sound_popup_download_no_answer);
    if (!_request->transfer_complete())
        return qtTrId(AppStrings::add_sound_popup_download_cut);
    return Config::fill(qtTrId(AppStrings::add_sound_popup_download_status), {QString::number(status)});
}

void DownloadProgressPopupScreen::cancel_pressed()
{
    // A running download stops; nothing of it is kept.
    _drop_request();
    Q_EMIT cancelled();
}

// ---------------------------------------------------------------- name and volume

SoundSettingsPopupScreen::SoundSettingsPopupScreen(QQuickItem* parent) : QQuickItem(parent)
{
    reset();
}

void SoundSettingsPopupScreen::set_sound_name(const QString& name)
{
    if (_sound_name == name)
        return;
    _sound_name = name;
    Q_EMIT sound_name_changed();
}

// Restores an empty name and the start volume. It does not emit play_sound, so unlike volume_moved
// it cannot start the preview.
void SoundSettingsPopupScreen::reset()
{
    set_sound_name(QString());
    _volume = start_volume;
    Q_EMIT volume_changed();
}

QString SoundSettingsPopupScreen::volume_text() const
{
    // Both numbers are percentages: a volume of 0.5 shows as 50 before the slash.
    return Config::fill(QStringLiteral("%s/%s"),
                        {QString::number(qRound(_volume * 100)), QString::number(qRound(volume_maximum() * 100))});
}

// Each move of the slider asks for the preview as well, so the first move starts the sound and
// later ones change its loudness.
void SoundSettingsPopupScreen::volume_moved(double value)
{
    _volume = std::clamp(value, 0.0, volume_maximum());
    Q_EMIT volume_changed();
    Q_EMIT play_sound(_volume);
}

// ---------------------------------------------------------------- the popup

AddSoundPopup::AddSoundPopup(QQuickItem* parent) : GenericPopup(parent)
{
    // The preview loops while it is on.
    connect(&_audio_player, &SoundPlayer::finished, this, [this] {
        // The flag tells a sound that ran out from one that was stopped. The handlers clear it
        // before they stop the player, so a finished signal caused by stopping does not start the
        // loop again.
        if (!_preview_on)
            return;
        // The file is loaded again for each round; if it can no longer be read, the loop simply
        // ends.
        if (const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(_sound_data.path))
            _audio_player.play(*audio, _audio_player.volume());
    });
}

// The first reset waits until QML has assigned the properties, so that it reaches the screens set
// there.
void AddSoundPopup::componentComplete()
{
    GenericPopup::componentComplete();
    reset();
}

void AddSoundPopup::set_soundboard_panel(SoundboardPanel* panel)
{
    if (_soundboard_panel == panel)
        return;
    _soundboard_panel = panel;
    Q_EMIT soundboard_panel_changed();
}

void AddSoundPopup::set_source_choice_screen(ChooseSoundPopupScreen* screen)
{
    if (_source_choice_screen == screen)
        return;
    // The old screen's connections all have this popup as receiver or context, so this one call
    // removes the lambdas too. Otherwise a replaced screen could still steer the popup.
    if (_source_choice_screen)
        disconnect(_source_choice_screen, nullptr, this, nullptr);
    _source_choice_screen = screen;
    if (screen) {
        connect(screen, &ChooseSoundPopupScreen::file_selected_from_device, this, [this](const QString& path) {
            _sound_data.path = path;
            _show(Screen::Settings);
        });
        connect(screen, &ChooseSoundPopupScreen::file_selected_from_web, this, [this] { _show(Screen::Download); });
    }
    Q_EMIT screens_changed();
}

void AddSoundPopup::set_download_progress_screen(DownloadProgressPopupScreen* screen)
{
    if (_download_progress_screen == screen)
        return;
    if (_download_progress_screen)
        disconnect(_download_progress_screen, nullptr, this, nullptr);
    _download_progress_screen = screen;
    if (screen) {
        connect(screen, &DownloadProgressPopupScreen::download_succeeded, this, [this](const QString& path) {
            // This is the temporary path, good enough for the preview; _on_sound_set later swaps
            // it for the kept one.
            _sound_data.path = path;
            _show(Screen::Settings);
        });
        // Giving up on the download closes the popup.
        connect(screen, &DownloadProgressPopupScreen::cancelled, this, &GenericPopup::cancel_button_pressed);
    }
    Q_EMIT screens_changed();
}

void AddSoundPopup::set_settings_screen(SoundSettingsPopupScreen* screen)
{
    if (_settings_screen == screen)
        return;
    if (_settings_screen)
        disconnect(_settings_screen, nullptr, this, nullptr);
    _settings_screen = screen;
    if (screen) {
        connect(screen, &SoundSettingsPopupScreen::play_sound, this, &AddSoundPopup::_on_play_sound);
        connect(screen, &SoundSettingsPopupScreen::stop_sound, this, [this] {
            _preview_on = false;
            _audio_player.stop();
        });
        connect(screen, &SoundSettingsPopupScreen::cancelled, this, [this] {
            _preview_on = false;
            _audio_player.stop();
            // A download that is not saved as a sound leaves nothing behind.
            _audio_player.clear();
            // Only the download screen's own pending file is deleted, so a sound chosen from the
            // device stays where it is.
            if (_download_progress_screen)
                _download_progress_screen->discard_download();
            Q_EMIT cancel_button_pressed();
        });
        connect(screen, &SoundSettingsPopupScreen::sound_set, this, &AddSoundPopup::_on_sound_set);
    }
    Q_EMIT screens_changed();
}

// Forgets the chosen sound and silences the player before the download screen deletes its pending
// file. Android and desktop start with the source choice, iOS goes straight to the download, and
// other platforms show no screen.
void AddSoundPopup::reset()
{
    _sound_data = SoundboardSoundData();
    _preview_on = false;
    _audio_player.clear();
    if (ApplicationEnvironment::is_android() || ApplicationEnvironment::is_desktop())
        _show(Screen::SourceChoice);
    else if (ApplicationEnvironment::is_ios())
        _show(Screen::Download);
    else
        _show(Screen::None);
    if (_download_progress_screen)
        _download_progress_screen->reset();
    if (_settings_screen)
        _settings_screen->reset();
}

void AddSoundPopup::_show(Screen screen)
{
    if (_current_screen == screen)
        return;
    _current_screen = screen;
    Q_EMIT current_screen_changed();
}

QString AddSoundPopup::screen_title() const
{
    switch (_current_screen) {
    case Screen::SourceChoice: return qtTrId(AppStrings::add_sound_popup_add_sound_title);
    case Screen::Download: return qtTrId(AppStrings::add_sound_popup_download_title);
    case Screen::Settings: return qtTrId(AppStrings::add_sound_popup_save_as_title);
    case Screen::None: break;
    }
    return {};
}

// Starts the preview if nothing is playing; otherwise only the volume changes and the sound does
// not restart. A file that fails to load leaves the preview off.
void AddSoundPopup::_on_play_sound(double volume)
{
    if (!_audio_player.is_playing()) {
        if (const std::optional<SoundboardAudio> audio = SoundboardManager::load_sound_file(_sound_data.path)) {
            _preview_on = true;
            _audio_player.play(*audio, volume);
        }
    }
    _audio_player.set_volume(volume);
}

// Completes the sound's data and, for a download, gives the file its final name before confirming.
// A file from the device keeps its path.
void AddSoundPopup::_on_sound_set(const QString& name, double volume)
{
    _preview_on = false;
    _audio_player.stop();
    const int count = _soundboard_panel ? _soundboard_panel->sounds_count() : 0;
    // An empty name becomes a numbered one: with three sounds on the panel it is "Sound 4", and
    // without a panel "Sound 1".
    _sound_data.name = name.isEmpty() ? Config::fill(QStringLiteral("Sound %s"), {QString::number(count + 1)}) : name;
    _sound_data.volume = volume;
    // The path comparison separates a download from a device file chosen while an earlier download
    // is still pending; only the download may be renamed.
    if (_download_progress_screen && !_download_progress_screen->pending_download().isEmpty()
        && _sound_data.path == _download_progress_screen->pending_download()) {
        // The player lets go of the sound before its file is renamed.
        _audio_player.clear();
        _sound_data.path = _download_progress_screen->keep_download(
            _soundboard_panel ? _soundboard_panel->sound_files() : QStringList());
        // The pending file is gone after a failed keep, so the user returns to the download
        // screen, where the address is still filled in, and nothing is confirmed.
        if (_sound_data.path.isEmpty()) {
            _show(Screen::Download);
            _download_progress_screen->show_download_error(qtTrId(AppStrings::add_sound_popup_download_file_error));
            return;
        }
    }
    // For a download the keep is still open at this point: finish_keep has yet to be told whether
    // the list took the sound.
    Q_EMIT confirm_button_pressed();
}
