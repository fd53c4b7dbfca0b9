#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "bgra_copy.h"
#include "layer_picture.h"
#include "qml_fixture.h"

// A picture of an item, shown through the BGRA copy of its layer: it looks as the item drawing
// itself, follows a change in the very next frame, copies only when the item changed, and
// leaves the item its input.
class TestLayerPicture : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlFixture> _qml;

    // A see-through box with text and a border on the window's colour, drawn through the
    // picture or through a layer of its own (the form the picture replaces); a tap on it counts.
    QQuickItem* load(bool pictured)
    {
        _qml = std::make_unique<QmlFixture>(QSize(300, 200));
        _qml->window()->setColor(QColor(20, 30, 40));
        const QByteArray qml = QByteArray(QmlFixture::imports) + R"(
Item {
    id: root
    width: 300; height: 200
    property int taps: 0
    property alias label: label.text
    property bool pictured: )" + (pictured ? "true" : "false") + R"(
    Item {
        id: body
        x: 17; y: 23; width: 200; height: 120
        layer.enabled: !root.pictured
        layer.textureSize: Qt.size(width, height)
        RoundedBox {
            anchors.fill: parent
            radius: 24
            color: Qt.rgba(0.9, 0.4, 0.1, 0.6)
            border_width: 3
            border_color: "white"
        }
        Text { id: label; objectName: "label"; x: 20; y: 30; text: "Table 42"; color: "white"; font.pixelSize: 30 }
        MouseArea { anchors.fill: parent; onClicked: root.taps++ }
    }
    Loader {
        active: root.pictured
        sourceComponent: LayerPictureView {
            objectName: "picture"
            item: body
            x: body.x; y: body.y; width: body.width; height: body.height
            texture_size: Qt.size(width, height)
        }
    }
}
)";
        return _qml->load_inline(qml);
    }
    QImage frame()
    {
        return _qml->window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    }
    static int differing(const QImage& a, const QImage& b, int tolerance)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                    || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                    ++count;
            }
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase() { qputenv("QSG_RENDER_LOOP", "basic"); }
    void cleanup() { _qml.reset(); }

    void looks_as_the_item_and_follows_it()
    {
        QVERIFY(load(false));
        _qml->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(_qml->window()));
        const QImage layered = frame();
        _qml->root()->setProperty("label", QStringLiteral("Changed 7"));
        const QImage layered_changed = frame();
        QVERIFY(differing(layered, layered_changed, 8) > 0);

        QVERIFY(load(true));
        QVERIFY(_qml->root()->findChild<LayerPicture*>(QStringLiteral("picture")));
        const int copies = BgraCopy::copies();
        _qml->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(_qml->window()));
        const QImage pictured = frame();
        QCOMPARE(differing(layered, pictured, 0), 0);
        QVERIFY(BgraCopy::copies() > copies);

        // Frames with nothing changed copy nothing.
        const int settled = BgraCopy::copies();
        frame();
        frame();
        QCOMPARE(BgraCopy::copies(), settled);

        _qml->root()->setProperty("label", QStringLiteral("Changed 7"));
        QCOMPARE(differing(layered_changed, frame(), 0), 0);
        QVERIFY(BgraCopy::copies() > settled);
    }

    void the_item_keeps_its_input()
    {
        QQuickItem* root = load(true);
        QVERIFY(root);
        _qml->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(_qml->window()));
        QTest::mouseClick(_qml->window(), Qt::LeftButton, {}, QPoint(100, 80));
        QCOMPARE(root->property("taps").toInt(), 1);
    }
};

QTEST_MAIN(TestLayerPicture)
#include "tst_layer_picture.moc"
