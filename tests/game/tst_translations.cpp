/*
 * Checks the compiled translation tables against the English source texts and looks texts up by
 * id. The expected placeholders come from the .ts file, read as XML from disk, and the actual ones
 * from the .qm resources; both are reduced to sorted lists before they are compared. The last test
 * installs tables through AppSetup for one device language after another and reads a text back
 * after each.
 */
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "app_setup.h"
#include "app_strings.h"

// Every key has a text in every shipped language, with the placeholders that the code fills.
class TestTranslations : public QObject
{
    Q_OBJECT

    static QStringList placeholders(const QString& text)
    {
        // Matches %s, %d, %i and lower-case names in braces such as {player}. A form like %1 or
        // {player2} is not seen and so is not checked.
        static const QRegularExpression re(QStringLiteral("%[sdi]|\\{[a-z]+\\}"));
        QStringList out;
        for (auto it = re.globalMatch(text); it.hasNext();)
            out.append(it.next().captured());
        // A translation may put its placeholders in another order, so order is dropped here.
        // Repeats stay: "%s %s" does not equal "%s".
        out.sort();
        return out;
    }

    // The source texts of the English table: the texts the keys were written for.
    static QHash<QString, QString> source_texts()
    {
        QHash<QString, QString> out;
        QFile file(QStringLiteral(TABLESIDE_TRANSLATIONS_DIR "/tableside_en.ts"));
        // An empty result is caught by the size check in tables_are_complete.
        if (!file.open(QIODevice::ReadOnly))
            return out;
        QXmlStreamReader xml(&file);
        QString id;
        while (!xml.atEnd()) {
            xml.readNext();
            // The id is kept until the message's source element follows. A message without an id
            // empties it, so its source is skipped.
            if (xml.isStartElement() && xml.name() == QLatin1String("message"))
                id = xml.attributes().value(QLatin1String("id")).toString();
            else if (xml.isStartElement() && xml.name() == QLatin1String("source") && !id.isEmpty())
                out.insert(id, xml.readElementText());
        }
        return out;
    }

private Q_SLOTS:
    void tables_are_complete_data()
    {
        // A further language needs a row here; tables_are_complete runs once per row.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    // Every key has a text, with the placeholders of the text it was written for.
    void tables_are_complete()
    {
        QFETCH(QString, language);
        const QHash<QString, QString> sources = source_texts();
        QVERIFY2(sources.size() >= AppStrings::key_count, "the English table's source texts could not be read");
        QTranslator table;
        QVERIFY(table.load(QStringLiteral(":/Tableside/i18n/tableside_%1.qm").arg(language)));
        // Problems are collected so that one run names each failing key instead of stopping at the
        // first.
        QStringList problems;
        for (int i = 0; i < AppStrings::key_count; ++i) {
            const QString key = QString::fromLatin1(AppStrings::all_keys()[i]);
            const QString text = table.translate(nullptr, AppStrings::all_keys()[i]);
            if (!sources.contains(key)) {
                problems << key + ": no source text in tableside_en.ts";
                continue;
            }
            if (text.isEmpty()) {
                problems << key + ": missing";
                continue;
            }
            const QStringList expected = placeholders(sources.value(key));
            if (placeholders(text) != expected)
                problems << QStringLiteral("%1: placeholders %2, expected %3")
                                .arg(key, placeholders(text).join(' '), expected.join(' '));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void known_placeholders()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Tableside/i18n/tableside_en.qm")));
        auto of = [&](const char* key) { return placeholders(english.translate(nullptr, key)); };
        QCOMPARE(of(AppStrings::player_component_player_name), QStringList{"%d"});
        // The parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(of(AppStrings::add_sound_popup_download_progress), (QStringList{"%s", "%s", "%s"}));
        QCOMPARE(of(AppStrings::life_history_lost_from_commander), (QStringList{"{amount}", "{opponent}", "{player}"}));
        QCOMPARE(of(AppStrings::life_history_gained), (QStringList{"{amount}", "{player}"}));
    }

    void device_language_with_english_fallback()
    {
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("de_DE"));
        QCOMPARE(qtTrId(AppStrings::ui_yes), QStringLiteral("Ja"));
        // German is installed at this point, so "Yes" also shows that its texts no longer answer.
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("fr_FR"));
        QCOMPARE(qtTrId(AppStrings::ui_yes), QStringLiteral("Yes"));
        AppSetup::install_translations(*QCoreApplication::instance(), QStringLiteral("en_US"));
        QCOMPARE(qtTrId(AppStrings::roll_dice_coin_toss), QStringLiteral("Coin toss"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
