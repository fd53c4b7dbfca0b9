#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"

#include "game_hub.h"
#include "game_menu_overlay.h"
#include "generic_popup.h"
#include "player_game_components_grid.h"
#include "player_order_popup.h"

// The screen on which a game is played: the panels in their seats, the hub at the centre of the
// table, the game menu, and the two ways out: a reset that saves the game and starts a rematch
// on a fresh screen, and an exit that saves it and goes back to the start screen.
//
// Nothing the players saw is lost: every save first commits all pending changes, and the game
// is saved after each commit and whenever the app is hidden, suspended or asked to quit.
class GameScene : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameData* game_data READ game_data CONSTANT)
    Q_PROPERTY(PlayerGameComponentsGrid* players_grid READ players_grid WRITE set_players_grid NOTIFY children_changed)
    Q_PROPERTY(GameHub* hub READ hub WRITE set_hub NOTIFY children_changed)
    Q_PROPERTY(GameMenuOverlay* game_menu READ game_menu WRITE set_game_menu NOTIFY children_changed)
    Q_PROPERTY(GenericPopup* reset_prompt READ reset_prompt WRITE set_reset_prompt NOTIFY children_changed)
    Q_PROPERTY(SceneTransitionPrompt* exit_prompt READ exit_prompt WRITE set_exit_prompt NOTIFY children_changed)
    Q_PROPERTY(PlayerOrderPopup* player_order_popup READ player_order_popup WRITE set_player_order_popup NOTIFY
                   children_changed)
    // Which popups are up; the view binds each popup's visibility to its flag.
    Q_PROPERTY(bool reset_prompt_shown READ reset_prompt_shown NOTIFY popups_changed)
    Q_PROPERTY(bool exit_prompt_shown READ exit_prompt_shown NOTIFY popups_changed)
    Q_PROPERTY(bool player_order_popup_shown READ player_order_popup_shown NOTIFY popups_changed)

public:
    static constexpr double _hub_appear_pause = 0.25;
    // Half the hub plus its halo: how far the panels keep their headers from the hub's centre.
    static constexpr double hub_clearance_radius = 58.0;

    explicit GameScene(QQuickItem* parent = nullptr);
    ~GameScene() override;

    // The game screen being shown, if any (one at a time).
    static GameScene* active();

    // Writes the game's file, committing every pending change first unless told not to (an
    // autosave after one panel's commit leaves the others' grace periods running).
    // False when nothing was written.
    Q_INVOKABLE bool save(bool commit_pending = true);
    Q_INVOKABLE double hub_appear_delay() const;
    // The cancel key: closes the topmost thing only (a prompt before the menu under it).
    // False when nothing was open, so the key goes on.
    Q_INVOKABLE bool cancel_topmost();
    // Undo takes back the last committed change of the game (while changes are pending it drops
    // them instead), redo makes it again; each saves the game at once. False when there was
    // nothing to do.
    Q_INVOKABLE bool undo();
    Q_INVOKABLE bool redo();
    // Passes the turn to the next player who is in, and saves.
    Q_INVOKABLE void pass_turn();

    GameData* game_data() const { return _game_data.get(); }
    const GameDataPtr& game_ptr() const { return _game_data; }
    PlayerGameComponentsGrid* players_grid() const { return _grid; }
    void set_players_grid(PlayerGameComponentsGrid* grid);
    GameHub* hub() const { return _hub; }
    void set_hub(GameHub* hub);
    GameMenuOverlay* game_menu() const { return _game_menu; }
    void set_game_menu(GameMenuOverlay* menu);
    GenericPopup* reset_prompt() const { return _reset_prompt; }
    void set_reset_prompt(GenericPopup* prompt);
    SceneTransitionPrompt* exit_prompt() const { return _exit_prompt; }
    void set_exit_prompt(SceneTransitionPrompt* prompt);
    PlayerOrderPopup* player_order_popup() const { return _player_order_popup; }
    void set_player_order_popup(PlayerOrderPopup* popup);
    bool reset_prompt_shown() const { return _reset_prompt_shown; }
    bool exit_prompt_shown() const { return _exit_prompt_shown; }
    bool player_order_popup_shown() const { return _player_order_popup_shown; }

public Q_SLOTS:
    void open_game_menu();
    void show_reset_prompt();
    void hide_reset_prompt();
    void reset();
    void show_exit_prompt();
    void hide_exit_prompt();
    void exit_game();
    void hide_player_order_popup();
    void change_layout();

Q_SIGNALS:
    void children_changed();
    void popups_changed();
    // The file holds the game as it stood when this save began: `entries` committed changes.
    void game_saved(const QString& file_name, int entries);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void place_hub();
    void on_players_shuffled(int first_player_index);
    void show_player_order_popup();
    void set_shown(bool& flag, bool shown);
    void connect_panels();
    void on_change_committed();
    void on_game_changed();
    void save_now_if_playing();
    // What the file holds after the last save: a save that would write the same is skipped.
    struct SavedState
    {
        bool saved = false;
        int duration = 0;
        qsizetype entries = 0;
        Config::SeatLayout layout = Config::SeatLayout::FaceToFace;
        GameData::TurnState turn;
        bool operator==(const SavedState&) const = default;
    };
    SavedState current_state() const;

    GameDataPtr _game_data;
    QPointer<PlayerGameComponentsGrid> _grid;
    QPointer<GameHub> _hub;
    QPointer<GameMenuOverlay> _game_menu;
    QPointer<GenericPopup> _reset_prompt;
    QPointer<SceneTransitionPrompt> _exit_prompt;
    QPointer<PlayerOrderPopup> _player_order_popup;
    QPointer<QQuickWindow> _window;
    bool _reset_prompt_shown = false;
    bool _exit_prompt_shown = false;
    bool _player_order_popup_shown = false;
    bool _set_up = false;
    bool _saving = false;
    bool _left = false;
    int _pending_first_player = -1;
    SavedState _saved_state;
};
