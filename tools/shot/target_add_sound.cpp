// ./dev shot add-sound: the add-sound popup on one of its screens.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include "add_sound_popup.h"
#include "app_strings.h"
#include "shot_targets.h"
#include "sound_shot_support.h"
#include "soundboard_panel.h"

namespace {

const QCommandLineOption screen_option({QStringLiteral("screen")},
                                       QStringLiteral("add-sound: choose, download or settings."),
                                       QStringLiteral("SCREEN"), QStringLiteral("choose"));
const QCommandLineOption progress_option({QStringLiteral("progress")},
                                         QStringLiteral("add-sound: the download this far (0 to 1)."),
                                         QStringLiteral("F"));
const QCommandLineOption error_option({QStringLiteral("error")}, QStringLiteral("add-sound: a failed download."));

// Registers during static initialisation, before main(). The three options must stay above it,
// because globals of one file are initialised from top to bottom and this one copies them.
const ShotTargets::Registrar add_sound_target(
    QStringLiteral("add-sound"),
    QStringLiteral("the add-sound popup (--screen choose|download|settings, --progress F, --error)"),
    {screen_option, progress_option, error_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        const QString screen = parser.value(screen_option);
        if (screen != QLatin1String("choose") && screen != QLatin1String("download")
            && screen != QLatin1String("settings")) {
            *error = QStringLiteral("Unknown --screen: %1 (choose, download or settings).").arg(screen);
            return nullptr;
        }
        // Written before the panel is made, so the panel finds three sounds when it loads its
        // library; the settings screen needs one of them.
        SoundShots::write_library(3);
        QQuickItem* root = SoundShots::make_on_canvas(SoundShots::panel_qml, engine, window, error);
        if (!root)
            return nullptr;
        // "panel" is the alias that the QML wrapper sets to the page. An object of another type
        // gives null here, which the check below turns into an error.
        auto* panel = root->property("panel").value<SoundboardPanel*>();
        AddSoundPopup* popup = panel ? panel->add_sound_popup() : nullptr;
        if (!popup) {
            *error = QStringLiteral("No add-sound popup.");
            // root needs no delete: make_from_qml_data() has already made the window its owner.
            return nullptr;
        }
        // From here the popup is driven through the handlers of its own controls. The choose
        // screen needs no further step.
        panel->add_button_pressed();
        if (screen == QLatin1String("download")) {
            popup->source_choice_screen()->web_source_pressed();
            DownloadProgressPopupScreen* download = popup->download_progress_screen();
            download->set_sound_url(QStringLiteral("https://sounds.example.org/table/airhorn.mp3"));
            // --error wins when both options are given; with neither, the download screen stays as
            // it is after getting its address. For --progress 0.5 it is told 367000 of 734000
            // bytes.
            if (parser.isSet(error_option))
                download->show_download_error(qtTrId(AppStrings::add_sound_popup_download_no_answer));
            else if (parser.isSet(progress_option))
                download->show_download_progress(parser.value(progress_option).toDouble() * 734000.0, 734000.0);
        } else if (screen == QLatin1String("settings")) {
            // The library is read in the background: wait for its sounds before choosing one.
            QDeadlineTimer deadline(5000);
            // main() isn't processing events yet while this runs, so the loop has to do it for the
            // sounds to arrive. It gives up after five seconds.
            while (panel->sound_data().isEmpty() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (panel->sound_data().isEmpty()) {
                *error = QStringLiteral("The sound library did not load.");
                return nullptr;
            }
            // The check above guarantees a first sound, and its path is a file that
            // write_library() made for this run.
            popup->source_choice_screen()->device_file_chosen(
                QUrl::fromLocalFile(panel->sound_data().constFirst().path));
            popup->settings_screen()->set_sound_name(QStringLiteral("Dragon roar"));
        }
        return root;
    });

} // namespace
