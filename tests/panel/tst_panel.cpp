#include <QSignalSpy>
#include <QTest>
#include <QFontMetricsF>
#include <QTextDocument>

#include "life_history.h"
#include "panel_fixture.h"
#include "seat_glow.h"

using Orientation = Config::PlayerComponentOrientation;
using LifeState = PlayerGameComponent::LifeState;
using SizeTier = PlayerGameComponent::SizeTier;

namespace {

QString plain(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

void tap(PressZone* zone, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        zone->press_at(middle(zone));
        zone->release_at(middle(zone));
    }
}

SeatGlow* glow_of(PlayerGameComponent* panel)
{
    return panel->property("seat_glow").value<SeatGlow*>();
}

} // namespace

class TestPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void init() { TestSupport::fail_on_unexpected_warnings(); }

    // ------------------------------------------------------------ frame

    void frame_turns_content_to_face_the_player()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 300}, Orientation::HorizontalLeft);
        QQuickItem* content = panel->main_container();
        QCOMPARE(content->size(), QSizeF(300, 400));
        QCOMPARE(content->position(), QPointF(50, -50));
        QCOMPARE(content->rotation(), 90.0);
        QCOMPARE(panel->get_local_size(), QSizeF(300, 400));

        QSignalSpy spy(panel, &PlayerComponent::local_size_changed);
        panel->apply_orientation(Orientation::HorizontalRight);
        QCOMPARE(content->rotation(), -90.0);
        QCOMPARE(spy.count(), 0);
        panel->setSize(QSizeF(400.0000001, 300));
        QCOMPARE(spy.count(), 0);
        panel->setSize(QSizeF(400, 300));
        panel->apply_orientation(Orientation::Vertical);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toSizeF(), QSizeF(400, 300));
        panel->apply_orientation(Orientation::VerticalInverted);
        QCOMPARE(content->rotation(), 180.0);
    }

    void orientation_before_setup_is_used_at_setup()
    {
        PanelFixture f;
        QQmlComponent component(&f.engine, QUrl(QStringLiteral("qrc:/Tableside/PlayerGameView.qml")));
        component.setInitialProperties(nullptr, {});
        QObject* object = component.beginCreate(f.engine.rootContext());
        auto* panel = qobject_cast<PlayerGameComponent*>(object);
        QVERIFY(panel);
        panel->setSize(QSizeF(400, 300));
        panel->apply_orientation(Orientation::HorizontalRight);
        QCOMPARE(panel->orientation(), Orientation::HorizontalRight);
        component.completeCreate();
        QCOMPARE(panel->main_container()->rotation(), -90.0);
        QCOMPARE(panel->get_local_size(), QSizeF(300, 400));
        // Records arriving after the layout is complete still set the panel up.
        QVERIFY(!panel->is_game_set_up());
        panel->set_game(f.game);
        panel->set_player(f.game->players()[0]);
        QVERIFY(panel->is_game_set_up());
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("40"));
        delete panel;
    }

    void unknown_orientation_prints_error_and_does_not_turn()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 300});
        TestSupport::expect_error_line(QStringLiteral("Unhandled PlayerComponentOrientation: 7."));
        panel->apply_orientation(Orientation(7));
        QCOMPARE(panel->main_container()->rotation(), 0.0);
    }

    // ------------------------------------------------------------ life counter

    void burst_of_taps_makes_one_entry()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        QSignalSpy committed(panel, &PlayerGameComponent::change_committed);
        f.game->set_game_duration(727);
        tap(zone_of(panel, "minus_zone"), 3);
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("37"));
        QCOMPARE(text_of(panel, "panel_life"), QStringLiteral("37"));
        QCOMPARE(text_of(panel, "health_change_label"), QStringLiteral("-3"));
        QVERIFY(child(panel, "health_change_label")->isVisible());
        QCOMPARE(f.player(0).health(), 40);
        QVERIFY(panel->damage_timer().isActive());

        panel->_on_damage_timer_timeout();
        QCOMPARE(f.player(0).life_history().size(), 1);
        const LifeChangeEntry entry = f.player(0).life_history().first();
        QCOMPARE(entry.life_change, -3);
        QCOMPARE(entry.commander_id, -1);
        QCOMPARE(entry.timestamp, 727);
        QCOMPARE(f.player(0).health(), 37);
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("37"));
        QCOMPARE(committed.count(), 1);
        // The change label fades out after the commit.
        f.driver.advance_seconds(0.6);
        QVERIFY(!child(panel, "health_change_label")->isVisible());
    }

    void plus_then_minus_makes_no_entry()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        tap(zone_of(panel, "plus_zone"));
        tap(zone_of(panel, "minus_zone"));
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("40"));
        QCOMPARE(text_of(panel, "health_change_label"), QStringLiteral("+1"));
        QVERIFY(child(panel, "health_change_label")->isVisible());
        QCOMPARE(child(panel, "health_change_label")->opacity(), 1.0);
        panel->_on_damage_timer_timeout();
        QVERIFY(f.player(0).life_history().isEmpty());
        f.driver.advance_seconds(0.25);
        const qreal halfway = child(panel, "health_change_label")->opacity();
        QVERIFY(halfway > 0.0 && halfway < 1.0);
        f.driver.advance_seconds(0.3);
        QVERIFY(!child(panel, "health_change_label")->isVisible());
    }

    void holding_a_zone_repeats()
    {
        // release_inside: the release over the zone is a click and adds one step.
        struct Case { const char* zones; bool release_inside; int expected; };
        const QList<Case> cases = {
            {"plus", true, 7}, {"plus", false, 6}, {"minus", true, -7}, {"both", false, 6},
        };
        for (const Case& c : cases) {
            PanelFixture f;
            PlayerGameComponent* panel = f.make_panel(0);
            PressZone* plus = zone_of(panel, "plus_zone");
            PressZone* minus = zone_of(panel, "minus_zone");
            const QString zones = QString::fromLatin1(c.zones);
            QList<PressZone*> held;
            if (zones != QLatin1String("minus"))
                held.append(plus);
            if (zones != QLatin1String("plus"))
                held.append(minus);
            for (PressZone* zone : held)
                zone->press_at(middle(zone));
            // The frame ticker delivers its first frame a frame or two after it starts (Qt
            // starts animations on a queued call): count frames from the first one it delivers.
            int latency = 0;
            while (panel->current_long_press_time() == 0.0 && latency < 5) {
                f.driver.advance_frames(1);
                ++latency;
            }
            QList<int> step_frames;
            int last = 0;
            for (int frame = 2; frame <= 60; ++frame) {
                f.driver.advance_frames(1);
                if (panel->life_buffer() != last) {
                    step_frames.append(frame);
                    last = panel->life_buffer();
                }
            }
            QCOMPARE(step_frames, QList<int>({25, 32, 39, 46, 53, 60}));
            for (PressZone* zone : held)
                zone->release_at(c.release_inside ? middle(zone) : QPointF(-5, -5));
            QCOMPARE(panel->life_buffer(), c.expected);
        }
    }

    void short_press_gives_one_step_and_marks_follow_the_hold()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        PressZone* minus = zone_of(panel, "minus_zone");
        minus->press_at(middle(minus));
        QCOMPARE(child(panel, "minus_glyph")->opacity(), PlayerGameComponent::glyph_pressed_alpha);
        QCOMPARE(child(panel, "plus_glyph")->opacity(), PlayerGameComponent::glyph_idle_alpha);
        f.driver.advance_seconds(0.25);
        minus->release_at(middle(minus));
        QCOMPARE(child(panel, "minus_glyph")->opacity(), PlayerGameComponent::glyph_idle_alpha);
        QCOMPARE(panel->life_buffer(), -1);
    }

    void life_states_and_their_flashes()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        SeatGlow* glow = glow_of(panel);
        auto commit_to = [&](int life) {
            f.player(0).change_life(life - f.player(0).health(), -1, 0);
        };
        commit_to(11);
        QCOMPARE(panel->life_state(), LifeState::Healthy);
        f.driver.advance_seconds(1);

        tap(zone_of(panel, "minus_zone")); // 10: a quarter of 40
        QCOMPARE(panel->life_state(), LifeState::Low);
        QVERIFY(glow->is_animating(QStringLiteral("flash")));
        QCOMPARE(glow->parameter(QStringLiteral("flash_color")).value<QColor>(), QColor(0xff, 0x2a, 0x3c));
        f.driver.advance_seconds(1);
        QCOMPARE(glow->parameter(QStringLiteral("state_mix")).toReal(), 0.75);

        tap(zone_of(panel, "plus_zone")); // 11
        QCOMPARE(panel->life_state(), LifeState::Healthy);
        QVERIFY(!glow->is_animating(QStringLiteral("flash")));
        panel->_on_damage_timer_timeout();
        f.driver.advance_seconds(1);

        commit_to(1);
        f.driver.advance_seconds(1);
        tap(zone_of(panel, "minus_zone")); // 0
        QCOMPARE(panel->life_state(), LifeState::Eliminated);
        QVERIFY(glow->is_animating(QStringLiteral("flash")));
        for (const char* role : {"health_label", "player_name", "border_stripe"})
            QCOMPARE(child(panel, role)->opacity(), PlayerGameComponent::eliminated_alpha);
        f.driver.advance_seconds(1);
        QCOMPARE(glow->parameter(QStringLiteral("intensity")).toReal(), 0.35);
        QCOMPARE(glow->parameter(QStringLiteral("state_color")).value<QColor>(), QColor(0x5b, 0x60, 0x68));
    }

    void pending_change_sets_state_before_the_commit()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        for (int i = 0; i < 30; ++i)
            panel->_on_minus_clicked(QPointF(10, 10));
        QCOMPARE(panel->life_state(), LifeState::Low);
        f.driver.advance_seconds(1);
        QSignalSpy state(panel, &PlayerGameComponent::life_state_changed);
        panel->_on_damage_timer_timeout();
        QCOMPARE(state.count(), 0);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
    }

    void standard_low_threshold_is_five()
    {
        PanelFixture f(Config::GameMode::Standard, 2);
        PlayerGameComponent* panel = f.make_panel(0);
        f.player(0).change_life(-14, -1, 0);
        QCOMPARE(panel->life_state(), LifeState::Healthy);
        f.player(0).change_life(-1, -1, 0);
        QCOMPARE(panel->life_state(), LifeState::Low);
        QCOMPARE(panel->commander_count(), 0);
        QVERIFY(!child(panel, "counter_strip")->isVisible());
        QVERIFY(!child(panel, "commander_chip")->isVisible());
    }

    void panel_opened_on_eliminated_player_does_not_flash()
    {
        PanelFixture f;
        f.player(0).change_life(-40, -1, 12);
        PlayerGameComponent* panel = f.make_panel(0);
        QCOMPARE(panel->life_state(), LifeState::Eliminated);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
        QCOMPARE(child(panel, "health_label")->opacity(), PlayerGameComponent::eliminated_alpha);
    }

    void commit_pending_changes_commits_everything_with_the_running_time()
    {
        PanelFixture f(Config::GameMode::Commander, 2);
        PlayerGameComponent* panel = f.make_panel(0);
        QSignalSpy committed(panel, &PlayerGameComponent::change_committed);
        tap(zone_of(panel, "plus_zone"), 2);
        CommanderComponent* row = panel->commander_components().first();
        row->_on_plus_clicked();
        row->_on_plus_clicked();
        row->_on_plus_clicked();
        f.game->set_game_duration(99);
        panel->commit_pending_changes();
        QCOMPARE(f.player(0).life_history().size(), 2);
        QCOMPARE(f.player(0).life_history()[0].life_change, 2);
        QCOMPARE(f.player(0).life_history()[1].life_change, -3);
        QCOMPARE(f.player(0).life_history()[1].timestamp, 99);
        QCOMPARE(f.player(0).health(), 39);
        QCOMPARE(f.player(0).damage_from(row->commander_id()), 3);
        QVERIFY(!panel->damage_timer().isActive());
        QVERIFY(!row->grace_timer().isActive());
        QCOMPARE(committed.count(), 2);
        // Nothing pending: nothing more is written.
        panel->commit_pending_changes();
        QCOMPARE(f.player(0).life_history().size(), 2);
    }

    void names_are_shown_as_typed()
    {
        PanelFixture f;
        f.player(0).set_player_name(QStringLiteral("<b>Al</b> & {amount}"));
        PlayerGameComponent* panel = f.make_panel(0);
        QQuickItem* name = child(panel, "player_name");
        QCOMPARE(name->property("text").toString(), QStringLiteral("<b>Al</b> & {amount}"));
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // ------------------------------------------------------------ commander damage

    void rows_follow_game_order_with_own_commander_last()
    {
        PanelFixture f(Config::GameMode::Commander, 4, {1, 2, 1, 1});
        PlayerGameComponent* panel = f.make_panel(2);
        const QList<CommanderComponent*> rows = panel->commander_components();
        QList<int> expected;
        for (int owner : {0, 1, 3, 2})
            expected += f.player(owner).commander_ids();
        QList<int> ids;
        for (CommanderComponent* row : rows)
            ids.append(row->commander_id());
        QCOMPARE(ids, expected);
        QCOMPARE(text_of(rows[0], "opponent_name"), QStringLiteral("Ann"));
        QCOMPARE(text_of(rows[1], "opponent_name"), QStringLiteral("Ben · 1"));
        QCOMPARE(text_of(rows[2], "opponent_name"), QStringLiteral("Ben · 2"));
        QCOMPARE(text_of(rows[2], "stacked_name"), QStringLiteral("Ben · 2"));
        QCOMPARE(rows[4]->get_opponent_color(), Config::get_player_color(Config::PlayerColor::Purple));
        QCOMPARE(panel->counter_labels().size(), 5);
    }

    void damage_never_goes_below_zero()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        PressZone* minus = zone_of(row, "minus_button");
        tap(minus);
        minus->press_at(middle(minus));
        f.driver.advance_seconds(1);
        minus->release_at(middle(minus));
        QCOMPARE(row->get_shown_damage(), 0);
        QVERIFY(!row->grace_timer().isActive());
        QCOMPARE(panel->pending_total(), 0);
        QVERIFY(!child(panel, "health_change_label")->isVisible());
    }

    void lethal_commander_damage_eliminates_before_the_commit()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        for (int i = 0; i < 20; ++i)
            tap(zone_of(row, "plus_button"));
        QCOMPARE(panel->life_state(), LifeState::Healthy);
        QCOMPARE(child(row, "value_label")->property("color").value<QColor>(), QColor(Qt::white));
        tap(zone_of(row, "plus_button"));
        QCOMPARE(row->get_shown_damage(), 21);
        QCOMPARE(child(row, "value_label")->property("color").value<QColor>(), QColor(0xff, 0x3b, 0x54));
        QCOMPARE(panel->life_state(), LifeState::Eliminated);
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("19"));
        QCOMPARE(text_of(panel, "health_change_label"), QStringLiteral("-21"));

        f.driver.advance_seconds(1);
        QSignalSpy state(panel, &PlayerGameComponent::life_state_changed);
        row->_on_damage_grace_period_timeout();
        // The commit passes through no other state on the way (no second flash).
        QCOMPARE(state.count(), 0);
        QVERIFY(!glow_of(panel)->is_animating(QStringLiteral("flash")));
        QCOMPARE(f.player(0).life_history().size(), 1);
        QCOMPARE(f.player(0).life_history()[0].life_change, -21);
        QCOMPARE(f.player(0).life_history()[0].commander_id, row->commander_id());
        QCOMPARE(f.player(0).health(), 19);
        QCOMPARE(f.player(0).damage_from(row->commander_id()), 21);
        QCOMPARE(text_of(panel, "health_label"), QStringLiteral("19"));
        QCOMPARE(text_of(row, "value_label"), QStringLiteral("21"));
    }

    void commander_hold_gives_no_extra_step()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        CommanderComponent* row = panel->commander_components().first();
        PressZone* plus = zone_of(row, "plus_button");
        plus->press_at(middle(plus));
        // Count from the first frame the ticker delivers (see holding_a_zone_repeats).
        for (int i = 0; i < 5 && row->hold_time() == 0.0; ++i)
            f.driver.advance_frames(1);
        f.driver.advance_frames(60 - 1);
        plus->release_at(middle(plus));
        QCOMPARE(row->get_shown_damage(), 6);
        QCOMPARE(panel->pending_total(), -6);
        tap(plus);
        QCOMPARE(row->get_shown_damage(), 7);
    }

    void summary_and_chip_show_the_highest_damage()
    {
        PanelFixture f(Config::GameMode::Commander, 3);
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        const QList<CommanderComponent*> rows = panel->commander_components();
        for (int i = 0; i < 5; ++i) {
            rows[0]->_on_plus_clicked();
            rows[1]->_on_plus_clicked();
        }
        const QList<QQuickItem*> labels = panel->counter_labels();
        QCOMPARE(labels[0]->property("text").toString(), QStringLiteral("5"));
        QVERIFY(labels[0]->isVisible() && labels[1]->isVisible() && !labels[2]->isVisible());
        QCOMPARE(labels[1]->property("color").value<QColor>(), rows[1]->get_opponent_color());
        QCOMPARE(labels[0]->property("font").value<QFont>().pixelSize(), 34);

        panel->setSize(QSizeF(500, 300));
        QCOMPARE(panel->size_tier(), SizeTier::Compact);
        QQuickItem* chip = child(panel, "chip_value");
        QCOMPARE(chip->property("text").toString(), QStringLiteral("5"));
        QVERIFY(chip->isVisible());
        QCOMPARE(chip->property("color").value<QColor>(), rows[0]->get_opponent_color());
        rows[1]->_on_plus_clicked();
        QCOMPARE(chip->property("color").value<QColor>(), rows[1]->get_opponent_color());
        for (int i = 0; i < 6; ++i)
            rows[1]->_on_minus_clicked();
        for (int i = 0; i < 5; ++i)
            rows[0]->_on_minus_clicked();
        QVERIFY(!chip->isVisible());
    }

    void rows_stack_on_narrow_panels()
    {
        PanelFixture f;
        PlayerGameComponent* narrow = f.make_panel(0, {399, 600});
        PlayerGameComponent* wide = f.make_panel(1, {400, 600});
        narrow->_on_commander_panel_opened();
        QVERIFY(narrow->commander_components().first()->stacked());
        QVERIFY(child(narrow->commander_components().first(), "stacked_name_margin")->isVisible());
        QCOMPARE(child(narrow->commander_components().first(), "opponent_name")->opacity(), 0.0);
        QVERIFY(!wide->commander_components().first()->stacked());
        // A sideways seat's upright width is the seat's height.
        narrow->apply_orientation(Orientation::HorizontalLeft);
        QVERIFY(!narrow->commander_components().first()->stacked());
    }

    void commander_panel_opens_in_place_of_the_game_section()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        QCOMPARE(text_of(panel, "panel_title"), qtTrId("commander_damage.title"));
        panel->_on_commander_panel_opened();
        QVERIFY(child(panel, "commander_damage_panel")->isVisible());
        QVERIFY(!child(panel, "game_container")->isVisible());
        QCOMPARE(child(panel, "commander_damage_panel")->opacity(), 0.0);
        f.driver.advance_seconds(0.2);
        QCOMPARE(child(panel, "commander_damage_panel")->opacity(), 1.0);
        panel->_on_commander_panel_closed();
        QVERIFY(child(panel, "game_container")->isVisible());
        QVERIFY(!child(panel, "commander_damage_panel")->isVisible());
    }

    void row_without_owner_keeps_layout_names()
    {
        PanelFixture f;
        QQmlComponent component(&f.engine, QUrl(QStringLiteral("qrc:/Tableside/CommanderRow.qml")));
        auto* row = qobject_cast<CommanderComponent*>(component.beginCreate(f.engine.rootContext()));
        QVERIFY(row);
        row->set_player(f.game->players()[0]);
        row->set_commander_id(77);
        TestSupport::expect_error_line(QStringLiteral("Unknown player for commander id: 77."));
        component.completeCreate();
        QCOMPARE(row->get_opponent_color(), QColor(Qt::white));
        QCOMPARE(text_of(row, "opponent_name"), QStringLiteral("?"));
        delete row;
    }

    // ------------------------------------------------------------ life history

    void history_lines_for_every_kind_of_entry()
    {
        PanelFixture f(Config::GameMode::Commander, 3, {1, 1, 2});
        PlayerData& me = f.player(0);
        const int ben = f.player(1).commander_ids().first();
        const int cat_first = f.player(2).commander_ids()[0];
        const int cat_second = f.player(2).commander_ids()[1];
        const int mine = me.commander_ids().first();
        struct Case { int change; int commander; QString comment; int time; QString expected; };
        const QList<Case> cases = {
            {5, -1, {}, 65, "[00.01.05] Ann gained 5 life"},
            {-3, -1, {}, 3605, "[01.00.05] Ann lost 3 life"},
            {0, -1, {}, 0, "[00.00.00] Ann lost 0 life"},
            {-4, ben, {}, 727, "[00.12.07] Ann took 4 from Ben's commander"},
            {-2, cat_first, {}, 10, "[00.00.10] Ann took 2 from Cat's first commander"},
            {-6, cat_second, {}, 10, "[00.00.10] Ann took 6 from Cat's second commander"},
            {1, ben, {}, 10, "[00.00.10] Ann took 1 from Ben's commander"},
            {-2, mine, {}, 10, "[00.00.10] Ann took 2 from Ann's commander"},
            {-7, -1, "mulligan", 90000, "[01.00.00] Ann mulligan"},
        };
        for (const Case& c : cases) {
            LifeChangeEntry entry;
            entry.life_change = c.change;
            entry.commander_id = c.commander;
            entry.comment = c.comment;
            entry.timestamp = c.time;
            const QString line = LifeHistory::make_line(me, entry);
            QCOMPARE(plain(line), c.expected + QLatin1Char('\n'));
            QVERIFY(line.endsWith(QStringLiteral("<br>")));
        }
        // The time is bold gray; the names are in their players' colours.
        LifeChangeEntry entry;
        entry.life_change = -4;
        entry.commander_id = ben;
        const QString line = LifeHistory::make_line(me, entry);
        QVERIFY(line.startsWith(QStringLiteral("<b><font color=\"#8c8d8e\">[00.00.00] </font></b>")));
        QVERIFY(line.contains(QStringLiteral("<font color=\"#32ffee\">Ann</font>")));
        QVERIFY(line.contains(QStringLiteral("<font color=\"#fa8e2d\">Ben</font>")));
    }

    void history_escapes_what_users_typed()
    {
        PanelFixture f;
        f.player(0).set_player_name(QStringLiteral("<i>Zed</i> {amount}"));
        LifeChangeEntry entry;
        entry.life_change = -2;
        QCOMPARE(plain(LifeHistory::make_line(f.player(0), entry)), QStringLiteral("[00.00.00] <i>Zed</i> {amount} lost 2 life\n"));
        entry.comment = QStringLiteral("<b>bold</b>");
        QCOMPARE(plain(LifeHistory::make_line(f.player(0), entry)), QStringLiteral("[00.00.00] <i>Zed</i> {amount} <b>bold</b>\n"));
    }

    void history_follows_its_player()
    {
        PanelFixture f;
        f.player(0).change_life(-1, -1, 65);
        f.player(0).change_life(-2, -1, 3605);
        LifeHistory history;
        history.set_player(f.game->players()[0]);
        QCOMPARE(history.line_count(), 2);
        QCOMPARE(plain(history.text()), QStringLiteral("[00.01.05] Ann lost 1 life\n[01.00.05] Ann lost 2 life\n"));
        f.player(0).change_life(+4, -1, 3700);
        QCOMPARE(history.line_count(), 3);
        history.set_player(f.game->players()[1]);
        QCOMPARE(history.line_count(), 0);
        f.player(0).change_life(+1, -1, 3800);
        QCOMPARE(history.line_count(), 0);
        history.set_player(nullptr);
        QVERIFY(history.text().isEmpty());
    }

    void history_entry_of_unowned_commander_does_not_stop()
    {
        PanelFixture f;
        LifeChangeEntry entry;
        entry.life_change = -3;
        entry.commander_id = 500;
        TestSupport::expect_error_line(QStringLiteral("Unknown player for commander id: 500."));
        QCOMPARE(plain(LifeHistory::make_line(f.player(0), entry)), QStringLiteral("[00.00.00] Ann lost 3 life\n"));
    }

    // ------------------------------------------------------------ layout and fitting

    void tier_borders()
    {
        struct Case { qreal height; SizeTier tier; int bar; int name; };
        const QList<Case> cases = {
            {380, SizeTier::Regular, 64, 30}, {379.9, SizeTier::Compact, 52, 24},
            {260, SizeTier::Compact, 52, 24}, {259.9, SizeTier::Minimal, 44, 24},
        };
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        for (const Case& c : cases) {
            panel->setSize(QSizeF(500, c.height));
            QCOMPARE(panel->size_tier(), c.tier);
            QCOMPARE(child(panel, "identity_bar")->height(), qreal(c.bar));
            QCOMPARE(child(panel, "player_name")->property("font").value<QFont>().pixelSize(), c.name);
        }
    }

    void sections_by_tier_and_history()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {500, 600});
        QVERIFY(child(panel, "counter_strip")->isVisible());
        QVERIFY(!child(panel, "commander_chip")->isVisible());
        panel->_on_history_toggled(true);
        QVERIFY(!child(panel, "counter_strip")->isVisible());
        QVERIFY(child(panel, "life_history_container")->isVisible());
        QVERIFY(!child(panel, "life_zone")->isVisible());
        panel->_on_history_toggled(false);

        panel->setSize(QSizeF(500, 300));
        QVERIFY(!child(panel, "counter_strip")->isVisible());
        QVERIFY(child(panel, "commander_chip")->isVisible());
        panel->_on_history_toggled(true);
        QVERIFY(child(panel, "commander_chip")->isVisible());
        QVERIFY(child(panel, "life_history_container")->isVisible());
    }

    void fitting_the_digits()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        const QFont font = child(panel, "health_label")->property("font").value<QFont>();
        auto width_at = [&](int size) {
            QFont sized = font;
            sized.setPixelSize(size);
            return QFontMetricsF(sized).horizontalAdvance(QStringLiteral("-188"));
        };
        const int s = PlayerGameComponent::fit_health_font_size(font, 300, 600);
        QVERIFY(s < 260);
        QCOMPARE((260 - s) % 4, 0);
        QVERIFY(width_at(s) <= 180 || s <= 48);
        QVERIFY(width_at(s + 4) > 180);
        QCOMPARE(PlayerGameComponent::fit_health_font_size(font, 1000, 50), 48);
        QCOMPARE(PlayerGameComponent::fit_health_font_size(font, 10, 50), 48);
        QVERIFY(PlayerGameComponent::fit_health_font_size(font, 10, 400) <= 48);
        QCOMPARE(PlayerGameComponent::fit_health_font_size(font, 5000, 2000), 260);

        // The panel applies the fit to its labels.
        QQuickItem* zone = child(panel, "life_zone");
        const int fitted = PlayerGameComponent::fit_health_font_size(font, zone->width(), zone->height());
        QCOMPARE(panel->health_font_size(), fitted);
        QCOMPARE(child(panel, "health_label")->property("outline_size").toInt(), int(fitted * 0.05));
        QCOMPARE(child(panel, "health_label")->property("shadow_size").toInt(), int(fitted * 0.11));
        QCOMPARE(child(panel, "health_change_label")->property("font").value<QFont>().pixelSize(),
                 std::max(int(fitted * 0.3), 28));
        QCOMPARE(child(panel, "plus_glyph")->property("font").value<QFont>().pixelSize(),
                 std::clamp(int(fitted * 0.4), 40, 96));
        // The change label sits above the digits.
        QQuickItem* change = child(panel, "health_change_label");
        QQuickItem* health = child(panel, "health_label");
        QVERIFY(change->y() + change->height() < health->y() + health->height() * 0.5);
    }

    void bleed_follows_the_orientation()
    {
        struct Case { Orientation orientation; QList<qreal> upright; };
        // Screen bleed is left 1, top 2, right 3, bottom 4.
        const QList<Case> cases = {
            {Orientation::Vertical, {1, 2, 3, 4}},
            {Orientation::VerticalInverted, {3, 4, 1, 2}},
            {Orientation::HorizontalLeft, {2, 3, 4, 1}},
            {Orientation::HorizontalRight, {4, 1, 2, 3}},
        };
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {400, 600});
        for (const Case& c : cases) {
            panel->apply_orientation(c.orientation);
            panel->set_screen_bleed(1, 2, 3, 4);
            QCOMPARE(panel->screen_bleed(), c.upright);
            panel->set_screen_bleed(0, 0, 0, 0);
        }
    }

    void bleed_grows_glow_and_moves_stripe()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0, {300, 500}, Orientation::HorizontalLeft);
        panel->set_screen_bleed(30, 0, 0, 0);
        const QSizeF local = panel->get_local_size();
        QCOMPARE(local, QSizeF(500, 300));
        QQuickItem* stripe = child(panel, "border_stripe");
        QCOMPARE(stripe->y(), 300.0 + 30 - 6);
        QCOMPARE(stripe->height(), 6.0);
        QCOMPARE(stripe->width(), 500.0);
        SeatGlow* glow = glow_of(panel);
        QCOMPARE(glow->position(), QPointF(0, 0));
        QCOMPARE(glow->size(), QSizeF(500, 330));
        QCOMPARE(glow->parameter(QStringLiteral("card_size")).toSizeF(), QSizeF(500, 330));
        QQuickItem* zone = child(panel, "life_zone");
        const QPointF centre = zone->mapToItem(panel->main_container(), middle(zone));
        QCOMPARE(glow->parameter(QStringLiteral("focus")).toPointF(), centre);

        panel->apply_orientation(Orientation::Vertical);
        panel->set_screen_bleed(10, 20, 0, 0);
        QCOMPARE(glow->position(), QPointF(-10, -20));
        QCOMPARE(glow->parameter(QStringLiteral("focus")).toPointF(),
                 zone->mapToItem(panel->main_container(), middle(zone)) + QPointF(10, 20));
        // A tap's ripple is placed in the glow's own frame.
        panel->_on_plus_clicked(QPointF(100, 100));
        QCOMPARE(glow->parameter(QStringLiteral("ripple_center")).toPointF(), QPointF(110, 120));
        QCOMPARE(glow->parameter(QStringLiteral("ripple_color")).value<QColor>(), QColor(0x7d, 0xff, 0xb0));
    }

    void hub_clearance_widens_the_pads_near_the_hub()
    {
        PanelFixture f;
        // Vertical: the upright top-left corner is the panel's top-left corner.
        PlayerGameComponent* panel = f.make_panel(0, {400, 600});
        const qreal d = 61 / std::sqrt(2.0);
        panel->set_hub_clearance(QPointF(d, d), 58);
        QCOMPARE(child(panel, "identity_left_pad")->width(), 68.0);
        QCOMPARE(child(panel, "header_left_pad")->width(), 68.0);
        QCOMPARE(child(panel, "identity_right_pad")->width(), 0.0);
        panel->set_hub_clearance(QPointF(d + 2, d + 2), 58);
        QCOMPARE(child(panel, "identity_left_pad")->width(), 20.0);

        // HorizontalLeft: the upright top-left corner lies at the panel's top-right corner,
        // the upright top-right corner at its bottom-right corner.
        PlayerGameComponent* side = f.make_panel(1, {300, 500}, Orientation::HorizontalLeft);
        side->setPosition(QPointF(100, 50));
        side->set_hub_clearance(QPointF(100 + 300, 50 + 500 - 10), 58);
        QCOMPARE(side->property("identity_right_pad").value<QQuickItem*>()->width(), 48.0);
        QCOMPARE(child(side, "header_right_pad")->width(), 48.0);
        QCOMPARE(child(side, "identity_left_pad")->width(), 20.0);
        side->set_hub_clearance(QPointF(100 + 300 - 10, 50 + 10), 58);
        QCOMPARE(child(side, "identity_left_pad")->width(), 68.0);
        QCOMPARE(child(side, "identity_right_pad")->width(), 0.0);
    }

    void deal_in_fades_and_grows_after_the_delay()
    {
        PanelFixture f;
        PlayerGameComponent* panel = f.make_panel(0);
        QQuickItem* content = panel->main_container();
        panel->play_deal_in(0.18);
        QCOMPARE(content->opacity(), 0.0);
        QCOMPARE(content->scale(), 0.9);
        f.driver.advance_seconds(0.15);
        QCOMPARE(content->opacity(), 0.0);
        f.driver.advance_seconds(0.25);
        QVERIFY(content->opacity() > 0.3 && content->opacity() < 1.0);
        QVERIFY(content->scale() > 0.9 && content->scale() < 1.0);
        f.driver.advance_seconds(0.3);
        QCOMPARE(content->opacity(), 1.0);
        QCOMPARE(content->scale(), 1.0);
    }

    // ------------------------------------------------------------ glow

    void glow_animations_restart_and_continue()
    {
        PanelFixture f;
        SeatGlow glow;
        glow.ripple(QPointF(10, 10), Qt::red);
        f.driver.advance_seconds(0.2);
        QVERIFY(glow.parameter(QStringLiteral("ripple_progress")).toReal() > 0.5);
        glow.ripple(QPointF(50, 60), Qt::green);
        QCOMPARE(glow.parameter(QStringLiteral("ripple_progress")).toReal(), 0.0);
        QCOMPARE(glow.parameter(QStringLiteral("ripple_center")).toPointF(), QPointF(50, 60));
        QCOMPARE(glow.parameter(QStringLiteral("ripple_color")).value<QColor>(), QColor(Qt::green));

        glow.set_state(Qt::red, 0.75, 1.0);
        f.driver.advance_seconds(0.3);
        const qreal mid = glow.parameter(QStringLiteral("state_mix")).toReal();
        QVERIFY(mid > 0.3 && mid < 0.75);
        glow.set_state(Qt::red, 0.0, 1.0);
        QCOMPARE(glow.parameter(QStringLiteral("state_mix")).toReal(), mid);
        f.driver.advance_seconds(0.1);
        QVERIFY(glow.parameter(QStringLiteral("state_mix")).toReal() < mid);
        f.driver.advance_seconds(0.6);
        QCOMPARE(glow.parameter(QStringLiteral("state_mix")).toReal(), 0.0);

        glow.flash(Qt::red, 0.5);
        QCOMPARE(glow.parameter(QStringLiteral("flash")).toReal(), 0.5);
        f.driver.advance_seconds(0.5);
        QCOMPARE(glow.parameter(QStringLiteral("flash")).toReal(), 0.0);
    }
};

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
