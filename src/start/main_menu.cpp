/*
 * Holds the choices made on the start screen, mirrors them into the table preview and turns them
 * into a new current game. setup() must run first: it picks the starting choices, joins the shared
 * breath clock and plays the entrance. From then on each press stores its choice, signals it, then
 * updates the preview if there is one. start() also files the choices in a record that outlives
 * this object, which the next setup() reads to tell stepping back from a fresh visit.
 */
#include "main_menu.h"

#include <QEasingCurve>
#include <cmath>
#include <numbers>

#include "breath_clock.h"
#include "game.h"
#include "scene_switcher.h"
#include "table_preview.h"
#include "log_categories.h"

namespace {

const QString setup_scene = QStringLiteral("GameSetupScene");
const QString history_scene = QStringLiteral("HistoryScene");

// What the players chose when they last pressed start in this run. A new start screen takes it
// back while that game was never started (they came back from the setup screen), so stepping
// back to change one choice keeps the others and the typed name.
struct PendingChoice
{
    // Becomes null when its Game is destroyed, so choices made under one Game are not restored
    // under another.
    QPointer<Game> manager;
    int players_count = 0;
    Config::GameMode game_mode = Config::default_game_mode;
    Config::PlayerOrder player_order = Config::default_player_order;
    QString game_name;
};

// A function-local static, built on first use and shared by each MainMenu of the run.
PendingChoice& pending_choice()
{
    static PendingChoice choice;
    return choice;
}

} // namespace

MainMenu::MainMenu(QObject* parent) : QObject(parent), _game_name(Config::default_game_name()) {}

MainMenu::~MainMenu()
{
    // The entrance animates the layout's items: stop it before they go.
    if (_entrance)
        _entrance->stop();
}

QString MainMenu::rule_caption(Config::PlayerOrder order)
{
    // The tile breaks its label over two lines; the caption reads it as one.
    return Config::get_player_order_name(order).simplified();
}

// Only the first call acts; a second would connect the signals twice and replay the entrance. The
// pending choice is judged before anything else changes, and the choices are settled before the
// entrance, which passes them to the preview.
void MainMenu::setup()
{
    if (_set_up)
        return;
    _set_up = true;
    PendingChoice& pending = pending_choice();
    const bool came_back = pending.manager && pending.manager == Game::instance();
    if (Game* game = Game::instance()) {
        game->set_current_game(nullptr);
        // Saved games may come in after the screen appeared.
        connect(game, &Game::games_changed, this, [this] {
            // One press is enough to shut this out, so a late load can't change a choice under the
            // player's finger.
            if (!_touched)
                _take_previous_choices();
        });
    }
    if (came_back) {
        _players_count = pending.players_count;
        _game_mode = pending.game_mode;
        _player_order = pending.player_order;
        _game_name = pending.game_name;
        // The default name counts as not typed, so the title field then starts empty.
        _typed_title = pending.game_name == Config::default_game_name() ? QString() : pending.game_name;
        // Saved games coming in later do not replace what the players chose.
        _touched = true;
        Q_EMIT game_name_changed();
        Q_EMIT typed_title_changed();
    } else {
        // Forgets a choice that belongs to no Game or to another one.
        pending = {};
    }
    // Runs in both cases, as it also brings the preview up to date; after stepping back, the flag
    // keeps it from reading the latest saved game.
    _take_previous_choices(came_back);
    // The count glow breathes on the shared clock, in its steps.
    BreathClock* breath = BreathClock::instance();
    // The shared clock was running before this screen, so its present time is kept as the zero
    // point for time().
    _breath_start = breath->time();
    breath->join(this);
    connect(breath, &BreathClock::stepped, this, &MainMenu::glow_opacity_changed);
    _play_entrance();
}

