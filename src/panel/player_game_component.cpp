// Setup and refresh of the game panel; its life counter, commander section and layout live in
// player_game_component_life.cpp, _commanders.cpp and _layout.cpp.
#include "player_game_component.h"

#include "app_strings.h"

PlayerGameComponent::PlayerGameComponent(QQuickItem* parent)
    : PlayerComponent(parent), _life_history(new LifeHistory(this))
{
    _damage_timer.setSingleShot(true);
    _damage_timer.setInterval(1500);
    connect(&_damage_timer, &QTimer::timeout, &_links, [this] { commit_life_buffer(); });
    connect(&_hold_ticker, &FrameTicker::frame, &_links, [this](double dt) { on_frame(dt); });
    connect(this, &PlayerComponent::local_size_changed, &_links, [this](QSizeF size) { on_local_size_changed(size); });
    connect(this, &PlayerComponent::player_changed, &_links, [this] { try_setup_game(); });
}

PlayerGameComponent::~PlayerGameComponent()
{
    _hold_ticker.set_running(false);
    _damage_timer.stop();
    for (QAbstractAnimation* animation : {static_cast<QAbstractAnimation*>(_punch.data()),
                                          static_cast<QAbstractAnimation*>(_change_fade.data()), _deal_in.data(),
                                          static_cast<QAbstractAnimation*>(_section_fade.data())}) {
        if (animation)
            animation->stop();
    }
}

void PlayerGameComponent::set_grace_period(int ms)
{
    if (_damage_timer.interval() == ms)
        return;
    _damage_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

void PlayerGameComponent::set_commander_grace_period(int ms)
{
    if (_commander_grace_period == ms)
        return;
    _commander_grace_period = ms;
    for (CommanderComponent* row : _commander_components)
        row->set_grace_period(ms);
    Q_EMIT grace_period_changed();
}

void PlayerGameComponent::set_seat_glow(SeatGlow* glow)
{
    if (_seat_glow == glow)
        return;
    _seat_glow = glow;
    Q_EMIT seat_glow_changed();
    // A glow handed over later (the game screen's shared one) starts from the panel's present
    // look, not from its defaults.
    update_glow_geometry();
    apply_glow_state(false);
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
    PlayerComponent::setup();
    fit_life_labels();
    try_setup_game();
}

void PlayerGameComponent::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange && value.window && is_set_up())
        Q_ASSERT_X(player(), "PlayerGameComponent", "Player has to be initialized before adding to the scene.");
    PlayerComponent::itemChange(change, value);
}

void PlayerGameComponent::try_setup_game()
{
    // The records may come before or after the layout is complete; set up once both are there.
    if (_game_set_up || !is_set_up() || !player())
        return;
    _game_set_up = true;

    connect(player(), &PlayerData::life_changed, &_links, [this] {
        // A row's commit shows its own result when it ends; its intermediate steps would flicker.
        if (!any_row_committing())
            update_life_label();
    });
    _change_visible = false;
    Q_EMIT change_label_changed();
    _life_history->set_player(player_ptr());
    _panel_title = qtTrId(AppStrings::commander_damage_title);
    Q_EMIT panel_title_changed();
    update_sections();
    update_life_state(player()->health() + pending_total(), false);
    update_component();
}

void PlayerGameComponent::update_component()
{
    PlayerComponent::update_component();
    if (!player())
        return;
    if (_seat_glow)
        _seat_glow->set_seat_color(Config::get_player_color(player()->player_color()));
    update_life_label();
    if (_player_name != player()->player_name()) {
        _player_name = player()->player_name();
        Q_EMIT player_name_changed();
    }
}

void PlayerGameComponent::submit_name(const QString& text)
{
    if (player())
        player()->set_player_name(text);
}

QPropertyAnimation* PlayerGameComponent::animate(const QByteArray& property, qreal from, qreal to, double seconds,
                                                 QEasingCurve::Type easing)
{
    auto* animation = new QPropertyAnimation(this, property, this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(std::lround(seconds * 1000)));
    animation->setEasingCurve(easing);
    return animation;
}
