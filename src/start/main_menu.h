#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include "config.h"

class FrameTicker;
class MenuTile;
class TablePreview;

// The start screen's state (MainMenuView.qml): the player count, format, turn-order rule and
// game name chosen, the count label's pop and breathing glow, the order caption's fade, the text
// scale and the entrance. The layout hands over its tiles, preview and sections, and forwards
// presses; start creates the game and leads on.
class MainMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString game_name READ game_name NOTIFY game_name_changed)
    Q_PROPERTY(int players_count READ players_count NOTIFY choices_changed)
    Q_PROPERTY(Config::GameMode game_mode READ game_mode NOTIFY choices_changed)
    Q_PROPERTY(Config::PlayerOrder player_order READ player_order NOTIFY choices_changed)
    Q_PROPERTY(QString count_text READ count_text NOTIFY choices_changed)
    Q_PROPERTY(QString order_caption READ order_caption NOTIFY choices_changed)

    Q_PROPERTY(qreal count_label_scale READ count_label_scale NOTIFY pop_changed)
    Q_PROPERTY(qreal count_glow_scale READ count_glow_scale NOTIFY pop_changed)
    Q_PROPERTY(qreal glow_opacity READ glow_opacity NOTIFY glow_opacity_changed)
    Q_PROPERTY(qreal order_label_opacity READ order_label_opacity NOTIFY order_label_opacity_changed)
    Q_PROPERTY(qreal screen_height READ screen_height WRITE set_screen_height NOTIFY text_scale_changed)
    Q_PROPERTY(qreal text_scale READ text_scale NOTIFY text_scale_changed)
    Q_PROPERTY(bool history_enabled READ history_enabled CONSTANT)

    // Handed over by the layout.
    Q_PROPERTY(QList<MenuTile*> player_buttons READ player_buttons WRITE set_player_buttons)
    Q_PROPERTY(MenuTile* commander_checkbox MEMBER _commander_checkbox)
    Q_PROPERTY(MenuTile* standard_checkbox MEMBER _standard_checkbox)
    Q_PROPERTY(MenuTile* player_order_manual_checkbox MEMBER _manual_checkbox)
    Q_PROPERTY(MenuTile* player_order_keep_order_checkbox MEMBER _keep_checkbox)
    Q_PROPERTY(MenuTile* player_order_random_order_checkbox MEMBER _random_checkbox)
    Q_PROPERTY(TablePreview* table_preview MEMBER _table_preview)
    Q_PROPERTY(QQuickItem* header MEMBER _header)
    Q_PROPERTY(QQuickItem* footer MEMBER _footer)
    Q_PROPERTY(QQuickItem* game_settings MEMBER _game_settings)

public:
    static constexpr double _glow_breath_period = 3.2;
    static constexpr double _entrance_stagger = 0.05;
    static constexpr double _entrance_duration = 0.4;
    static constexpr double preview_entrance_delay = 0.25;
    static constexpr double count_pop_label = 1.35;
    static constexpr double count_pop_glow = 1.4;
    static constexpr int count_pop_label_ms = 450;
    static constexpr int count_pop_glow_ms = 700;
    static constexpr int order_fade_ms = 300;

    explicit MainMenu(QObject* parent = nullptr);
    ~MainMenu() override;

    // Once the layout has handed everything over: clears the current game, takes the previous
    // choices and plays the entrance.
    Q_INVOKABLE void setup();

    // What the layout forwards.
    Q_INVOKABLE void count_pressed(int count);
    Q_INVOKABLE void mode_pressed(Config::GameMode mode);
    Q_INVOKABLE void order_pressed(Config::PlayerOrder order);
    // Every edit of the title field, its submit and its focus loss.
    Q_INVOKABLE void title_edited(const QString& text);
    Q_INVOKABLE void start();
    Q_INVOKABLE void open_history();

    static QString rule_caption(Config::PlayerOrder order);

    QString game_name() const { return _game_name; }
    int players_count() const { return _players_count; }
    Config::GameMode game_mode() const { return _game_mode; }
    Config::PlayerOrder player_order() const { return _player_order; }
    QString count_text() const { return QString::number(_players_count); }
    QString order_caption() const { return rule_caption(_player_order); }
    qreal count_label_scale() const { return _count_label_scale; }
    qreal count_glow_scale() const { return _count_glow_scale; }
    qreal glow_opacity() const;
    qreal order_label_opacity() const { return _order_label_opacity; }
    qreal screen_height() const { return _screen_height; }
    void set_screen_height(qreal height);
    qreal text_scale() const { return _text_scale; }
    bool history_enabled() const;
    QList<MenuTile*> player_buttons() const { return _player_buttons; }
    void set_player_buttons(const QList<MenuTile*>& tiles);
    double time() const { return _time; }
    bool entrance_running() const;

Q_SIGNALS:
    void game_name_changed();
    void choices_changed();
    void pop_changed();
    void glow_opacity_changed();
    void order_label_opacity_changed();
    void text_scale_changed();

private:
    void _take_previous_choices();
    void _select_in_group(MenuTile* chosen, const QList<MenuTile*>& group);
    MenuTile* _find_mode_tile(Config::GameMode mode) const;
    MenuTile* _find_order_tile(Config::PlayerOrder order) const;
    QList<MenuTile*> _mode_tiles() const;
    QList<MenuTile*> _order_tiles() const;
    void _play_entrance();
    void _play_count_pop();
    void _tick(double dt);

    QString _game_name;
    int _players_count = Config::default_players_count;
    Config::GameMode _game_mode = Config::default_game_mode;
    Config::PlayerOrder _player_order = Config::default_player_order;
    bool _touched = false;
    bool _set_up = false;

    double _time = 0.0;
    qreal _count_label_scale = 1.0;
    qreal _count_glow_scale = 1.0;
    qreal _order_label_opacity = 1.0;
    qreal _screen_height = 0.0;
    qreal _text_scale = 1.0;

    QList<MenuTile*> _player_buttons;
    // The layout's own elements; they live as long as the screen, as this object does.
    MenuTile* _commander_checkbox = nullptr;
    MenuTile* _standard_checkbox = nullptr;
    MenuTile* _manual_checkbox = nullptr;
    MenuTile* _keep_checkbox = nullptr;
    MenuTile* _random_checkbox = nullptr;
    TablePreview* _table_preview = nullptr;
    QQuickItem* _header = nullptr;
    QQuickItem* _footer = nullptr;
    QQuickItem* _game_settings = nullptr;

    QPointer<QVariantAnimation> _pop_animation;
    QPointer<QVariantAnimation> _order_fade;
    QPointer<QVariantAnimation> _entrance;
    FrameTicker* _ticker = nullptr;
};
