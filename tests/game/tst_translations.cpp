#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include "app_setup.h"
#include "app_strings.h"

// Every key has a text in every shipped language, with the placeholders that the code fills.
class TestTranslations : public QObject
{
    Q_OBJECT

    static QStringList placeholders(const QString& text)
    {
        static const QRegularExpression re(QStringLiteral("%[sdi]|\\{[a-z]+\\}"));
        QStringList out;
        for (auto it = re.globalMatch(text); it.hasNext();)
            out.append(it.next().captured());
        out.sort();
        return out;
    }

private Q_SLOTS:
    void tables_are_complete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void tables_are_complete()
    {
        QFETCH(QString, language);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Tableside/i18n/tableside_en.qm")));
        QTranslator table;
        QVERIFY(table.load(QStringLiteral(":/Tableside/i18n/tableside_%1.qm").arg(language)));
        for (int i = 0; i < AppStrings::key_count; ++i) {
            const char* key = AppStrings::all_keys()[i];
            const QString text = table.translate(nullptr, key);
            QVERIFY2(!text.isEmpty(), key);
            QCOMPARE(placeholders(text), placeholders(english.translate(nullptr, key)));
        }
    }

    void known_placeholders()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Tableside/i18n/tableside_en.qm")));
        auto of = [&](const char* key) { return placeholders(english.translate(nullptr, key)); };
        QCOMPARE(of(AppStrings::player_component_player_name), QStringList{"%d"});
        QCOMPARE(of(AppStrings::add_sound_popup_download_progress), (QStringList{"%s", "%s", "%s"}));
        QCOMPARE(of(AppStrings::life_history_lost_from_commander), (QStringList{"{amount}", "{opponent}", "{player}"}));
        QCOMPARE(of(AppStrings::life_history_gained), (QStringList{"{amount}", "{player}"}));
    }

    void device_language_with_english_fallback()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("de_DE"));
        QCOMPARE(qtTrId(AppStrings::ui_yes), QStringLiteral("Ja"));
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("fr_FR"));
        QCOMPARE(qtTrId(AppStrings::ui_yes), QStringLiteral("Yes"));
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en_US"));
        QCOMPARE(qtTrId(AppStrings::roll_dice_coin_toss), QStringLiteral("Coin toss"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
