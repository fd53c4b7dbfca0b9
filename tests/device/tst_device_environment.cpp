/*
 * Checks how the app adapts to the device it runs on: telling platforms apart by OS name, sizing
 * and centring a desktop window, and keeping content inside the screen's safe area. Several
 * calculations are driven by tables, where QtTest runs a slot once for each row of the slot with
 * the same name plus _data. The container tests load a small QML screen, change its size or its
 * mock and read the insets that follow. The OS name, the forced mock and the safe rectangle source
 * are static, so cleanup() resets them between tests and rows.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

#include "application_environment.h"
#include "qml_fixture.h"
#include "safe_area_container.h"
#include "test_support.h"

using Preset = SafeAreaContainer::DevicePreset;

namespace {

// The game screen's arrangement: a screen item holding the container anchored by its insets.
const QByteArray container_qml = R"(
import QtQuick
import Tableside
Item {
    property alias container: safe_area
    SafeAreaContainer {
        id: safe_area
        anchors.fill: parent
        anchors.leftMargin: inset_left
        anchors.topMargin: inset_top
        anchors.rightMargin: inset_right
        anchors.bottomMargin: inset_bottom
    }
}
)";

} // namespace

class TestDeviceEnvironment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::silence_info_lines(); }
    void init() { TestSupport::fail_on_unexpected_warnings(); }
    void cleanup()
    {
        // QtTest calls cleanup() even when a check has failed, so a row that stops early does not
        // leave its OS name to the next one.
        ApplicationEnvironment::set_os_name_for_tests({});
        SafeAreaContainer::set_forced_mock(std::nullopt);
        // The source set by the height-only test captures a local variable by reference. It has to
        // be gone before any later test asks for insets.
        SafeAreaContainer::set_safe_rect_source({});
    }

    void platforms_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<bool>("android");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("iOS") << "iOS" << true << false << false;
        QTest::newRow("Android") << "Android" << false << true << false;
        QTest::newRow("Windows") << "Windows" << false << false << true;
        QTest::newRow("macOS") << "macOS" << false << false << true;
        QTest::newRow("Linux") << "Linux" << false << false << true;
        // An unknown system is none of the three: desktop is not simply "neither iOS nor Android".
        QTest::newRow("other") << "FreeBSD" << false << false << false;
    }
    void platforms()
    {
        QFETCH(QString, os);
        ApplicationEnvironment::set_os_name_for_tests(os);
        QFETCH(bool, ios);
        QFETCH(bool, android);
        QFETCH(bool, desktop);
        QCOMPARE(ApplicationEnvironment::is_ios(), ios);
        QCOMPARE(ApplicationEnvironment::is_android(), android);
        QCOMPARE(ApplicationEnvironment::is_desktop(), desktop);
        // The path is the same constant in each row, whatever OS name is set.
        QCOMPARE(ApplicationEnvironment::android_root_file_path(), QStringLiteral("/storage/emulated/0"));
    }

    void window_fit_data()
    {
        QTest::addColumn<QSizeF>("screen");
        // The scale is the smaller of the two screen-to-design ratios times 0.92, and the result
        // is cut down to whole pixels, not rounded: 834 × 1.61 = 1342.74 gives 1342.
        QTest::addColumn<QSize>("window");
        // Twice the design width and 1.75 times its height: 1.75 × 0.92 = 1.61.
        QTest::newRow("1.61") << QSizeF(1668, 2089.5) << QSize(1342, 1922);
        // Here the width decides: 1080 / 834 is about 1.295, less than 2340 / 1194, and 1.295 ×
        // 0.92 gives a scale of about 1.191.
        QTest::newRow("a phone-shaped desktop") << QSizeF(1080, 2340) << QSize(993, 1422);
        // Below 1 too: a screen with few logical pixels (scale 2 on 4K) gets a window that fits.
        QTest::newRow("landscape") << QSizeF(1920, 1040) << QSize(668, 956);
        // The height decides: 600 × 0.92 = 552, and the width follows in proportion, 385.57 cut to
        // 385.
        QTest::newRow("smaller than the design") << QSizeF(800, 600) << QSize(385, 552);
        // Dividing by 0.92 and multiplying by it again must end at the full design size, without a
        // pixel lost to the cut.
        QTest::newRow("exactly 1.0") << QSizeF(834 / 0.92, 1194 / 0.92) << QSize(834, 1194);
        // An empty screen yields the invalid QSize(), which is -1 × -1, so a caller can tell it
        // from a real size.
        QTest::newRow("no screen") << QSizeF(0, 0) << QSize();
    }
    void window_fit()
    {
        QFETCH(QSizeF, screen);
        QFETCH(QSize, window);
        QCOMPARE(ApplicationEnvironment::fitted_window_size({834, 1194}, screen), window);
    }

    void the_window_fits_centred_at_every_scale()
    {
        QWindow window;
        // The starting size has other proportions than the design. The fitted window must take the
        // design's shape and not scale this one.
        window.resize(405, 877);
        const QRect available(100, 40, 1668, 2090);
        ApplicationEnvironment::fit_window_to(&window, available);
        // One pixel wider than the 1.61 row, because the screen is half a pixel higher: 834 × 2090
        // / 1194 × 0.92 is about 1343.06.
        QCOMPARE(window.size(), QSize(1343, 1922));
        QCOMPARE(window.geometry().center(), available.center());

        // Moved away and made small again, so that the second fit cannot pass on what the first
        // one left behind.
        window.setGeometry(10, 10, 405, 877);
        ApplicationEnvironment::fit_window_to(&window, QRect(0, 0, 1280, 720));
        QCOMPARE(window.size(), QSize(462, 662));
        QCOMPARE(window.geometry().center(), QRect(0, 0, 1280, 720).center());
    }

    void mock_insets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QMarginsF>("insets");
        QTest::newRow("notch on 780") << int(Preset::IPHONE_NOTCH) << 780.0 << QMarginsF(0, 94, 0, 68);
        QTest::newRow("dynamic island on 390") << int(Preset::IPHONE_DYNAMIC_ISLAND) << 390.0 << QMarginsF(0, 59, 0, 34);
        // Insets grow in proportion to the width. 42.769 equals 20 × 834 / 390, a fraction without
        // an end, which is why mock_insets() compares thousandths.
        QTest::newRow("SE") << int(Preset::IPHONE_SE) << 834.0 << QMarginsF(0, 42.769, 0, 0);
        QTest::newRow("S23 Ultra: the top only") << int(Preset::SAMSUNG_S23_ULTRA) << 780.0 << QMarginsF(0, 64, 0, 0);
        QTest::newRow("S10+") << int(Preset::SAMSUNG_S10_PLUS) << 780.0 << QMarginsF(0, 76, 0, 0);
    }
    void mock_insets()
    {
        QFETCH(int, preset);
        QFETCH(qreal, width);
        QFETCH(QMarginsF, insets);
        const QMarginsF got = SafeAreaContainer::mock_insets(Preset(preset), width);
        QCOMPARE(qRound(got.top() * 1000), qRound(insets.top() * 1000));
        QCOMPARE(got.left(), insets.left());
        QCOMPARE(got.right(), insets.right());
        QCOMPARE(qRound(got.bottom() * 1000), qRound(insets.bottom() * 1000));
    }

    void the_container_insets_its_content_and_follows_resizes()
    {
        QmlFixture qml(QSize(780, 1200));
        QQuickItem* screen = qml.load_inline(container_qml, QUrl(QStringLiteral("qrc:/test/Container.qml")));
        QVERIFY(screen);
        auto* container = screen->property("container").value<SafeAreaContainer*>();
        QVERIFY(container);

        // A desktop without a mock: the whole screen.
        QCOMPARE(container->insets(), QMarginsF());
        QCOMPARE(container->size(), QSizeF(780, 1200));

        // The device is chosen first, then the mock is switched on; the insets are checked once
        // both are set.
        container->set_mock_device(Preset::IPHONE_NOTCH);
        container->set_mock_safe_area(true);
        QCOMPARE(container->insets(), QMarginsF(0, 94, 0, 68));
        // The margins in the QML are bound to the insets, so the container moves down by 94 and
        // keeps 1200 - 94 - 68 = 1038 of the height.
        QCOMPARE(QRectF(container->position(), container->size()), QRectF(0, 94, 780, 1200 - 94 - 68));

        // Turned to landscape: the insets follow the new width at once.
        screen->setSize({1560, 720});
        QCOMPARE(container->insets(), QMarginsF(0, 188, 0, 136));
        // Twice the width doubles both insets, which leaves 720 - 324 = 396 although the screen
        // became lower.
        QCOMPARE(container->height(), 720.0 - 188 - 136);

        // The app-wide mock stands in for a container's own settings.
        container->set_mock_safe_area(false);
        QCOMPARE(container->insets(), QMarginsF());
        SafeAreaContainer::set_forced_mock(Preset::SAMSUNG_S23_ULTRA);
        // The forced mock is static and set past this container, so the test asks it to work out
        // its insets again. 64 at a width of 780 becomes 128 at 1560.
        container->update_insets();
        QCOMPARE(container->insets(), QMarginsF(0, 128, 0, 0));
    }

    // On a phone the insets come from the display's safe rectangle, and a resize of the height
    // alone (a bar shown or hidden, a split screen) must bring new ones too.
    void the_platform_insets_follow_a_height_only_resize()
    {
        // A phone's display: a 60 px notch band at the top and a bar at the bottom.
        int bar = 40;
        // The lambda reads bar by reference at each call. bar is declared before the fixture and
        // so outlives the window, whose events may still ask for the rectangle while it closes.
        SafeAreaContainer::set_safe_rect_source([&bar](const QQuickWindow& w) {
            const QSize pixels = w.size() * w.devicePixelRatio();
            return QRect(0, 60, pixels.width(), pixels.height() - 60 - bar);
        });
        QmlFixture qml(QSize(400, 860));
        QQuickItem* screen = qml.load_inline(container_qml, QUrl(QStringLiteral("qrc:/test/Container.qml")));
        QVERIFY(screen);
        QQuickWindow& window = *qml.window();
        auto* container = screen->property("container").value<SafeAreaContainer*>();
        QVERIFY(container);
        const qreal dpr = window.devicePixelRatio();
        // The source answers in device pixels while insets are in the scene's units, so 60 px are
        // 30 units at a ratio of 2.
        QCOMPARE(container->insets(), QMarginsF(0, 60 / dpr, 0, 40 / dpr));

        // Only the height changes, window and screen alike, and the bar grows with it.
        bar = 300;
        // bar is changed before either resize, so that insets worked out during them already see
        // the 300 px bar.
        window.resize(400, 700);
        screen->setHeight(700);
        QCOMPARE(container->insets(), QMarginsF(0, 60 / dpr, 0, 300 / dpr));
        // At a ratio of 1 this is 700 - 360 = 340, at a ratio of 2 it is 520.
        QCOMPARE(container->height(), 700 - (60 + 300) / dpr);
    }

    void safe_rect_in_device_pixels()
    {
        // A 1080 × 2340 pixel phone shown as 834 × 1807 canvas units, 100 px at the top and
        // 60 at the bottom covered.
        const auto insets = SafeAreaContainer::insets_from_safe_rect({834, 1807}, {1080, 2340},
                                                                     QRect(0, 100, 1080, 2340 - 160));
        QVERIFY(insets);
        // One pixel is 1807 / 2340 units high, so 100 px become about 77.22 and the 60 px at the
        // bottom about 46.33. Both sides are compared in hundredths.
        QCOMPARE(qRound(insets->top() * 100), qRound(100 * 1807.0 / 2340 * 100));
        QCOMPARE(qRound(insets->bottom() * 100), qRound(60 * 1807.0 / 2340 * 100));
        QCOMPARE(insets->left(), 0.0);
        QCOMPARE(insets->right(), 0.0);
        // A window without a size leaves the last insets in place.
        QVERIFY(!SafeAreaContainer::insets_from_safe_rect({834, 1807}, {0, 2340}, QRect()));
        // One zero dimension is enough for an empty result; the scale divides by the window's
        // pixels.
        QVERIFY(!SafeAreaContainer::insets_from_safe_rect({834, 1807}, {1080, 0}, QRect()));
    }

    void preset_names()
    {
        QCOMPARE(SafeAreaContainer::preset_from_name(QStringLiteral("IPHONE_NOTCH")), Preset::IPHONE_NOTCH);
        QCOMPARE(SafeAreaContainer::preset_from_name(QStringLiteral("SAMSUNG_S10_PLUS")), Preset::SAMSUNG_S10_PLUS);
        // Names must match the enum's spelling exactly; another case gives an empty optional and
        // no default preset.
        QVERIFY(!SafeAreaContainer::preset_from_name(QStringLiteral("iphone_notch")));
    }
};

QTEST_MAIN(TestDeviceEnvironment)
#include "tst_device_environment.moc"
