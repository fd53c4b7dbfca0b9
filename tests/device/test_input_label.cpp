// The keyboard-aware field: upper case as typed, the length limit counted as the user sees the
// characters, the caret, and the owner's text never disturbing typing.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "item_lookup.h"
#include "keyboard_fixture.h"
#include "test_support.h"

// Drives real InputLabelView fields by taps and key presses in a shown window, then checks both
// the field's own text and what its inner editor displays. Each test gets a new controller and a
// new fixture, so focus, text and registrations don't carry over. The normalizing cases call the
// static function directly, and the last test follows a field as it leaves the window, returns and
// is deleted.
class TestInputLabel : public QObject
{
    Q_OBJECT

    std::unique_ptr<VirtualKeyboardController> _controller;
    std::unique_ptr<KeyboardFixture> _fixture;

    // field_c is the one fixture field with uppercase_input on and a max_length, 24.
    InputLabel* upper() { return _fixture->field("field_c"); }
    // Relies on the editor being the field's first child item; the caret, text, padding and
    // opacity checks all read through it.
    QQuickItem* editor(InputLabel* field) { return field->childItems().value(0); }
    int cursor(InputLabel* field) { return editor(field)->property("cursorPosition").toInt(); }
    QString shown(InputLabel* field) { return editor(field)->property("text").toString(); }

private Q_SLOTS:
    void initTestCase() { TestSupport::fail_on_unexpected_warnings(); }
    void init()
    {
        // True switches keyboard support on whatever the platform has; without it no field is
        // registered.
        _controller = std::make_unique<VirtualKeyboardController>(true);
        // Made after the controller, because the fixture's QML binds to the controller's offset
        // and sets its screen while loading.
        _fixture = std::make_unique<KeyboardFixture>();
        QVERIFY(_fixture->ok());
        QVERIFY(QTest::qWaitForWindowExposed(&_fixture->window));
    }
    void cleanup()
    {
        // The fixture goes first, so its fields and bindings are gone before the controller they
        // use.
        _fixture.reset();
        _controller.reset();
    }

    void typing_lower_case_shows_upper_case()
    {
        InputLabel* field = upper();
        QSignalSpy upper_spy(field, &InputLabel::uppercase_text_changed);
        QSignalSpy edited_spy(field, &InputLabel::text_edited);
        _fixture->tap(field);
        type_text(&_fixture->window, QStringLiteral("abc"));
        QCOMPARE(shown(field), QStringLiteral("ABC"));
        QCOMPARE(field->text(), QStringLiteral("ABC"));
        // One signal per key press, each carrying the whole text so far.
        QCOMPARE(upper_spy.size(), 3);
        QCOMPARE(upper_spy.last().at(0).toString(), QStringLiteral("ABC"));
        QCOMPARE(edited_spy.last().at(0).toString(), QStringLiteral("ABC"));
        QCOMPARE(cursor(field), 3);

        // Typing in the middle keeps the caret where the user is.
        QTest::keyClick(&_fixture->window, Qt::Key_Left);
        // Two steps left take the caret from 3 to 1, so the x lands after the A and the caret ends
        // at 2, not at the end of the text.
        QTest::keyClick(&_fixture->window, Qt::Key_Left);
        type_text(&_fixture->window, QStringLiteral("x"));
        QCOMPARE(shown(field), QStringLiteral("AXBC"));
        QCOMPARE(cursor(field), 2);

        // A field without upper case keeps what was typed.
        InputLabel* plain = _fixture->field("field_a");
        QSignalSpy plain_spy(plain, &InputLabel::uppercase_text_changed);
        _fixture->tap(plain);
        type_text(&_fixture->window, QStringLiteral("Ab"));
        QCOMPARE(plain->text(), QStringLiteral("Ab"));
        QCOMPARE(plain_spy.size(), 0);
    }

