// ./dev shot sounds: the soundboard page with a library of N sounds.
#include <QCommandLineParser>
#include <QTimer>

#include "shot_targets.h"
#include "sound_shot_support.h"
#include "soundboard_panel.h"

namespace {

const QCommandLineOption sounds_option({QStringLiteral("sounds")}, QStringLiteral("sounds: how many sounds (default 6)."),
                                       QStringLiteral("N"), QStringLiteral("6"));
const QCommandLineOption remove_mode_option({QStringLiteral("remove-mode")},
                                            QStringLiteral("sounds: the page in remove mode."));
const QCommandLineOption playing_option({QStringLiteral("playing")},
                                        QStringLiteral("sounds: the K-th tile (from 1) playing."), QStringLiteral("K"));

// The library is written first, then the page is built over it, and last the panel is put into the
// state asked for. A null result ends the target at whichever step failed.
const ShotTargets::Registrar sounds_target(
    QStringLiteral("sounds"), QStringLiteral("the soundboard page (--sounds N, --remove-mode, --playing K)"),
    {sounds_option, remove_mode_option, playing_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        // Text that is not a number counts as 0 and gives an empty library, while a negative count
        // is refused.
        const int count = parser.value(sounds_option).toInt();
        if (count < 0) {
            *error = QStringLiteral("--sounds needs a count of 0 or more.");
            return nullptr;
        }
        SoundShots::write_library(count);
        QQuickItem* root = SoundShots::make_on_canvas(SoundShots::panel_qml, engine, window, error);
        if (!root)
            return nullptr;
        // The panel is reached through the root's "panel" property; the result is null if that is
        // missing or holds another type.
        auto* panel = root->property("panel").value<SoundboardPanel*>();
        if (!panel) {
            *error = QStringLiteral("No soundboard panel.");
            return nullptr;
        }
        if (parser.isSet(remove_mode_option))
            panel->remove_button_pressed();
        if (parser.isSet(playing_option)) {
            // Tiles count from 1 on the command line and from 0 in the list, so 3 taps index 2.
            // Text that is not a number becomes -1 and is refused.
            const int k = parser.value(playing_option).toInt() - 1;
            if (k < 0 || k >= panel->sounds_count()) {
                *error = QStringLiteral("--playing needs a tile from 1 to %1.").arg(panel->sounds_count());
                return nullptr;
            }
            panel->sounds().at(k)->tap();
        }
        return root;
    });

} // namespace
