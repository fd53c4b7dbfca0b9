#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QCoreApplication;
class QIcon;
class QQuickWindow;

// What the command line (and the environment) asked for.
struct AppOptions
{
    QString user_data_dir;
    QUrl card_api_url{QStringLiteral("https://api.scryfall.com")};
    QString new_game;   // "players=N,mode=...,order=...,layout=..." or empty
    bool self_test = false;
    QString mock_safe_area; // a phone preset the game screen pretends to be (debug builds)
};

namespace AppSetup {

// Parses the options before any application object exists, so that no window system is
// needed: prints help or version and exits with 0 for --help/--version, prints the reason and
// exits with 2 for a bad option (also a bad --new-game).
AppOptions parse_options(int argc, char* argv[]);

// The command line without the window system's own options (-platform NAME, -reverse, ...).
QStringList own_arguments(int argc, char* argv[]);

// Error lines (warnings and worse) go to stderr, progress lines to stdout: bare, or formatted
// by QT_MESSAGE_PATTERN when it is set (each subsystem logs in its own category).
void install_message_handler();

// English first, then the device language over it, so a key missing in a table falls back to
// English. Safe to call again: previous translators are removed.
void install_translations(QCoreApplication& app, const QString& locale_name = {});

// The user data directory: the option, else TABLESIDE_USER_DATA, else the platform's place.
QString resolve_user_data_dir(const QString& option);

// The app's id (the desktop entry's and the metainfo's name) and its icon, drawn from the one
// SVG at the sizes window systems ask for.
inline constexpr const char* app_id = "org.tableside.Tableside";
QIcon app_icon();

// The app's font (Oswald Medium) registered with the font database.
void load_fonts();

// A window of the app draws without depth and stencil buffers: every screen is flat 2D with
// rectangular clips, and a full-window depth-stencil buffer costs memory and a clear on every
// frame (on a phone 1080 x 2340, 10 MB). Call before the window is first shown.
void configure_window(QQuickWindow& window);

} // namespace AppSetup
