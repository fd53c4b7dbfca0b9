#include "player_game_component.h"

#include <QFont>
#include <QFontMetricsF>
#include <QParallelAnimationGroup>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "app_strings.h"
#include "commander_component.h"
#include "game.h"
#include "hold_repeat.h"
#include "life_history.h"
#include "press_zone.h"
#include "seat_glow.h"

namespace {

void set_text(QQuickItem* label, const QString& text)
{
    if (label)
        label->setProperty("text", text);
}

void set_opacity(QQuickItem* item, qreal opacity)
{
    if (item)
        item->setOpacity(opacity);
}

void set_visible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void set_font_size(QQuickItem* label, int size)
{
    if (!label)
        return;
    QFont font = label->property("font").value<QFont>();
    if (font.pixelSize() == size)
        return;
    font.setPixelSize(size);
    label->setProperty("font", font);
}


} // namespace

PlayerGameComponent::PlayerGameComponent(QQuickItem* parent) : PlayerComponent(parent)
{
    _damage_timer.setSingleShot(true);
    _damage_timer.setInterval(1500);
    connect(&_damage_timer, &QTimer::timeout, &_links, [this] { _on_damage_timer_timeout(); });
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

// ---------------------------------------------------------------- tables

int PlayerGameComponent::identity_bar_height(SizeTier tier)
{
    switch (tier) {
    case SizeTier::Regular: return 64;
    case SizeTier::Compact: return 52;
    case SizeTier::Minimal: return 44;
    }
    return 64;
}

int PlayerGameComponent::player_name_font_size(SizeTier tier)
{
    return tier == SizeTier::Regular ? 30 : 24;
}

PlayerGameComponent::SizeTier PlayerGameComponent::tier_for_height(qreal height)
{
    if (height >= regular_tier_min_height)
        return SizeTier::Regular;
    if (height >= compact_tier_min_height)
        return SizeTier::Compact;
    return SizeTier::Minimal;
}

QList<int> PlayerGameComponent::bleed_sides(Config::PlayerComponentOrientation orientation)
{
    // Screen sides: 0 left, 1 top, 2 right, 3 bottom. Each upright side's outward direction,
    // turned with the content, says which screen edge it faces.
    const qreal angle = qDegreesToRadians(rotation_for(orientation));
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    const QPointF outward[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    QList<int> sides;
    for (const QPointF& d : outward) {
        const qreal x = d.x() * c - d.y() * s;
        const qreal y = d.x() * s + d.y() * c;
        sides.append(x < -0.5 ? 0 : x > 0.5 ? 2 : y < -0.5 ? 1 : 3);
    }
    return sides;
}

// ---------------------------------------------------------------- setup

void PlayerGameComponent::set_grace_period(int ms)
{
    if (_damage_timer.interval() == ms)
        return;
    _damage_timer.setInterval(ms);
    Q_EMIT grace_period_changed();
}

void PlayerGameComponent::set_life_zone(QQuickItem* zone)
{
    if (_life_zone == zone)
        return;
    if (_life_zone)
        disconnect(_life_zone, nullptr, &_links, nullptr);
    _life_zone = zone;
    if (_life_zone) {
        auto refit = [this] {
            if (is_set_up())
                fit_life_labels();
        };
        connect(_life_zone, &QQuickItem::widthChanged, &_links, refit);
        connect(_life_zone, &QQuickItem::heightChanged, &_links, refit);
        connect(_life_zone, &QQuickItem::xChanged, &_links, [this] { update_glow_geometry(); });
        connect(_life_zone, &QQuickItem::yChanged, &_links, [this] { update_glow_geometry(); });
    }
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
    if (_health_change_label)
        _health_change_label->setVisible(false);
    if (_life_history)
        _life_history->set_player(player_ptr());
    set_text(_panel_title, qtTrId(AppStrings::commander_damage_title));
    update_sections();
    if (_history_button)
        _history_button->setTransformOrigin(QQuickItem::Center);
    for (QQuickItem* glyph : {_minus_glyph, _plus_glyph})
        set_opacity(glyph, glyph_idle_alpha);

    QList<QQuickItem*> tinted;
    for (QQuickItem* item : {_health_label, _health_change_label, _border_stripe, _minus_glyph, _plus_glyph,
                             _player_name, _history_button, _panel_title, _panel_life}) {
        if (item)
            tinted.append(item);
    }
    set_controls_to_color(tinted);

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
    set_text(_player_name, player()->player_name());
}

void PlayerGameComponent::_on_name_text_submitted(const QString& text)
{
    if (player())
        player()->set_player_name(text);
}

// ---------------------------------------------------------------- life counter

int PlayerGameComponent::pending_total() const
{
    int total = _life_buffer;
    for (int value : _commander_life_buffer)
        total += value;
    return total;
}

int PlayerGameComponent::shown_life() const
{
    return (player() ? player()->health() : 0) + pending_total();
}

void PlayerGameComponent::_on_minus_pressed(QPointF position)
{
    _is_minus_hp_button_pressed = true;
    _last_pointer = position;
    set_opacity(_minus_glyph, glyph_pressed_alpha);
    update_hold_ticker();
}

void PlayerGameComponent::_on_minus_released()
{
    _is_minus_hp_button_pressed = false;
    set_opacity(_minus_glyph, glyph_idle_alpha);
    update_hold_ticker();
}

void PlayerGameComponent::_on_minus_clicked(QPointF position)
{
    _last_pointer = position;
    step(-1);
}

void PlayerGameComponent::_on_plus_pressed(QPointF position)
{
    _is_plus_hp_button_pressed = true;
    _last_pointer = position;
    set_opacity(_plus_glyph, glyph_pressed_alpha);
    update_hold_ticker();
}

void PlayerGameComponent::_on_plus_released()
{
    _is_plus_hp_button_pressed = false;
    set_opacity(_plus_glyph, glyph_idle_alpha);
    update_hold_ticker();
}

void PlayerGameComponent::_on_plus_clicked(QPointF position)
{
    _last_pointer = position;
    step(+1);
}

void PlayerGameComponent::update_hold_ticker()
{
    // Per-frame work runs only while a zone is held; an idle frame would only zero the times.
    const bool held = _is_minus_hp_button_pressed || _is_plus_hp_button_pressed;
    if (!held) {
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
    }
    _hold_ticker.set_running(held);
}

void PlayerGameComponent::on_frame(double dt)
{
    if (!_is_minus_hp_button_pressed && !_is_plus_hp_button_pressed) {
        _current_long_press_time = 0.0;
        _current_hp_per_second_time = 0.0;
        return;
    }
    if (hold_repeat_step_due(_current_long_press_time, _current_hp_per_second_time, dt))
        step(_is_plus_hp_button_pressed ? +1 : -1);
}

void PlayerGameComponent::step(int change)
{
    _life_buffer += change;
    _damage_timer.start();
    update_life_label();
    if (_seat_glow) {
        _seat_glow->ripple(_last_pointer + QPointF(_bleed[0], _bleed[1]),
                           change > 0 ? life_gained_color() : life_lost_color());
    }
    punch_health_label();
}

void PlayerGameComponent::punch_health_label()
{
    if (!_health_label)
        return;
    _health_label->setTransformOrigin(QQuickItem::Center);
    if (_punch)
        _punch->stop();
    _health_label->setScale(health_punch_scale);
    auto* punch = new QPropertyAnimation(_health_label, "scale", this);
    punch->setStartValue(health_punch_scale);
    punch->setEndValue(1.0);
    punch->setDuration(int(health_punch_duration * 1000));
    punch->setEasingCurve(QEasingCurve::OutBack);
    _punch = punch;
    punch->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::update_life_label()
{
    const int total = pending_total();
    const int shown = shown_life();
    const QString text = QString::number(shown);
    set_text(_health_label, text);
    set_text(_panel_life, text);
    update_life_state(shown, true);
    if (total != 0 && _health_change_label) {
        if (_change_fade)
            _change_fade->stop();
        _health_change_label->setVisible(true);
        _health_change_label->setOpacity(1.0);
        set_text(_health_change_label, total > 0 ? QStringLiteral("+%1").arg(total) : QString::number(total));
    }
    Q_EMIT shown_life_changed();
}

void PlayerGameComponent::fade_change_label()
{
    if (!_health_change_label || !_health_change_label->isVisible())
        return;
    if (_change_fade)
        _change_fade->stop();
    auto* fade = new QPropertyAnimation(_health_change_label, "opacity", this);
    fade->setStartValue(_health_change_label->opacity());
    fade->setEndValue(0.0);
    fade->setDuration(int(change_fade_duration * 1000));
    fade->setEasingCurve(QEasingCurve::InOutCubic);
    QQuickItem* label = _health_change_label;
    connect(fade, &QPropertyAnimation::finished, label, [label] { label->setVisible(false); });
    _change_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::_on_damage_timer_timeout()
{
    _damage_timer.stop();
    bool wrote = false;
    if (_life_buffer != 0 && player()) {
        LifeChangeEntry entry;
        entry.life_change = _life_buffer;
        entry.commander_id = -1;
        entry.timestamp = game() ? game()->game_duration() : 0;
        _life_buffer = 0;
        player()->change_life(entry);
        wrote = true;
    }
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
    if (wrote)
        Q_EMIT change_committed();
}

void PlayerGameComponent::commit_pending_changes()
{
    if (_life_buffer != 0 || _damage_timer.isActive())
        _on_damage_timer_timeout();
    for (CommanderComponent* row : _commander_components) {
        if (row->life_buffer() != 0 || row->grace_timer().isActive())
            row->_on_damage_grace_period_timeout();
    }
}

PlayerGameComponent::LifeState PlayerGameComponent::compute_life_state(int shown) const
{
    if (shown <= 0)
        return LifeState::Eliminated;
    for (const CommanderComponent* row : _commander_components) {
        if (row->get_shown_damage() >= CommanderComponent::lethal_damage)
            return LifeState::Eliminated;
    }
    const Config::GameMode mode = game() ? game()->game_mode() : Config::default_game_mode;
    if (shown <= Config::get_starting_health(mode) * low_life_ratio)
        return LifeState::Low;
    return LifeState::Healthy;
}

void PlayerGameComponent::update_life_state(int shown, bool animated)
{
    const LifeState state = compute_life_state(shown);
    if (state == _life_state)
        return;
    _life_state = state;
    QColor color = low_life_color();
    qreal mix = 0.0;
    qreal intensity = 1.0;
    qreal alpha = 1.0;
    if (state == LifeState::Low) {
        mix = low_life_state_mix;
    } else if (state == LifeState::Eliminated) {
        color = eliminated_color();
        mix = 1.0;
        intensity = eliminated_intensity;
        alpha = eliminated_alpha;
    }
    if (_seat_glow) {
        _seat_glow->set_state(color, mix, intensity);
        if (animated && state != LifeState::Healthy)
            _seat_glow->flash(low_life_color(), 1.0);
    }
    for (QQuickItem* item : {_health_label, _player_name, _border_stripe})
        set_opacity(item, alpha);
    Q_EMIT life_state_changed();
}

// ---------------------------------------------------------------- commander section

void PlayerGameComponent::create_commander_components()
{
    Q_ASSERT_X(player(), "PlayerGameComponent::create_commander_components",
               "Player has to be initialized before adding to the scene.");
    if (!game() || !player())
        return;
    QQmlEngine* engine = qmlEngine(this);
    QList<PlayerDataPtr> owners;
    for (const PlayerDataPtr& other : game()->players()) {
        if (other != player_ptr())
            owners.append(other);
    }
    owners.append(player_ptr());

    std::unique_ptr<QQmlComponent> row_template;
    std::unique_ptr<QQmlComponent> label_template;
    if (engine) {
        row_template = std::make_unique<QQmlComponent>(engine, QUrl(QStringLiteral("qrc:/Tableside/CommanderRow.qml")));
        label_template = std::make_unique<QQmlComponent>(engine, QUrl(QStringLiteral("qrc:/Tableside/CounterLabel.qml")));
    }
    QQmlContext* context = qmlContext(this);
    for (const PlayerDataPtr& owner : owners) {
        for (int id : owner->commander_ids()) {
            QObject* object = row_template && row_template->isReady() ? row_template->beginCreate(context) : nullptr;
            auto* row = qobject_cast<CommanderComponent*>(object);
            if (!row) {
                qWarning("Couldn't instantiate commander for player id '%d' and commander id '%d'.", player()->id(), id);
                if (object) {
                    row_template->completeCreate();
                    delete object;
                }
                continue;
            }
            row->set_player(player_ptr());
            row->set_commander_id(id);
            row->set_game(game_ptr());
            row->setParentItem(_commander_rows);
            row->setParent(_commander_rows ? static_cast<QObject*>(_commander_rows) : this);
            row_template->completeCreate();
            connect(row, &CommanderComponent::life_buffer_changed, &_links,
                    [this](int k, int v) { _on_commander_life_buffer_changed(k, v); });
            connect(row, &CommanderComponent::damage_changed, &_links, [this] { _on_commander_damage_changed(); });
            connect(row, &CommanderComponent::committed, &_links, [this] {
                if (pending_total() == 0)
                    fade_change_label();
                Q_EMIT change_committed();
            });
            _commander_components.append(row);

            QObject* label_object = label_template->isReady() ? label_template->create(context) : nullptr;
            auto* label = qobject_cast<QQuickItem*>(label_object);
            if (label) {
                QFont font = _health_label ? _health_label->property("font").value<QFont>() : QFont();
                font.setPixelSize(counter_font_size);
                label->setProperty("font", font);
                label->setProperty("color", row->get_opponent_color());
                label->setParentItem(_counter_summary);
                label->setParent(_counter_summary ? static_cast<QObject*>(_counter_summary) : this);
            } else {
                delete label_object;
            }
            _counter_labels.append(label);
        }
    }
    update_sections();
    update_rows_layout();
    update_summary();
    update_life_state(player()->health() + pending_total(), false);
    Q_EMIT sections_changed();
}

QList<QQuickItem*> PlayerGameComponent::counter_labels() const
{
    QList<QQuickItem*> out;
    for (const QPointer<QQuickItem>& label : _counter_labels)
        out.append(label.data());
    return out;
}

bool PlayerGameComponent::any_row_committing() const
{
    return std::any_of(_commander_components.begin(), _commander_components.end(),
                       [](const CommanderComponent* row) { return row->is_committing(); });
}

void PlayerGameComponent::_on_commander_life_buffer_changed(int commander_id, int value)
{
    _commander_life_buffer[commander_id] = value;
    if (any_row_committing())
        return;
    update_life_label();
    if (pending_total() == 0)
        fade_change_label();
}

void PlayerGameComponent::_on_commander_damage_changed()
{
    update_summary();
    update_life_label();
}

void PlayerGameComponent::update_summary()
{
    int highest = 0;
    QColor highest_color(Qt::white);
    for (qsizetype i = 0; i < _commander_components.size(); ++i) {
        const CommanderComponent* row = _commander_components[i];
        const int damage = row->get_shown_damage();
        if (QQuickItem* label = _counter_labels.value(i)) {
            label->setProperty("text", QString::number(damage));
            label->setVisible(damage > 0);
        }
        if (damage > highest) {
            highest = damage;
            highest_color = row->get_opponent_color();
        }
    }
    if (_chip_value) {
        _chip_value->setProperty("text", QString::number(highest));
        _chip_value->setProperty("color", highest_color);
        _chip_value->setVisible(highest > 0);
    }
}

void PlayerGameComponent::update_rows_layout()
{
    const bool stacked = get_local_size().width() < stacked_rows_max_width;
    for (CommanderComponent* row : _commander_components)
        row->set_stacked(stacked);
}

void PlayerGameComponent::_on_commander_panel_opened()
{
    _is_commander_panel_open = true;
    update_sections();
    fade_in(_commander_damage_panel);
}

void PlayerGameComponent::_on_commander_panel_closed()
{
    _is_commander_panel_open = false;
    update_sections();
    fade_in(_game_container);
}

void PlayerGameComponent::fade_in(QQuickItem* section)
{
    if (_section_fade)
        _section_fade->stop();
    if (!section)
        return;
    section->setOpacity(0.0);
    auto* fade = new QPropertyAnimation(section, "opacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(int(panel_fade_duration * 1000));
    _section_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PlayerGameComponent::_on_history_toggled(bool pressed)
{
    _history_shown = pressed;
    update_sections();
}

void PlayerGameComponent::update_sections()
{
    const bool has_rows = !_commander_components.isEmpty();
    set_visible(_game_container, !_is_commander_panel_open);
    set_visible(_commander_damage_panel, _is_commander_panel_open);
    set_visible(_life_zone, !_history_shown);
    set_visible(_life_history_container, _history_shown);
    set_visible(_counter_strip, has_rows && !_history_shown && _size_tier == SizeTier::Regular);
    set_visible(_commander_chip, has_rows && _size_tier != SizeTier::Regular);
    Q_EMIT sections_changed();
}

// ---------------------------------------------------------------- layout and fitting

void PlayerGameComponent::on_local_size_changed(QSizeF size)
{
    const SizeTier tier = tier_for_height(size.height());
    const bool changed = tier != _size_tier;
    _size_tier = tier;
    if (_identity_bar)
        _identity_bar->setHeight(identity_bar_height(tier));
    set_font_size(_player_name, player_name_font_size(tier));
    update_sections();
    // Also on width changes within a tier: the stacked rows follow the width.
    update_rows_layout();
    apply_bleed_geometry();
    if (changed)
        Q_EMIT size_tier_changed();
}

int PlayerGameComponent::fit_health_font_size(QFont font, qreal width, qreal height)
{
    const QString widest = widest_health_text();
    int s = std::clamp(int(height * health_zone_ratio), min_health_font_size, max_health_font_size);
    while (s > min_health_font_size) {
        font.setPixelSize(s);
        if (QFontMetricsF(font).horizontalAdvance(widest) <= width * 0.6)
            break;
        s -= 4;
    }
    return s;
}

void PlayerGameComponent::fit_life_labels()
{
    if (!_life_zone || !_health_label)
        return;
    const qreal w = _life_zone->width();
    const qreal h = _life_zone->height();
    if (w <= 0 || h <= 0)
        return;

    QFont font = _health_label->property("font").value<QFont>();
    const int s = fit_health_font_size(font, w, h);
    font.setPixelSize(s);
    _health_font_size = s;
    _health_label->setProperty("font", font);
    _health_label->setProperty("outline_size", int(s * health_inner_halo_ratio));
    _health_label->setProperty("shadow_size", int(s * health_outer_halo_ratio));

    update_glow_geometry();

    const QFontMetricsF digits(font);
    const int c = std::max(int(s * 0.3), 28);
    if (_health_change_label) {
        QFont change_font = _health_change_label->property("font").value<QFont>();
        change_font.setPixelSize(c);
        _health_change_label->setProperty("font", change_font);
        const QFontMetricsF change(change_font);
        const qreal top = (h - digits.height()) * 0.5 + s * digits_top_ratio;
        const qreal gap = s * 0.08;
        const qreal bottom = top - gap + change.descent();
        _health_change_label->setHeight(change.height());
        _health_change_label->setY(bottom - change.height());
    }
    const int glyph = std::clamp(int(s * 0.4), 40, 96);
    set_font_size(_minus_glyph, glyph);
    set_font_size(_plus_glyph, glyph);
    Q_EMIT fitted();
}

void PlayerGameComponent::update_glow_geometry()
{
    if (!_seat_glow)
        return;
    const QSizeF local = get_local_size();
    const QSizeF card(local.width() + _bleed[0] + _bleed[2], local.height() + _bleed[1] + _bleed[3]);
    QPointF focus(local.width() * 0.5, local.height() * 0.5);
    if (_life_zone && main_container())
        focus = _life_zone->mapToItem(main_container(), QPointF(_life_zone->width() * 0.5, _life_zone->height() * 0.5));
    _seat_glow->set_geometry(card, focus + QPointF(_bleed[0], _bleed[1]));
}

void PlayerGameComponent::set_screen_bleed(qreal left, qreal top, qreal right, qreal bottom)
{
    const qreal screen[4] = {left, top, right, bottom};
    const QList<int> sides = bleed_sides(orientation());
    qreal upright[4];
    for (int i = 0; i < 4; ++i)
        upright[i] = screen[sides[i]];
    bool same = true;
    for (int i = 0; i < 4; ++i)
        same = same && PlayerComponent::approximately_equal(upright[i], _bleed[i]);
    if (same)
        return;
    std::copy(upright, upright + 4, _bleed);
    apply_bleed_geometry();
}

void PlayerGameComponent::apply_bleed_geometry()
{
    const QSizeF local = get_local_size();
    if (_seat_glow) {
        _seat_glow->setPosition(QPointF(-_bleed[0], -_bleed[1]));
        _seat_glow->setSize(QSizeF(local.width() + _bleed[0] + _bleed[2], local.height() + _bleed[1] + _bleed[3]));
    }
    if (_border_stripe) {
        _border_stripe->setPosition(QPointF(-_bleed[0], local.height() + _bleed[3] - _border_stripe_height));
        _border_stripe->setSize(QSizeF(local.width() + _bleed[0] + _bleed[2], _border_stripe_height));
    }
    update_glow_geometry();
}

QPointF PlayerGameComponent::canvas_to_upright(QPointF canvas_point) const
{
    QPointF p;
    if (_canvas_item) {
        p = mapFromItem(_canvas_item, canvas_point);
    } else {
        // The canvas is the scaled root of the screens at the scene origin: undo its scale.
        qreal scale = 1.0;
        for (const QQuickItem* a = parentItem(); a; a = a->parentItem())
            scale *= a->scale();
        p = mapFromScene(canvas_point * scale);
    }
    const QQuickItem* content = main_container();
    if (!content)
        return p;
    const QPointF pivot(content->width() * 0.5, content->height() * 0.5);
    const QPointF rel = p - (content->position() + pivot);
    const qreal angle = qDegreesToRadians(-content->rotation());
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    return QPointF(rel.x() * c - rel.y() * s, rel.x() * s + rel.y() * c) + pivot;
}

void PlayerGameComponent::set_hub_clearance(QPointF canvas_center, qreal radius)
{
    const QPointF p = canvas_to_upright(canvas_center);
    const qreal reach = radius + 4;
    const qreal width = get_local_size().width();
    const bool near_left = std::hypot(p.x(), p.y()) <= reach;
    const bool near_right = std::hypot(p.x() - width, p.y()) <= reach;
    const qreal left = near_left ? header_side_pad + hub_corner_clearance : header_side_pad;
    const qreal right = near_right ? hub_corner_clearance : 0;
    for (QQuickItem* pad : {_identity_left_pad, _header_left_pad}) {
        if (pad)
            pad->setWidth(left);
    }
    for (QQuickItem* pad : {_identity_right_pad, _header_right_pad}) {
        if (pad)
            pad->setWidth(right);
    }
}

void PlayerGameComponent::play_deal_in(double delay_seconds)
{
    QQuickItem* content = main_container();
    if (!content)
        return;
    if (_deal_in)
        _deal_in->stop();
    content->setTransformOrigin(QQuickItem::Center);
    content->setOpacity(0.0);
    content->setScale(deal_start_scale);

    auto* group = new QSequentialAnimationGroup(this);
    if (delay_seconds > 0) {
        // A held value rather than a pause: a pause alone switches Qt's animation clock to a
        // wall-clock timer, which would leave the frame-driven clock of the app's tests behind.
        auto* hold = new QPropertyAnimation(content, "opacity", group);
        hold->setStartValue(0.0);
        hold->setEndValue(0.0);
        hold->setDuration(int(std::lround(delay_seconds * 1000)));
    }
    auto* parallel = new QParallelAnimationGroup(group);
    auto* opacity = new QPropertyAnimation(content, "opacity", parallel);
    opacity->setStartValue(0.0);
    opacity->setEndValue(1.0);
    opacity->setDuration(int(deal_duration * 1000));
    opacity->setEasingCurve(QEasingCurve::OutCubic);
    auto* scale = new QPropertyAnimation(content, "scale", parallel);
    scale->setStartValue(deal_start_scale);
    scale->setEndValue(1.0);
    scale->setDuration(int(deal_duration * 1000));
    scale->setEasingCurve(QEasingCurve::OutCubic);
    _deal_in = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