// With keep_own set, or without a Game or a saved one, the present choices stay and are only
// pushed to the preview and signalled. The name is left alone in every case.
void MainMenu::_take_previous_choices(bool keep_own)
{
    Game* game = Game::instance();
    if (const GameDataPtr last = !keep_own && game ? game->latest_game() : nullptr) {
        // Holds the count within 2 to 6: a saved game with 8 players gives 6, one with a single
        // player gives 2.
        _players_count = std::clamp(int(last->players().size()), 2, 6);
        _game_mode = last->game_mode();
        _player_order = last->player_order();
    }
    _shown_game_mode = _known_mode(_game_mode);
    _shown_player_order = _known_order(_player_order);
    if (_table_preview) {
        _table_preview->set_players_count(_players_count, false);
        _table_preview->set_starting_health(Config::get_starting_health(_game_mode), false);
    }
    Q_EMIT choices_changed();
}

// Returns a listed mode unchanged. Any other number, as a cast or stored value may carry, is
// logged and answered with Commander; _game_mode itself is not altered here.
Config::GameMode MainMenu::_known_mode(Config::GameMode mode)
{
    switch (mode) {
    case Config::GameMode::Commander:
    case Config::GameMode::Standard: return mode;
    }
    qCWarning(lc_start, "[MainMenu] Unknown game mode: %d.", int(mode));
    return Config::GameMode::Commander;
}

// Works as _known_mode does, with Manual as the fallback.
Config::PlayerOrder MainMenu::_known_order(Config::PlayerOrder order)
{
    switch (order) {
    case Config::PlayerOrder::Manual:
    case Config::PlayerOrder::KeepOrderRandomFirstPlayer:
    case Config::PlayerOrder::RandomOrderRandomFirstPlayer: return order;
    }
    qCWarning(lc_start, "[MainMenu] Unknown player order: %d.", int(order));
    return Config::PlayerOrder::Manual;
}

// Pressing the count already chosen still marks the screen as touched, so it holds against saved
// games arriving later, but nothing is redrawn or popped.
void MainMenu::count_pressed(int count)
{
    _touched = true;
    if (count == _players_count)
        return;
    _players_count = count;
    Q_EMIT choices_changed();
    if (_table_preview) {
        _table_preview->set_players_count(count, true);
        // A changed count plays the order again for the new number of seats; Manual has nothing to
        // play.
        if (_player_order != Config::PlayerOrder::Manual)
            _table_preview->play_player_order(_player_order, true);
    }
    _play_count_pop();
}

// Both scales jump to their peak at once, then one animation brings them back to 1 over different
// times. An earlier pop is stopped first, or the two would write the same scales in turn.
void MainMenu::_play_count_pop()
{
    if (_pop_animation)
        _pop_animation->stop();
    _count_label_scale = count_pop_label;
    _count_glow_scale = count_pop_glow;
    Q_EMIT pop_changed();
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    // The animated value runs as far as the duration, so it reads directly as elapsed
    // milliseconds.
    animation->setEndValue(double(count_pop_glow_ms));
    animation->setDuration(count_pop_glow_ms);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        static const QEasingCurve back(QEasingCurve::OutBack);
        static const QEasingCurve cubic(QEasingCurve::OutCubic);
        const double ms = value.toDouble();
        const double label_t = std::min(ms / count_pop_label_ms, 1.0);
        const double glow_t = std::min(ms / count_pop_glow_ms, 1.0);
        // At 450 ms label_t reaches 1 and the scale is 1.35 - 0.35 = 1. OutBack overshoots on the
        // way, so the label dips slightly below 1 before it settles.
        _count_label_scale = count_pop_label + (1.0 - count_pop_label) * back.valueForProgress(label_t);
        // Halfway, at 350 ms, OutCubic gives 0.875, so the glow stands at 1.4 - 0.4 * 0.875 =
        // 1.05.
        _count_glow_scale = count_pop_glow + (1.0 - count_pop_glow) * cubic.valueForProgress(glow_t);
        Q_EMIT pop_changed();
    });
    _pop_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainMenu::mode_pressed(Config::GameMode mode)
{
    _touched = true;
    if (mode == _game_mode)
        return;
    _game_mode = mode;
    _shown_game_mode = mode;
    Q_EMIT choices_changed();
    if (_table_preview)
        _table_preview->set_starting_health(Config::get_starting_health(mode), true);
}

