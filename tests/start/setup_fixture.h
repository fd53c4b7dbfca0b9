#pragma once

#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game.h"
#include "game_setup_scene.h"
#include "item_lookup.h"
#include "qml_fixture.h"
#include "scene_switcher.h"
#include "test_support.h"

// The setup screen of a new game in an 834 x 1194 window (one canvas unit a pixel), driven by
// mouse and touch events on the window. Where the row's controls lie follows from the layout:
// 32 margin, then seat label, colour dot, name field, commander tile and the handle at the end.
class SetupFixture
{
public:
    static constexpr double margin = 32.0;
    static constexpr double dot_x = margin + 4 + 16 + 36 + 16 + 40;
    static constexpr double name_x = margin + 4 + 16 + 36 + 16 + 80 + 16 + 80;

    SetupFixture()
    {
        // Qt Quick holds touch moves back until the next frame it draws; tests step frames by
        // hand, so each move is delivered as it is sent.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
        _frames = std::make_unique<FrameDriver>();
        touch = QTest::createTouchDevice();
    }
    ~SetupFixture() { close(); }

    TestSupport::TempUserData& data() { return *_data; }
    Game& manager() { return _data->game(); }

    void new_data() { _data = std::make_unique<TempUserData_>(); }

    // A new game made as the start screen makes it, current, and the setup screen shown on it.
    GameSetupScene* open(int players, Config::GameMode mode = Config::GameMode::Commander)
    {
        GameDataPtr game = manager().create_game(QStringLiteral("Friday"), mode, players, Config::PlayerOrder::Manual);
        return open_game(game);
    }
    GameSetupScene* open_game(const GameDataPtr& game)
    {
        manager().set_current_game(game);
        SceneSwitcher::instance()->set_scene_now(QStringLiteral("GameSetupScene"));
        _qml = std::make_unique<QmlFixture>(QSize(834, 1194));
        if (!_qml->load(QStringLiteral("qrc:/Tableside/GameSetupSceneView.qml")) || !_qml->show())
            return nullptr;
        _frames->advance_frames(2);
        return scene();
    }
    void close() { _qml.reset(); }

    QQuickWindow* window() { return _qml ? _qml->window() : nullptr; }
    GameSetupScene* scene() { return _qml ? qobject_cast<GameSetupScene*>(_qml->root()) : nullptr; }
    FrameDriver& frames() { return *_frames; }
    PlayerSetupRow* row(int i) { return scene()->row_list().value(i); }

    // Lays out and draws one frame, so positions follow the last changes.
    void render() { window()->grabWindow(); }

    QPoint at(double x, double y) const { return QPointF(x, y).toPoint(); }
    double handle_x() { return scene()->width() - margin - 36; }
    double row_centre(int i) { return scene()->slot_top(i) + PlayerSetupRow::row_height / 2; }
    double commander_x() { return scene()->width() - margin - 72 - 16 - 60; }
    // Swatch k of an open line: 7 discs of 80 with 14 between, centred in the row.
    double swatch_x(int k)
    {
        const double row_width = scene()->width() - 2 * margin;
        return margin + (row_width - (7 * 80 + 6 * 14)) / 2 + k * 94 + 40;
    }
    double swatch_y(int row_index) { return scene()->slot_top(row_index) + PlayerSetupRow::row_height + 40; }

    void click(double x, double y) { QTest::mouseClick(window(), Qt::LeftButton, {}, at(x, y)); }
    void press(double x, double y) { QTest::mousePress(window(), Qt::LeftButton, {}, at(x, y)); }
    void move(double x, double y) { QTest::mouseMove(window(), at(x, y)); }
    void release(double x, double y) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at(x, y)); }

    void touch_press(double x, double y) { QTest::touchEvent(window(), touch).press(0, at(x, y)); }
    void touch_move(double x, double y) { QTest::touchEvent(window(), touch).move(0, at(x, y)); }
    void touch_release(double x, double y) { QTest::touchEvent(window(), touch).release(0, at(x, y)); }

    // The popup's button with this text, in window coordinates.
    QPointF popup_button(const QString& text)
    {
        for (QQuickItem* b : ItemLookup::find_all(scene()->use_same_player_setup_popup(),
                                                  [](QQuickItem* i) { return ItemLookup::is_type(i, "PopupButton"); })) {
            if (b->property("text").toString() == text && b->isVisible())
                return b->mapToScene(QPointF(b->width() / 2, b->height() / 2));
        }
        return {-1, -1};
    }

    QPointingDevice* touch = nullptr;

private:
    using TempUserData_ = TestSupport::TempUserData;
    std::unique_ptr<FrameDriver> _frames;
    std::unique_ptr<TempUserData_> _data;
    std::unique_ptr<QmlFixture> _qml;
};
