#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include "config.h"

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
    // The name the title field starts with: the one typed before stepping back from setup.
    Q_PROPERTY(QString typed_title READ typed_title NOTIFY typed_title_changed)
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
    // The entrance: seconds since it began (long over before it plays), and its timing. The
    // view fades its header, each visible section in turn and the footer in by these; it says
    // how many take a turn.
    Q_PROPERTY(qreal entrance_time READ entrance_time NOTIFY entrance_time_changed)
    Q_PROPERTY(qreal entrance_stagger READ entrance_stagger CONSTANT)
    Q_PROPERTY(qreal entrance_duration READ entrance_duration CONSTANT)
    Q_PROPERTY(int entrance_slots MEMBER _entrance_slots)

    // Handed over by the layout.
    Q_PROPERTY(QList<MenuTile*> player_buttons READ player_buttons WRITE set_player_buttons)
    Q_PROPERTY(MenuTile* commander_checkbox READ commander_checkbox WRITE set_commander_checkbox)
    Q_PROPERTY(MenuTile* standard_checkbox READ standard_checkbox WRITE set_standard_checkbox)
    Q_PROPERTY(MenuTile* player_order_manual_checkbox READ player_order_manual_checkbox WRITE set_player_order_manual_checkbox)
    Q_PROPERTY(MenuTile* player_order_keep_order_checkbox READ player_order_keep_order_checkbox WRITE set_player_order_keep_order_checkbox)
    Q_PROPERTY(MenuTile* player_order_random_order_checkbox READ player_order_random_order_checkbox WRITE set_player_order_random_order_checkbox)
    Q_PROPERTY(TablePreview* table_preview READ table_preview WRITE set_table_preview)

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
    QString typed_title() const { return _typed_title; }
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
    QList<MenuTile*> player_buttons() const;
    void set_player_buttons(const QList<MenuTile*>& tiles);
    MenuTile* commander_checkbox() const { return _commander_checkbox; }
    void set_commander_checkbox(MenuTile* value) { _commander_checkbox = value; }
    MenuTile* standard_checkbox() const { return _standard_checkbox; }
    void set_standard_checkbox(MenuTile* value) { _standard_checkbox = value; }
    MenuTile* player_order_manual_checkbox() const { return _manual_checkbox; }
    void set_player_order_manual_checkbox(MenuTile* value) { _manual_checkbox = value; }
    MenuTile* player_order_keep_order_checkbox() const { return _keep_checkbox; }
    void set_player_order_keep_order_checkbox(MenuTile* value) { _keep_checkbox = value; }
    MenuTile* player_order_random_order_checkbox() const { return _random_checkbox; }
    void set_player_order_random_order_checkbox(MenuTile* value) { _random_checkbox = value; }
    TablePreview* table_preview() const { return _table_preview; }
    void set_table_preview(TablePreview* value) { _table_preview = value; }
    qreal entrance_time() const { return _entrance_time; }
    static qreal entrance_stagger() { return _entrance_stagger; }
    static qreal entrance_duration() { return _entrance_duration; }
    // Seconds the count glow has breathed (on the shared breath clock).
    double time() const;
    bool entrance_running() const;

Q_SIGNALS:
    void game_name_changed();
    void typed_title_changed();
    void choices_changed();
    void pop_changed();
    void glow_opacity_changed();
    void order_label_opacity_changed();
    void text_scale_changed();
    void entrance_time_changed();

private:
    void _take_previous_choices(bool keep_own = false);
    void _select_in_group(MenuTile* chosen, const QList<MenuTile*>& group);
    MenuTile* _find_mode_tile(Config::GameMode mode) const;
    MenuTile* _find_order_tile(Config::PlayerOrder order) const;
    QList<MenuTile*> _mode_tiles() const;
    QList<MenuTile*> _order_tiles() const;
    void _play_entrance();
    void _play_count_pop();

    QString _game_name;
    QString _typed_title;
    int _players_count = Config::default_players_count;
    Config::GameMode _game_mode = Config::default_game_mode;
    Config::PlayerOrder _player_order = Config::default_player_order;
    bool _touched = false;
    bool _set_up = false;

    double _breath_start = 0.0;
    qreal _count_label_scale = 1.0;
    qreal _count_glow_scale = 1.0;
    qreal _order_label_opacity = 1.0;
    qreal _screen_height = 0.0;
    qreal _text_scale = 1.0;

    // The layout's own elements; guarded, as the screen's items may go before this object.
    QList<QPointer<MenuTile>> _player_buttons;
    QPointer<MenuTile> _commander_checkbox;
    QPointer<MenuTile> _standard_checkbox;
    QPointer<MenuTile> _manual_checkbox;
    QPointer<MenuTile> _keep_checkbox;
    QPointer<MenuTile> _random_checkbox;
    QPointer<TablePreview> _table_preview;
    qreal _entrance_time = 1.0e9;
    int _entrance_slots = 1;

    QPointer<QVariantAnimation> _pop_animation;
    QPointer<QVariantAnimation> _order_fade;
    QPointer<QVariantAnimation> _entrance;
};
