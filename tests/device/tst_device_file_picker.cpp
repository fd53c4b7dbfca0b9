// The device file picker: folders first, then only the files its filters name, in rows; the
// keys walk, open and leave folders; a file taken is handed over as a dialog hands it.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "application_environment.h"
#include "qml_fixture.h"
#include "test_support.h"

class TestDeviceFilePicker : public QObject
{
    Q_OBJECT

    QTemporaryDir _root;

    static QStringList listed(QObject* model)
    {
        QStringList names;
        const int count = model->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QVariant name;
            QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, i),
                                      Q_ARG(QString, QStringLiteral("fileName")));
            names << name.toString();
        }
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSupport::silence_info_lines();
        QDir dir(_root.path());
        for (const char* sub : {"b sounds", "Alarms", "Alarms/inner"})
            QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
        for (const char* name : {"z.ogg", "a.mp3", "notes.txt", ".hidden.ogg", "Alarms/ring.ogg"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void lists_walks_and_hands_over()
    {
        ApplicationEnvironment environment(nullptr);
        QmlFixture fixture;
        QQuickItem* picker = fixture.load_inline(QByteArray(QmlFixture::imports) + R"qml(
DeviceFilePicker {
    nameFilters: ["Sound files (*.mp3 *.ogg)"]
})qml");
        QVERIFY(picker);
        picker->setProperty("currentFolder", QUrl::fromLocalFile(_root.path()));
        QVERIFY(fixture.show());
        QVERIFY(!picker->isVisible());
        QMetaObject::invokeMethod(picker, "open");
        QVERIFY(picker->isVisible());
        auto* model = picker->property("folder_model").value<QObject*>();
        QTRY_COMPARE(listed(model), (QStringList{"Alarms", "b sounds", "a.mp3", "z.ogg"}));

        QSignalSpy accepted(picker, SIGNAL(accepted()));
        QSignalSpy rejected(picker, SIGNAL(rejected()));
        auto* list = picker->property("list_view").value<QQuickItem*>();
        list->forceActiveFocus(Qt::TabFocusReason);
        QQuickWindow* window = fixture.window();
        // Into the first folder and out again with the keys.
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(listed(model), (QStringList{"inner", "ring.ogg"}));
        QTest::keyClick(window, Qt::Key_Backspace);
        QTRY_COMPARE(listed(model), (QStringList{"Alarms", "b sounds", "a.mp3", "z.ogg"}));
        // The third row is a file: taken, handed over, the picker gone.
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Enter);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(picker->property("selectedFile").toUrl(), QUrl::fromLocalFile(QDir(_root.path()).filePath("a.mp3")));
        QVERIFY(!picker->isVisible());

        // Opened again where it was left; Escape gives up.
        QMetaObject::invokeMethod(picker, "open");
        QTRY_COMPARE(listed(model).size(), 4);
        list->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!picker->isVisible());
    }
};

QTEST_MAIN(TestDeviceFilePicker)
#include "tst_device_file_picker.moc"
