#include "game_scene.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>

#include "app_strings.h"
#include "config.h"
#include "game.h"
#include "game_hub.h"
#include "generic_popup.h"
#include "player_game_component.h"
#include "player_game_components_grid.h"
#include "player_order_popup.h"
#include "scene_switcher.h"
#include "log_categories.h"

namespace {
GameScene* active_scene = nullptr;
}

GameScene::GameScene(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope, true);
    // Saved at once when the app goes to the background or is asked to quit.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
            save_now_if_playing();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &GameScene::save_now_if_playing);
}

GameScene::~GameScene()
{
    if (active_scene == this)
        active_scene = nullptr;
    if (Game* manager = Game::instance())
        manager->stop_game();
}

GameScene* GameScene::active()
{
    return active_scene;
}

void GameScene::classBegin()
{
    QQuickItem::classBegin();
    // The game is fixed before any child is set up, so the grid and the hub find it.
    Game* manager = Game::instance();
    Q_ASSERT_X(manager && manager->current_game(), "GameScene::classBegin", "No current game.");
    if (!manager)
        return;
    _game_data = manager->current_game();
    manager->start_game(_game_data);
    // Undo, redo and turn passes change the record outside the panels' commits: save them too.
    connect(_game_data.get(), &GameData::change_replayed, this, &GameScene::on_game_changed);
    connect(_game_data.get(), &GameData::turn_changed, this, &GameScene::on_game_changed);
    connect(_game_data.get(), &GameData::designations_changed, this, &GameScene::on_game_changed);
}

void GameScene::componentComplete()
{
    QQuickItem::componentComplete();
    // The first turn goes to the seat the roll chose (announced during the set-up), else to the
    // first seat; a reopened game goes on with the turn it was left in.
    if (_game_data && _game_data->active_player() < 0) {
        const int first = _pending_first_player >= 0 ? _pending_first_player : 0;
        _game_data->start_turns(first);
    }
    if (_game_data)
        _game_data->update_winner();
    _set_up = true;
    active_scene = this;
    if (_hub)
        _hub->play_appear(hub_appear_delay());
    connect_panels();
    if (_pending_first_player >= 0)
        show_player_order_popup();
}

double GameScene::hub_appear_delay() const
{
    const int players = _game_data ? int(_game_data->players().size()) : 0;
    return players * PlayerGameComponentsGrid::deal_stagger + _hub_appear_pause;
}

// --- Children handed over by the layout ---------------------------------------------------

void GameScene::set_players_grid(PlayerGameComponentsGrid* grid)
{
    if (_grid == grid)
        return;
    if (_grid)
        disconnect(_grid, nullptr, this, nullptr);
    _grid = grid;
    if (_grid) {
        // Connected as soon as the layout hands the grid over, before it sets itself up, since
        // it announces the turn order during its set-up.
        connect(_grid, &PlayerSeatsContainer::players_shuffled, this, &GameScene::on_players_shuffled);
        connect(_grid, &PlayerSeatsContainer::seats_sorted, this, &GameScene::place_hub);
        connect(_grid, &PlayerSeatsContainer::player_components_changed, this, &GameScene::connect_panels);
        if (_grid->announced_first_player() >= 0)
            on_players_shuffled(_grid->announced_first_player());
    }
    Q_EMIT children_changed();
}

void GameScene::set_hub(GameHub* hub)
{
    if (_hub == hub)
        return;
    if (_hub)
        disconnect(_hub, nullptr, this, nullptr);
    _hub = hub;
    if (_hub)
        connect(_hub, &GameHub::pressed, this, &GameScene::open_game_menu);
    Q_EMIT children_changed();
}

void GameScene::set_game_menu(GameMenuOverlay* menu)
{
    if (_game_menu == menu)
        return;
    if (_game_menu)
        disconnect(_game_menu, nullptr, this, nullptr);
    _game_menu = menu;
    if (_game_menu) {
        // The menu only announces these; the screen carries them out.
        connect(_game_menu, &GameMenuOverlay::reset_requested, this, &GameScene::show_reset_prompt);
        connect(_game_menu, &GameMenuOverlay::exit_requested, this, &GameScene::show_exit_prompt);
        connect(_game_menu, &GameMenuOverlay::layout_chosen, this, &GameScene::change_layout);
        connect(_game_menu, &GameMenuOverlay::undo_requested, this, &GameScene::undo);
        connect(_game_menu, &GameMenuOverlay::redo_requested, this, &GameScene::redo);
    }
    Q_EMIT children_changed();
}

void GameScene::set_reset_prompt(GenericPopup* prompt)
{
    if (_reset_prompt == prompt)
        return;
    if (_reset_prompt)
        disconnect(_reset_prompt, nullptr, this, nullptr);
    _reset_prompt = prompt;
    if (_reset_prompt) {
        connect(_reset_prompt, &GenericPopup::cancel_button_pressed, this, &GameScene::hide_reset_prompt);
        connect(_reset_prompt, &GenericPopup::confirm_button_pressed, this, &GameScene::reset);
    }
    Q_EMIT children_changed();
}