    void no_more_than_the_limit_can_be_typed()
    {
        InputLabel* field = upper();
        QSignalSpy refused(field, &InputLabel::limit_refused);
        // A field narrower than its text, as a long name in a setup row.
        QFont font = field->property("font").value<QFont>();
        font.setPixelSize(40);
        // The property hands out a copy of the font, so the larger size takes effect only once it
        // is written back.
        field->setProperty("font", font);
        _fixture->tap(field);
        // These are 23 letters, one short of the limit, so neither the limit state nor the counter
        // may show yet.
        type_text(&_fixture->window, QStringLiteral("abcdefghijklmnopqrstuvw"));
        QVERIFY(!field->at_limit());
        QQuickItem* count = ItemLookup::find_by_text(field, "QQuickText", QStringLiteral("24/24"));
        QVERIFY(!count);
        // The x becomes the 24th character; y and z are turned away, which gives the two refusals
        // counted below.
        type_text(&_fixture->window, QStringLiteral("xyz"));
        QCOMPARE(shown(field), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
        QCOMPARE(cursor(field), 24);
        // The limit is said, and each refused letter is noticed.
        QVERIFY(field->at_limit());
        QCOMPARE(refused.size(), 2);
        count = ItemLookup::find_by_text(field, "QQuickText", QStringLiteral("24/24"));
        QVERIFY(count);
        // The editor keeps more room on its right than the counter is wide, so the text doesn't
        // run beneath it.
        QVERIFY(editor(field)->property("rightPadding").toReal() > count->width());

        // Away from the field the name reads from its start, cut at the end.
        _fixture->tap_away();
        QVERIFY(!ItemLookup::find_by_text(field, "QQuickText", QStringLiteral("24/24")));
        QQuickItem* resting = ItemLookup::find_by_text(field, "QQuickText", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
        QVERIFY(resting);
        QVERIFY(resting->property("truncated").toBool());
        // Out of focus, a separate text item shows the shortened name, so the editor must be
        // invisible or both would be drawn over each other.
        QCOMPARE(editor(field)->opacity(), 0.0);
        // Deleting a letter lifts the limit.
        _fixture->tap(field);
        QCOMPARE(editor(field)->opacity(), 1.0);
        QTest::keyClick(&_fixture->window, Qt::Key_Backspace);
        QVERIFY(!field->at_limit());
    }

    void normalized_counts_characters_as_seen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        // Two UTF-16 units, so 24 of them make a string of length 48 that still counts as 24.
        const QString e_acute = QStringLiteral("e\u0301"); // e and a combining accent: one character
        // Three emoji joined by zero-width joiners, 8 UTF-16 units in all; a cut by string length
        // could split it.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one emoji
        QTest::newRow("plain") << "anna" << 24 << "ANNA";
        QTest::newRow("cut at 24") << QString(30, u'a') << 24 << QString(24, u'A');
        QTest::newRow("combining accents count once")
            << e_acute.repeated(24) << 24 << QStringLiteral("E\u0301").repeated(24);
        // 23 letters and the first family make 24; the second family is dropped whole.
        QTest::newRow("an emoji counts once, none cut in half")
            << QString(23, u'a') + family + family << 24 << QString(23, u'A') + family;
        QTest::newRow("sharp s widens while it fits") << QStringLiteral("straße") << 24 << "STRASSE";
        // Widening would give 23 + 2 = 25, so the ß is kept as it is and the text stays at 24.
        QTest::newRow("sharp s stays when SS would pass the limit")
            << QString(23, u'a') + QStringLiteral("ß") << 24 << QString(23, u'A') + QStringLiteral("ß");
        // 21 letters and two ß count 23. Widening the first gives 24, which leaves no room to
        // widen the second.
        QTest::newRow("earlier letters widen first")
            << QString(21, u'a') + QStringLiteral("ßß") << 24 << QString(21, u'A') + QStringLiteral("SSß");
        // A limit of 0 means unlimited, which is why the length check in the test is skipped for
        // it.
        QTest::newRow("no limit") << QString(30, u'a') << 0 << QString(30, u'A');
    }
    void normalized_counts_characters_as_seen()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        const QString out = InputLabel::normalized(typed, true, limit);
        QCOMPARE(out, expected);
        if (limit > 0)
            QVERIFY(InputLabel::visible_length(out) <= limit);
    }

    void owner_text_never_disturbs_typing()
    {
        InputLabel* field = upper();
        _fixture->tap(field);
        type_text(&_fixture->window, QStringLiteral("abcd"));
        // Moves the caret from 4 to 3, away from the end, so a rewrite that sent it to the end
        // would be noticed.
        QTest::keyClick(&_fixture->window, Qt::Key_Left);
        // The owner echoes what it was told (the field's own text): the caret stays.
        field->set_text(QStringLiteral("ABCD"));
        QCOMPARE(cursor(field), 3);
        // A real change from the owner replaces the text, normalized.
        field->set_text(QStringLiteral("zoë"));
        // Text set by the owner goes through the same upper-casing as typed text.
        QCOMPARE(shown(field), QStringLiteral("ZOË"));
        QCOMPARE(field->text(), QStringLiteral("ZOË"));
    }

    void registers_while_on_a_shown_screen()
    {
        InputLabel* field = upper();
        QVERIFY(_controller->is_registered(field));
        // Clears only the visual parent; the QObject parent still owns the field, so the pointer
        // stays valid for putting it back.
        field->setParentItem(nullptr); // off the window
        QVERIFY(!_controller->is_registered(field));
        field->setParentItem(_fixture->screen());
        QVERIFY(_controller->is_registered(field));
        // Deleted while registered, so its destruction alone has to remove the entry.
        delete field;
        QVERIFY(!_controller->is_registered(field));
    }
};

QTEST_MAIN(TestInputLabel)
#include "test_input_label.moc"
