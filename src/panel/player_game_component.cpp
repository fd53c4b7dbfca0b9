/*
 * Joins the controllers of a player's panel to its records, size and glow, and leaves the counting
 * and the layout rules to them. The player's record and the finished layout may arrive in either
 * order; both lead to try_setup_game, which hands the records over once. Commander rows are built
 * by a separate call that needs the player. From then on update_component carries colour, life and
 * name from the record to the view, while pending changes are committed or cancelled across life,
 * commanders and counters together.
 */
#include "player_game_component.h"

#include "app_strings.h"

// Members are initialised in the order the class declares them, not the order written here.
// _fitting must stay declared before the sections, and _commanders before _life, because their
// pointers are passed on as arguments.
PlayerGameComponent::PlayerGameComponent(QQuickItem* parent)
    : PlayerComponent(parent),
      _fitting(new PanelFitting(this)),
      _commanders(new CommanderSection(_fitting, this)),
      _counters(new CountersSection(_fitting, this)),
      _life(new LifeCounter(_commanders, _fitting, this)),
      _life_history(new LifeHistory(this)),
      _status(new PlayerStatus(this))
{
    connect(_life, &LifeCounter::change_committed, this, &PlayerGameComponent::change_committed);
    connect(_counters, &CountersSection::committed, this, &PlayerGameComponent::change_committed);
    connect(this, &PlayerComponent::local_size_changed, &_links, [this](QSizeF size) { _fitting->set_local_size(size); });
    connect(this, &PlayerComponent::player_changed, &_links, [this] { try_setup_game(); });
}

PlayerGameComponent::~PlayerGameComponent()
{
    // Users before what they use: the counter listens to the rows, the rows follow the fitting.
    delete _life;
    // Deleting a QObject removes it from its parent's children, so the base destructor does not
    // delete it a second time.
    delete _commanders;
    delete _counters;
    delete _fitting;
}

void PlayerGameComponent::set_seat_glow(SeatGlow* glow)
{
    if (_seat_glow == glow)
        return;
    _seat_glow = glow;
    Q_EMIT seat_glow_changed();
    // A glow handed over later (the game screen's shared one) starts from the panel's present
    // look, not from its defaults.
    _fitting->set_seat_glow(glow);
    _life->set_seat_glow(glow);
    // Before the game is set up there is no look to pass on; try_setup_game ends with the same
    // update and colours the glow then.
    if (_game_set_up)
        update_component();
}

void PlayerGameComponent::set_canvas_item(QQuickItem* item)
{
    if (_canvas_item == item)
        return;
    _canvas_item = item;
    Q_EMIT canvas_item_changed();
}

void PlayerGameComponent::setup()
{
    // The base call comes first: it raises the flag that try_setup_game tests, and its fit sends
    // the panel's size to _fitting before set_ready.
    PlayerComponent::setup();
    _fitting->set_ready();
    try_setup_game();
}

void PlayerGameComponent::itemChange(ItemChange change, const ItemChangeData& value)
{
    // An item may enter a window before its layout is complete, when a missing player is still
    // allowed; the assertion therefore waits for is_set_up. Q_ASSERT_X is compiled out of release
    // builds.
    if (change == ItemSceneChange && value.window && is_set_up())
        Q_ASSERT_X(player(), "PlayerGameComponent", "Player has to be initialized before adding to the scene.");
    PlayerComponent::itemChange(change, value);
}

void PlayerGameComponent::try_setup_game()
{
    // The records may come before or after the layout is complete; set up once both are there.
    if (_game_set_up || !is_set_up() || !player())
        return;
    // Raised before the records go out, so a signal that leads back here during the hand-over
    // returns at once.
    _game_set_up = true;

    _life->set_records(game_ptr(), player_ptr());
    _life_history->set_records(game_ptr(), player_ptr());
    _status->set_records(game_ptr(), player_ptr());
    _counters->set_records(game_ptr(), player_ptr());
    _commanders->set_title(qtTrId(AppStrings::commander_damage_title));
    _life->refresh_state();
    update_component();
}

void PlayerGameComponent::create_commander_components()
{
    Q_ASSERT_X(player(), "PlayerGameComponent::create_commander_components",
               "Player has to be initialized before adding to the scene.");
    _commanders->create_rows(game_ptr(), player_ptr());
    // The life counter was built on the commander section, so its state is worked out again once
    // the rows exist.
    _life->refresh_state();
}

void PlayerGameComponent::update_component()
{
    PlayerComponent::update_component();
    if (!player())
        return;
    if (_seat_glow)
        _seat_glow->set_seat_color(Config::get_player_color(player()->player_color()));
    _life->refresh();
    if (_player_name != player()->player_name()) {
        _player_name = player()->player_name();
        Q_EMIT player_name_changed();
    }
}

bool PlayerGameComponent::has_pending_changes() const
{
    return _life->has_pending_change() || _commanders->has_pending_changes() || _counters->has_pending_changes();
}

void PlayerGameComponent::commit_pending_changes()
{
    // An idle life counter is not asked to commit, whereas cancelling below needs no such test.
    if (_life->has_pending_change())
        _life->commit();
    _commanders->commit_pending_changes();
    _counters->commit_pending_changes();
}

void PlayerGameComponent::cancel_pending_changes()
{
    _life->cancel();
    _commanders->cancel_pending_changes();
    _counters->cancel_pending_changes();
}

void PlayerGameComponent::submit_name(const QString& text)
{
    if (player())
        player()->set_player_name(text);
}

void PlayerGameComponent::set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom)
{
    const qreal screen[4] = {left, top, right, bottom};
    _fitting->set_screen_bleed(screen, orientation());
}

QPointF PlayerGameComponent::canvas_to_upright(QPointF canvas_point) const
{
    QPointF p;
    if (_canvas_item) {
        p = mapFromItem(_canvas_item, canvas_point);
    } else {
        // The canvas is the scaled root of the screens at the scene origin: undo its scale.
        qreal scale = 1.0;
        // Starts at the parent, so the panel's own scale is left out. With a canvas scaled by 0.5
        // and no other scaling, the canvas point (400, 200) becomes the scene point (200, 100).
        for (const QQuickItem* a = parentItem(); a; a = a->parentItem())
            scale *= a->scale();
        p = mapFromScene(canvas_point * scale);
    }
    return to_upright(p);
}

void PlayerGameComponent::set_hub_clearance(QPointF canvas_center, qreal radius)
{
    // The centre is converted with the panel's present geometry, and the radius gains a margin of
    // 4: 60 is passed on as 64.
    _fitting->set_hub(canvas_to_upright(canvas_center), radius + 4);
}