void GameScene::set_exit_prompt(SceneTransitionPrompt* prompt)
{
    if (_exit_prompt == prompt)
        return;
    if (_exit_prompt)
        disconnect(_exit_prompt, nullptr, this, nullptr);
    _exit_prompt = prompt;
    if (_exit_prompt) {
        connect(_exit_prompt, &GenericPopup::cancel_button_pressed, this, &GameScene::hide_exit_prompt);
        connect(_exit_prompt, &GenericPopup::confirm_button_pressed, this, &GameScene::exit_game);
    }
    Q_EMIT children_changed();
}

void GameScene::set_player_order_popup(PlayerOrderPopup* popup)
{
    if (_player_order_popup == popup)
        return;
    if (_player_order_popup)
        disconnect(_player_order_popup, nullptr, this, nullptr);
    _player_order_popup = popup;
    if (_player_order_popup)
        connect(_player_order_popup, &GenericPopup::confirm_button_pressed, this, &GameScene::hide_player_order_popup);
    Q_EMIT children_changed();
}

// --- Hub ----------------------------------------------------------------------------------

void GameScene::place_hub()
{
    if (!_grid)
        return;
    const QPointF p = _grid->get_hub_position();
    const QPointF centre = _grid->mapToItem(this, p);
    if (_hub) {
        const QPointF in_parent = _hub->parentItem() ? _hub->parentItem()->mapFromItem(this, centre) : centre;
        _hub->place_at(in_parent);
    }
    // The panels take the hub's centre in this screen's coordinates, which fill the canvas.
    QList<qreal> turns;
    QList<QRectF> seats;
    for (PlayerComponent* panel : _grid->player_components()) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel))
            game_panel->set_canvas_item(this);
        panel->set_hub_clearance(centre, hub_clearance_radius);
        turns.append(PlayerComponent::rotation_for(panel->orientation()));
        seats.append(_grid->mapRectToItem(this, QRectF(panel->position(), panel->size())));
    }
    // Every player must be able to read who goes first and answer a prompt from their seat:
    // one face per edge with players, each over its own players' seats.
    const QList<qreal> facings = GenericPopup::facings_for(turns);
    const QList<QRectF> areas = GenericPopup::face_areas_for(facings, turns, seats);
    for (GenericPopup* popup : {static_cast<GenericPopup*>(_reset_prompt.data()),
                                static_cast<GenericPopup*>(_exit_prompt.data()),
                                static_cast<GenericPopup*>(_player_order_popup.data())}) {
        if (popup)
            popup->set_faces(facings, areas);
    }
}

void GameScene::open_game_menu()
{
    // The menu's UNDO names what it takes back: a change still pending is made first.
    if (_grid && _grid->has_pending_changes())
        _grid->commit_pending_changes();
    if (_game_menu)
        _game_menu->open();
}

bool GameScene::cancel_topmost()
{
    // Prompts lie above the menu; the turn-order popup above both.
    if (_player_order_popup_shown) {
        hide_player_order_popup();
        return true;
    }
    if (_exit_prompt_shown) {
        hide_exit_prompt();
        return true;
    }
    if (_reset_prompt_shown) {
        hide_reset_prompt();
        return true;
    }
    if (_game_menu && _game_menu->is_open()) {
        _game_menu->close();
        return true;
    }
    return false;
}

bool GameScene::undo()
{
    if (!_game_data || _left)
        return false;
    // What is pending is the latest change: it goes first, unsaved.
    if (_grid && _grid->has_pending_changes()) {
        _grid->cancel_pending_changes();
        return true;
    }
    return _game_data->undo();
}

bool GameScene::redo()
{
    if (!_game_data || _left)
        return false;
    // What is pending goes first, as it would before any other change.
    if (_grid && _grid->has_pending_changes())
        _grid->commit_pending_changes();
    return _game_data->redo();
}

void GameScene::pass_turn()
{
    if (!_game_data || _left)
        return;
    // The changes shown so far belong to the turn that ends.
    if (_grid && _grid->has_pending_changes())
        _grid->commit_pending_changes();
    _game_data->pass_turn();
}