// Unlike count and mode, pressing the order already chosen is not skipped: it plays the preview
// and the caption's fade again.
void MainMenu::order_pressed(Config::PlayerOrder order)
{
    _touched = true;
    _player_order = order;
    _shown_player_order = order;
    Q_EMIT choices_changed();
    if (_table_preview)
        _table_preview->play_player_order(order, false);
    if (_order_fade)
        _order_fade->stop();
    auto* fade = new QVariantAnimation(this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(order_fade_ms);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _order_label_opacity = value.toReal();
        Q_EMIT order_label_opacity_changed();
    });
    _order_fade = fade;
    // Hides the caption before the first tick, so the new text isn't seen at full strength for a
    // moment.
    _order_label_opacity = 0.0;
    Q_EMIT order_label_opacity_changed();
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Leaves _touched alone: saved games that arrive later may still replace count, mode and order,
// but they never replace the name.
void MainMenu::title_edited(const QString& text)
{
    if (text == _game_name)
        return;
    _game_name = text;
    Q_EMIT game_name_changed();
}

void MainMenu::start()
{
    Game* game = Game::instance();
    if (!game)
        return;
    // The new game is current but not yet among the known games; the setup screen prepares it.
    const GameDataPtr created = game->create_game(_game_name, _game_mode, _players_count, _player_order);
    // Stored before the scene changes, since this object may not survive the change.
    pending_choice() = {game, _players_count, _game_mode, _player_order, _game_name};
    // Once that game is played, the next start screen follows the saved games again.
    connect(created.get(), &GameData::is_started_changed, game, [] { pending_choice() = {}; },
            Qt::SingleShotConnection);
    game->set_current_game(created);
    SceneSwitcher::instance()->change_scene(setup_scene);
}

// An empty address means the history scene can't be opened; open_history() makes the same check,
// so a call is then ignored.
bool MainMenu::history_enabled() const
{
    return !SceneSwitcher::scene_url(history_scene).isEmpty();
}

void MainMenu::open_history()
{
    if (history_enabled())
        SceneSwitcher::instance()->change_scene(history_scene);
}

void MainMenu::set_screen_height(qreal height)
{
    if (height == _screen_height)
        return;
    _screen_height = height;
    _text_scale = Config::get_text_scale(height);
    Q_EMIT text_scale_changed();
}

// Reads 0 until setup() has taken the clock's starting point.
double MainMenu::time() const
{
    return _set_up ? BreathClock::instance()->time() - _breath_start : 0.0;
}

// Swings between 0.65 and 1 in 3.2 seconds: 0.825 at the start, 1 at 0.8 s, 0.65 at 2.4 s.
qreal MainMenu::glow_opacity() const
{
    // At rest: lit, still.
    if (_set_up && BreathClock::instance()->resting())
        return 1.0;
    return 0.65 + 0.35 * (0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * time() / _glow_breath_period));
}

bool MainMenu::entrance_running() const
{
    return _entrance && _entrance->state() == QAbstractAnimation::Running;
}

void MainMenu::_play_entrance()
{
    _entrance_time = 0.0;
    Q_EMIT entrance_time_changed();

    // The last slot starts after all the staggers before it: 5 slots give 4 * 0.05 + 0.4 = 0.6 s.
    // A slot count of 0 or less is treated as 1.
    const double last_end = (std::max(_entrance_slots, 1) - 1) * _entrance_stagger + _entrance_duration;
    // Lasts at least until the preview's delay, or the preview's turn would never come.
    const int total_ms = int(std::lround(std::max(last_end, preview_entrance_delay) * 1000.0));
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(total_ms / 1000.0);
    animation->setDuration(total_ms);
    // Shared with the handler so that the preview starts once, though many ticks pass the delay.
    auto preview_started = std::make_shared<bool>(false);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, preview_started](const QVariant& value) {
        const double t = value.toDouble();
        if (t != _entrance_time) {
            _entrance_time = t;
            Q_EMIT entrance_time_changed();
        }
        // The tiny margin lets a tick that lands on the delay count despite rounding.
        if (!*preview_started && t + 1e-9 >= preview_entrance_delay) {
            *preview_started = true;
            if (_table_preview) {
                _table_preview->set_players_count(_players_count, true);
                if (_player_order != Config::PlayerOrder::Manual)
                    _table_preview->play_player_order(_player_order, true);
            }
        }
    });
    _entrance = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
