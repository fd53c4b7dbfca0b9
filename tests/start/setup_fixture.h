#pragma once

#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>

#include "app_setup.h"
#include "frame_driver.h"
#include "frame_ticker.h"
#include "game.h"
#include "game_setup_scene.h"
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
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath(QStringLiteral("qrc:/"));
        _window = std::make_unique<QQuickWindow>();
        _window->resize(834, 1194);
        QQmlComponent component(_engine.get(), QUrl(QStringLiteral("qrc:/Tableside/GameSetupSceneView.qml")));
        _root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!_root) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        _root->setParentItem(_window->contentItem());
        _root->setSize(_window->size());
        _window->show();
        _window->requestActivate();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            return nullptr;
        _frames->advance_frames(2);
        return qobject_cast<GameSetupScene*>(_root.get());
    }
    void close()
    {
        _root.reset();
        _window.reset();
        _engine.reset();
    }

    QQuickWindow* window() { return _window.get(); }
    GameSetupScene* scene() { return qobject_cast<GameSetupScene*>(_root.get()); }
    FrameDriver& frames() { return *_frames; }
    PlayerSetupRow* row(int i) { return scene()->row_list().value(i); }

    // Lays out and draws one frame, so positions follow the last changes.
    void render() { _window->grabWindow(); }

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

    void click(double x, double y) { QTest::mouseClick(_window.get(), Qt::LeftButton, {}, at(x, y)); }
    void press(double x, double y) { QTest::mousePress(_window.get(), Qt::LeftButton, {}, at(x, y)); }
    void move(double x, double y) { QTest::mouseMove(_window.get(), at(x, y)); }
    void release(double x, double y) { QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, at(x, y)); }

    void touch_press(double x, double y) { QTest::touchEvent(_window.get(), touch).press(0, at(x, y)); }
    void touch_move(double x, double y) { QTest::touchEvent(_window.get(), touch).move(0, at(x, y)); }
    void touch_release(double x, double y) { QTest::touchEvent(_window.get(), touch).release(0, at(x, y)); }

    // Every item below root that pred accepts, depth first.
    static QList<QQuickItem*> find_all(QQuickItem* root, const std::function<bool(QQuickItem*)>& pred)
    {
        QList<QQuickItem*> out;
        for (QQuickItem* child : root->childItems()) {
            if (pred(child))
                out.append(child);
            out += find_all(child, pred);
        }
        return out;
    }
    static bool is_a(QQuickItem* item, const char* qml_type)
    {
        return QByteArray(item->metaObject()->className()).startsWith(qml_type);
    }
    // The popup's button with this text, in window coordinates.
    QPointF popup_button(const QString& text)
    {
        for (QQuickItem* b : find_all(scene()->use_same_player_setup_popup(),
                                      [](QQuickItem* i) { return is_a(i, "PopupButton"); })) {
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
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _root;
};