void GameScene::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (mods == Qt::ControlModifier && key == Qt::Key_Z) {
        undo();
    } else if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)
               || (mods == Qt::ControlModifier && key == Qt::Key_Y)) {
        redo();
    } else if (mods == Qt::ControlModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        pass_turn();
    } else {
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GameScene::change_layout()
{
    if (_grid)
        _grid->update_grid();
}

// --- Prompts ------------------------------------------------------------------------------

void GameScene::show_reset_prompt()
{
    if (!_reset_prompt)
        return;
    _reset_prompt->set_copy_text(QString::fromLatin1(AppStrings::reset_game_popup_copy));
    _reset_prompt->update();
    set_shown(_reset_prompt_shown, true);
}

void GameScene::hide_reset_prompt()
{
    set_shown(_reset_prompt_shown, false);
}

void GameScene::set_shown(bool& flag, bool shown)
{
    if (flag == shown)
        return;
    flag = shown;
    Q_EMIT popups_changed();
}

void GameScene::reset()
{
    if (_left)
        return;
    save();
    _left = true;
    if (Game* manager = Game::instance())
        manager->set_current_game(manager->create_rematch(*_game_data));
    SceneSwitcher::instance()->reload_current_scene();
}

void GameScene::show_exit_prompt()
{
    if (!_exit_prompt)
        return;
    _exit_prompt->update();
    set_shown(_exit_prompt_shown, true);
}

void GameScene::hide_exit_prompt()
{
    set_shown(_exit_prompt_shown, false);
}

void GameScene::exit_game()
{
    if (_left)
        return;
    // The prompt switches to the start screen at the end of the frame, after this.
    save();
    _left = true;
}

// --- Turn order popup ---------------------------------------------------------------------

void GameScene::on_players_shuffled(int first_player_index)
{
    _pending_first_player = first_player_index;
    if (_set_up && _game_data)
        _game_data->start_turns(first_player_index);
    // The grid announces while it is being set up, before this screen; show it afterwards,
    // when the new seat order is in place.
    if (_set_up)
        show_player_order_popup();
}

void GameScene::show_player_order_popup()
{
    const int first = _pending_first_player;
    _pending_first_player = -1;
    if (!_player_order_popup || !_game_data || first < 0 || first >= _game_data->players().size())
        return;
    const PlayerDataPtr& player = _game_data->players().at(first);
    _player_order_popup->set_copy_text(
        Config::fill(qtTrId(AppStrings::player_order_popup_order), {player->player_name().toHtmlEscaped()}));
    _player_order_popup->set_copy_color(Config::get_player_color(player->player_color()));
    _player_order_popup->create_player_rolls(_game_data->players());
    _player_order_popup->update();
    set_shown(_player_order_popup_shown, true);
}

void GameScene::hide_player_order_popup()
{
    set_shown(_player_order_popup_shown, false);
}

// --- Saving -------------------------------------------------------------------------------

void GameScene::connect_panels()
{
    if (!_grid)
        return;
    for (PlayerComponent* panel : _grid->player_components()) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel)) {
            connect(game_panel, &PlayerGameComponent::change_committed, this, &GameScene::on_change_committed,
                    Qt::UniqueConnection);
            connect(game_panel, &PlayerGameComponent::next_turn_requested, this, &GameScene::pass_turn,
                    Qt::UniqueConnection);
        }
    }
}

void GameScene::on_change_committed()
{
    // Commits made while saving are part of that save.
    if (_saving || _left)
        return;
    save(false);
}

void GameScene::on_game_changed()
{
    if (_saving || _left || !_set_up)
        return;
    save(false);
}

void GameScene::save_now_if_playing()
{
    // Closing the window hides it, may hide the app and then quits it: the first of these
    // saves, the others find nothing new to write.
    if (_left)
        return;
    if (_grid && _grid->has_pending_changes())
        save();
    else if (!(current_state() == _saved_state))
        save();
}

GameScene::SavedState GameScene::current_state() const
{
    SavedState state;
    state.saved = true;
    if (!_game_data)
        return state;
    state.duration = _game_data->game_duration();
    for (const PlayerDataPtr& player : _game_data->players())
        state.entries += player->life_history().size();
    state.layout = _game_data->seat_layout();
    state.turn = _game_data->turn_state();
    return state;
}

bool GameScene::save(bool commit_pending)
{
    Game* manager = Game::instance();
    if (!manager || !_game_data || _saving)
        return false;
    _saving = true;
    if (_grid && commit_pending)
        _grid->commit_pending_changes();
    // The file is written off the UI thread: the line and the signal come once it holds this.
    _saved_state = current_state();
    QPointer<GameScene> scene(this);
    const int entries = _saved_state.entries;
    const bool ok = manager->save_game(_game_data, [scene, entries](bool saved, const QString& file_name) {
        if (saved)
            qCInfo(lc_table, "Saved game \"%s\".", qUtf8Printable(file_name));
        if (!scene)
            return;
        if (!saved)
            scene->_saved_state = SavedState(); // the file holds less: the next chance saves again
        else
            Q_EMIT scene->game_saved(file_name, entries);
    });
    _saving = false;
    if (!ok)
        _saved_state = SavedState();
    return ok;
}

void GameScene::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = value.window;
    if (_window) {
        connect(_window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                save_now_if_playing();
        });
    }
}
