// Keyboard avoidance with Qt's real on-screen keyboard, as on a Linux tablet: tapping a low
// field brings the keyboard up and lifts the screen until the field shows above it; tapping
// away lets the keyboard go and the screen come back.
#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "../a11y/app_window.h"
#include "input_label.h"
#include "qml_fixture.h"
#include "virtual_keyboard_controller.h"

class TestVirtualKeyboardRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void low_field_is_lifted_above_the_real_keyboard()
    {
        QVERIFY(VirtualKeyboardController::platform_has_on_screen_keyboard());
        VirtualKeyboardController controller(VirtualKeyboardController::platform_has_on_screen_keyboard());
        QVERIFY(controller.shows_input_panel());
        QmlFixture qml(QSize(834, 1194));
        QQuickItem* root = qml.load_inline(R"(
import QtQuick
import Tableside
Item {
    width: 834; height: 1194
    property alias screen: screen
    property alias field: field
    property alias away: away
    Item {
        id: canvas
        anchors.fill: parent
        Item {
            id: screen
            width: canvas.width; height: canvas.height
            y: VirtualKeyboardController.screen_offset
            Component.onCompleted: VirtualKeyboardController.screen = screen
            MouseArea { id: away; width: 834; height: 990; onPressed: away.forceActiveFocus() }
            InputLabelView { id: field; x: 100; y: 1000; width: 600; height: 80; uppercase_input: true }
        }
    }
    Loader { anchors.fill: parent; source: "qrc:/Tableside/KeyboardPanel.qml" }
}
)");
        QVERIFY(root);
        QQuickWindow& window = *qml.window();
        window.show();
        // A field takes the focus only in an active window.
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto* field = root->property("field").value<InputLabel*>();
        auto* screen = root->property("screen").value<QQuickItem*>();
        QVERIFY(controller.is_registered(field));
        QTest::mouseClick(&window, Qt::LeftButton, {}, field->mapToScene(QPointF(300, 40)).toPoint());
        QVERIFY(field->hasActiveFocus());
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::inputMethod()->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(controller.keyboard_height() > 100, 10000);
        const double k = controller.keyboard_height();
        QTRY_VERIFY_WITH_TIMEOUT(controller.current_offset() < 0, 10000);
        QCOMPARE(controller.current_offset(), -(1000 + 80 + 120 - k));
        QTRY_COMPARE_WITH_TIMEOUT(screen->y(), controller.current_offset(), 10000);
        // The field now lies above the keyboard's top edge.
        const double field_bottom = field->mapToScene(QPointF(0, field->height())).y();
        QVERIFY2(field_bottom < window.height() - k, qPrintable(QString::number(field_bottom)));

        // Typing reaches the field through the keyboard's input method.
        QTest::keyClick(&window, 'o');
        QTest::keyClick(&window, 'k');
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("OK"), 5000);

        // Tapping away: the keyboard goes, the screen comes back.
        auto* away = root->property("away").value<QQuickItem*>();
        QTest::mouseClick(&window, Qt::LeftButton, {}, away->mapToScene(QPointF(400, 960)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::inputMethod()->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(screen->y(), 0.0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.active(), 10000);
    }

    // The app's window, made at its first size and widened to its screen before it shows: the
    // keyboard's outer keys stay whole and inside the window.
    void outer_keys_stay_whole_in_the_app_window()
    {
        VirtualKeyboardController controller(VirtualKeyboardController::platform_has_on_screen_keyboard());
        AppWindow app(QStringLiteral("MainMenu"), QSize(834, 1194));
        QQuickWindow* shown = app.window();
        QVERIFY(shown);
        QQuickWindow& window = *shown;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(1500); // the start screen's entrance
        const QList<QQuickItem*> fields = ItemLookup::find_all(window.contentItem(), [](QQuickItem* item) {
            return item->inherits("QQuickTextInput") && item->isVisible();
        });
        QVERIFY(!fields.isEmpty());
        QQuickItem* field = fields.first();
        QTest::mouseClick(&window, Qt::LeftButton, {}, field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::inputMethod()->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(controller.keyboard_height() > 100, 10000);
        QTest::qWait(300);

        int found = 0;
        for (const char* kind : {"ShiftKey", "SymbolModeKey", "EnterKey", "BackspaceKey"}) {
            const QList<QQuickItem*> keys = ItemLookup::find_all(window.contentItem(), [kind](QQuickItem* item) {
                return QByteArray(item->metaObject()->className()).startsWith(kind) && item->isVisible();
            });
            for (QQuickItem* key : keys) {
                const QRectF box = key->mapRectToScene(QRectF(0, 0, key->width(), key->height()));
                QVERIFY2(box.width() >= 50 && box.left() >= 0 && box.right() <= window.width(),
                         qPrintable(QStringLiteral("%1 at %2..%3").arg(kind).arg(box.left()).arg(box.right())));
                ++found;
            }
        }
        QVERIFY(found >= 4);
    }
};

int main(int argc, char* argv[])
{
    // Qt's virtual keyboard is the input method, as the platform would set it.
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    QGuiApplication app(argc, argv);
    TestVirtualKeyboardRender test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_virtual_keyboard_render.moc"
