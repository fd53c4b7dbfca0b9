/*
 * Keeps the list of known games in step with the manager and carries out what the user does with a
 * card: open, delete or leave. Each fill sorts the manager's games into the model and then emits
 * games_filled; an animated one also opens the entrance until a frame has ended. Deleting takes
 * two steps, with _game_to_delete holding the game between the question and the answer. _left lets
 * only the first change of scene through, and _deleting holds back refills while a deletion runs.
 */
#include "history_scene.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

#include "app_strings.h"
#include "config.h"
#include "game.h"
#include "game_history_card.h"
#include "scene_switcher.h"
#include "log_categories.h"

namespace {

HistoryScene* active_scene = nullptr;

} // namespace

// --- Rows ---------------------------------------------------------------------------------

QList<GameDataPtr> GameHistoryModel::sorted_newest_first(QList<GameDataPtr> games)
{
    // Each key is read once, before the sort, and null games are dropped. Keys 5, 9, 5 come out as
    // 9, 5, 5 with the two fives in their given order, so equal start times do not swap places
    // between fills.
    QList<std::pair<qint64, GameDataPtr>> keyed;
    keyed.reserve(games.size());
    for (GameDataPtr& game : games) {
        // Braces evaluate from left to right, so the key is read while game still holds its
        // pointer.
        if (game)
            keyed.append({game->start_sort_key(), std::move(game)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<GameDataPtr> out;
    out.reserve(keyed.size());
    for (auto& [key, game] : keyed)
        out.append(std::move(game));
    return out;
}

void GameHistoryModel::set_games(const QList<GameDataPtr>& games)
{
    const int before = count();
    beginResetModel();
    _games = games;
    endResetModel();
    // Comes after the reset, so listeners read the new count. A refill with as many games as
    // before is told by the reset alone.
    if (before != count())
        Q_EMIT count_changed();
}

GameData* GameHistoryModel::game_at(int row) const
{
    return row >= 0 && row < _games.size() ? _games.at(row).get() : nullptr;
}

int GameHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GameHistoryModel::data(const QModelIndex& index, int role) const
{
    // isValid() already rules out negative rows, which leaves only the upper end to check.
    if (role != GameRole || !index.isValid() || index.row() >= _games.size())
        return {};
    return QVariant::fromValue(_games.at(index.row()).get());
}

QHash<int, QByteArray> GameHistoryModel::roleNames() const
{
    return {{GameRole, "game_data"}};
}

// --- Screen -------------------------------------------------------------------------------

HistoryScene::HistoryScene(QQuickItem* parent) : QQuickItem(parent)
{
    // The focus scope and the focus let keyPressEvent receive the cancel keys.
    setFlag(ItemIsFocusScope, true);
    setFocus(true);
    if (Game* manager = Game::instance()) {
        // Saved games load after the first frame: the first games to arrive enter animated.
        connect(manager, &Game::games_changed, this, [this] {
            if (!_deleting)
                fill(is_empty());
        });
        // No refill here: empty_label_visible depends on loading too and is notified by
        // games_filled, so the label is evaluated again when loading ends, even if no game
        // arrived.
        connect(manager, &Game::loading_changed, this, &HistoryScene::games_filled);
    }
}

HistoryScene::~HistoryScene()
{
    // A newer scene may have registered itself before this one is destroyed; its entry must stay.
    if (active_scene == this)
        active_scene = nullptr;
}

HistoryScene* HistoryScene::active()
{
    return active_scene;
}

double HistoryScene::entrance_delay(int index)
{
    // Card 3 waits 0.15 s; card 8 and those after it wait 0.4 s.
    return std::clamp(index, 0, staggered_cards) * _card_stagger;
}

bool HistoryScene::empty_label_visible() const
{
    const Game* manager = Game::instance();
    return is_empty() && !(manager && manager->loading());
}

void HistoryScene::componentComplete()
{
    QQuickItem::componentComplete();
    active_scene = this;
    fill(true);
}

void HistoryScene::fill(bool animated)
{
    Game* manager = Game::instance();
    _model.set_games(GameHistoryModel::sorted_newest_first(manager ? manager->games() : QList<GameDataPtr>()));
    if (animated) {
        // The serial and the open flag change before games_filled, so bindings that read them on
        // that signal see the new entrance.
        ++_entrance_serial;
        set_entrance_open(true);
    }
    Q_EMIT games_filled();
    if (animated) {
        if (QQuickWindow* shown = window())
            connect(shown, &QQuickWindow::afterFrameEnd, this, [this] { set_entrance_open(false); },
                    Qt::SingleShotConnection);
    }
}

void HistoryScene::set_entrance_open(bool open)
{
    if (_entrance_open == open)
        return;
    _entrance_open = open;
    Q_EMIT entrance_open_changed();
}

void HistoryScene::open_game(GameData* game)
{
    Game* manager = Game::instance();
    if (_left || !manager || !game)
        return;
    // The card hands over a raw pointer; find gives the shared one, or null if the manager no
    // longer knows the game. _left is set only after that, so a failed lookup leaves the screen
    // usable.
    const GameDataPtr shared = manager->find(game);
    if (!shared)
        return;
    _left = true;
    manager->set_current_game(shared);
    SceneSwitcher::instance()->change_scene(QString::fromLatin1(SceneSwitcher::game_scene));
}

void HistoryScene::ask_to_delete(GameData* game)
{
    Game* manager = Game::instance();
    const GameDataPtr shared = manager ? manager->find(game) : nullptr;
    // Without a prompt no game may wait: deletion_prompt_shown would turn true with nothing there
    // to answer it.
    if (!shared || !_prompt)
        return;
    // The shared pointer keeps the game alive while the question is open, even if a refill drops
    // it from the list.
    _game_to_delete = shared;
    // The name goes in as it is stored: the prompt shows its copy as plain text. Rematches share
    // their title, so the start and the players tell which game goes.
    QString named = Config::isolated(shared->game_name());
    const QString started = GameHistoryCard::date_text_of(shared.get());
    if (!started.isEmpty()) {
        QStringList players;
        for (const PlayerDataPtr& player : shared->players())
            players.append(Config::isolated(player->player_name()));
        named = Config::fill(qtTrId(AppStrings::history_delete_confirmation_game),
                             {named, started, players.join(QStringLiteral(", "))});
    }
    _prompt->set_copy_text(Config::fill(qtTrId(AppStrings::history_delete_confirmation_copy), {named}));
    _prompt->update();
    Q_EMIT prompt_changed();
}

void HistoryScene::cancel_delete()
{
    _game_to_delete.reset();
    Q_EMIT prompt_changed();
}

void HistoryScene::confirm_delete()
{
    // Emptied before the signal, so the prompt closes first and a second confirm finds nothing to
    // delete. The local pointer keeps the game alive for the failure path, which still needs its
    // name.
    const GameDataPtr game = std::exchange(_game_to_delete, nullptr);
    Q_EMIT prompt_changed();
    Game* manager = Game::instance();
    if (!game || !manager)
        return;
    // One refill at the end, without the entrance, whatever the manager announces meanwhile.
    _deleting = true;
    if (!manager->delete_game(game)) {
        qCWarning(lc_history, "Failed to remove game: %s.", qUtf8Printable(game->game_name()));
        // Its file is still there, so the game stays known and its card stays: dropping it
        // would look like success, and it would come back at the next start.
        manager->start_game(game);
        set_notice(Config::fill(qtTrId(AppStrings::history_delete_failed), {Config::isolated(game->game_name())}));
    }
    _deleting = false;
    fill(false);
}

void HistoryScene::back()
{
    if (_left)
        return;
    _left = true;
    SceneSwitcher::instance()->change_scene(QString::fromLatin1(SceneSwitcher::main_menu));
}

void HistoryScene::dismiss_notice()
{
    set_notice({});
}

// Closes one layer per call: the prompt, then the notice, and only then the screen.
void HistoryScene::cancel()
{
    if (deletion_prompt_shown())
        cancel_delete();
    else if (!_notice_text.isEmpty())
        dismiss_notice();
    else
        back();
}

void HistoryScene::set_game_deletion_prompt(GenericPopup* prompt)
{
    if (_prompt == prompt)
        return;
    // The old prompt must lose its connections, or its buttons would still answer for the game now
    // waiting.
    if (_prompt)
        disconnect(_prompt, nullptr, this, nullptr);
    _prompt = prompt;
    if (_prompt) {
        connect(_prompt, &GenericPopup::cancel_button_pressed, this, &HistoryScene::cancel_delete);
        connect(_prompt, &GenericPopup::confirm_button_pressed, this, &HistoryScene::confirm_delete);
    }
    Q_EMIT prompt_changed();
}

void HistoryScene::set_notice(const QString& text)
{
    if (_notice_text == text)
        return;
    _notice_text = text;
    Q_EMIT notice_changed();
}

void HistoryScene::keyPressEvent(QKeyEvent* event)
{
    // Android sends its back button as Key_Back. Accepting the event keeps it from going on to the
    // default handling, which could close the app.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        cancel();
        event->accept();
        return;
    }
    QQuickItem::keyPressEvent(event);
}
