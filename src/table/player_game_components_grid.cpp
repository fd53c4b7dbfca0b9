/*
 * Seats game panels made from a QML component and settles who begins a new game. A panel is
 * created in two steps joined by _being_created: _create_player_component begins it, and
 * _player_component_added completes it once it has been handed over. setup() runs the base set-up
 * first, rolls for the turn order if the game has no play time yet, then builds the commander rows
 * and starts the deal-in. Panels that are not game panels are passed over in these steps and when
 * pending changes are handled.
 */
#include "player_game_components_grid.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <algorithm>

#include "game.h"
#include "player_game_component.h"
#include "log_categories.h"

PlayerGameComponentsGrid::PlayerGameComponentsGrid(QQuickItem* parent) : PlayerSeatsContainer(parent) {}

PlayerGameComponentsGrid::~PlayerGameComponentsGrid() = default;

// Affects panels created from now on; those already seated are not rebuilt here.
void PlayerGameComponentsGrid::set_panel_delegate(QQmlComponent* component)
{
    if (_component == component)
        return;
    _component = component;
    Q_EMIT panel_delegate_changed();
}

void PlayerGameComponentsGrid::roll_dice(const QList<PlayerDataPtr>& players, QRandomGenerator& random)
{
    // Once all twenty values are in here the redraw loop stops, so a longer player list gets
    // repeats instead of looping forever.
    QList<int> drawn;
    for (const PlayerDataPtr& player : players) {
        // The upper bound is exclusive, hence the + 1 that makes a 20 possible.
        int roll = int(random.bounded(1, die_sides + 1));
        // Six players at most share twenty values, so a fresh value is always left.
        while (drawn.contains(roll) && drawn.size() < die_sides)
            roll = int(random.bounded(1, die_sides + 1));
        drawn.append(roll);
        player->set_dice_roll(roll);
    }
}

int PlayerGameComponentsGrid::get_highest_roll_index(const GameData& game)
{
    // A roll must beat 0 to count, so the index stays -1 when no roll is above 0; on a tie the
    // earlier player wins. Rolls of 7, 18 and 3 give index 1.
    int best = 0;
    int index = -1;
    const QList<PlayerDataPtr>& players = game.players();
    // The smaller of the two counts keeps the index inside the list.
    const int count = std::min<int>(game.players_count(), int(players.size()));
    for (int i = 0; i < count; ++i) {
        if (players.at(i)->dice_roll() > best) {
            best = players.at(i)->dice_roll();
            index = i;
        }
    }
    return index;
}

QList<PlayerDataPtr> PlayerGameComponentsGrid::sorted_by_roll(const QList<PlayerDataPtr>& players)
{
    QList<PlayerDataPtr> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PlayerDataPtr& a, const PlayerDataPtr& b) { return a->dice_roll() > b->dice_roll(); });
    return sorted;
}

PlayerComponent* PlayerGameComponentsGrid::_create_player_component(Config::PlayerComponentOrientation orientation)
{
    if (!_component)
        return nullptr;
    if (!_component->isReady()) {
        if (_component->isError())
            qCWarning(lc_table, "%s", qUtf8Printable(_component->errorString().trimmed()));
        return nullptr;
    }
    // Completed once the container has given it its game and player (its set-up needs both).
    QObject* object = _component->beginCreate(_component->creationContext() ? _component->creationContext()
                                                                              : qmlContext(this));
    auto* panel = qobject_cast<PlayerComponent*>(object);
    if (!panel) {
        if (object) {
            // beginCreate has to be matched by completeCreate, even for an object of the wrong
            // type that is deleted next.
            _component->completeCreate();
            delete object;
        }
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the panel; the grid, as its parent,
    // does that instead.
    QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    panel->setParent(this);
    panel->apply_orientation(orientation);
    _being_created = panel;
    return panel;
}

void PlayerGameComponentsGrid::_player_component_added(PlayerComponent* panel)
{
    if (_component && _being_created == panel) {
        // Cleared first, so a nested call during completion cannot complete the same panel twice.
        _being_created = nullptr;
        _component->completeCreate();
    }
}

void PlayerGameComponentsGrid::setup()
{
    PlayerSeatsContainer::setup();
    GameData* game = this->game();
    if (!game)
        return;
    // A game played for a second or more (reopened) keeps its seats and rolls nothing.
    if (game->game_duration() == 0)
        decide_turn_order();
    // Read after the turn order is settled, because a random order reseats the players.
    const QList<PlayerComponent*> panels = player_components();
    for (PlayerComponent* panel : panels) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel))
            game_panel->create_commander_components();
    }
    // Panel i is given a delay of i * 0.09, so the third one gets 0.18.
    for (int i = 0; i < panels.size(); ++i) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panels.at(i)))
            game_panel->play_deal_in(i * deal_stagger);
    }
}

void PlayerGameComponentsGrid::decide_turn_order()
{
    const GameDataPtr& game = game_ptr();
    switch (game->player_order()) {
    case Config::PlayerOrder::Manual:
        return;
    case Config::PlayerOrder::KeepOrderRandomFirstPlayer:
        roll_dice(game->players(), *QRandomGenerator::global());
        _announced_first_player = get_highest_roll_index(*game);
        Q_EMIT announced_first_player_changed();
        Q_EMIT players_shuffled(_announced_first_player);
        return;
    case Config::PlayerOrder::RandomOrderRandomFirstPlayer:
        roll_dice(game->players(), *QRandomGenerator::global());
        // Sorting puts the highest roller at the front, so the index announced is 0; reseating
        // comes last, when the new order is already in the game.
        game->set_players(sorted_by_roll(game->players()));
        _announced_first_player = 0;
        Q_EMIT announced_first_player_changed();
        Q_EMIT players_shuffled(0);
        reseat_players();
        return;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    qCWarning(lc_table, "Unhandled Player Order: %i.", int(game->player_order()));
}

void PlayerGameComponentsGrid::commit_pending_changes()
{
    for (PlayerComponent* panel : player_components()) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel))
            game_panel->commit_pending_changes();
    }
}

void PlayerGameComponentsGrid::cancel_pending_changes()
{
    for (PlayerComponent* panel : player_components()) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel))
            game_panel->cancel_pending_changes();
    }
}

bool PlayerGameComponentsGrid::has_pending_changes() const
{
    for (PlayerComponent* panel : player_components()) {
        if (auto* game_panel = qobject_cast<PlayerGameComponent*>(panel); game_panel && game_panel->has_pending_changes())
            return true;
    }
    return false;
}
