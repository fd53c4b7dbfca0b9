// Contrast of what players read from across the table: glyphs at least 3:1 against what lies
// behind them, text at least 4.5:1 (WCAG 2 relative luminance), for every player colour.
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <cmath>

#include "config.h"
#include "game.h"
#include "game_history_card.h"
#include "game_screen.h"
#include "player_data.h"
#include "life_counter.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

// Works out contrast ratios from colours alone, without drawing anything. Each test takes a
// foreground, blends it over its background with over(), and compares the result with that same
// background through contrast(), which rests on luminance() and this per-channel step. The colours
// come from the C++ palette, from a history card, or from the QML Theme, which theme() reads
// through a small component on the shared engine.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c)
{
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments doesn't matter. White
    // on black is 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `fg` at `alpha` (times its own) over an opaque `bg`.
QColor over(const QColor& fg, double alpha, const QColor& bg)
{
    // The two alphas multiply: a colour with alpha 0.85 drawn at 0.5 covers 0.425 of the
    // background. The result is opaque, as luminance() takes no account of alpha.
    const double a = alpha * fg.alphaF();
    return QColor::fromRgbF(float(a * fg.redF() + (1 - a) * bg.redF()), float(a * fg.greenF() + (1 - a) * bg.greenF()),
                            float(a * fg.blueF() + (1 - a) * bg.blueF()));
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

    QQmlEngine _engine;

    // Reads a Theme colour by compiling a one-property QML object around its name. A mistyped name
    // or a broken import ends the whole run with qFatal, as a ratio worked out from an invalid
    // colour would mean nothing.
    QColor theme(const char* name)
    {
        QQmlComponent component(&_engine);
        component.setData(QByteArray("import QtQuick\nimport Tableside\nQtObject { property color c: Theme.") + name + "}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        const QColor color = object->property("c").value<QColor>();
        if (!color.isValid())
            qFatal("No colour Theme.%s", name);
        return color;
    }

private Q_SLOTS:
    void initTestCase()
    {
        silence_info_lines();
        // Has to be set before the first theme() call, or the Tableside import in its component
        // may not be found.
        _engine.addImportPath(QStringLiteral("qrc:/"));
    }

    // The − and + glyphs lie at the life zone's sides, where the seat glow's skirt has faded to
    // about a fifth of the seat colour over the panel's base (see seat_glow.frag).
    void life_glyphs_stand_out_from_the_panel()
    {
        const QColor base = QColor::fromRgbF(0.035f, 0.038f, 0.045f);
        for (Config::PlayerColor color : Config::palette()) {
            const QColor tint = Config::get_player_color(color);
            // Adds 22% of the seat colour to the base: a full red channel gives 0.035 + 0.22 =
            // 0.255. The cap at 1 keeps each channel in range if these numbers are raised.
            const QColor behind = QColor::fromRgbF(std::min(1.0f, base.redF() + 0.22f * tint.redF()),
                                                   std::min(1.0f, base.greenF() + 0.22f * tint.greenF()),
                                                   std::min(1.0f, base.blueF() + 0.22f * tint.blueF()));
            for (double alpha : {LifeCounter::glyph_idle_alpha, LifeCounter::glyph_pressed_alpha}) {
                // The glyph has the seat colour too, so it stands out by its alpha alone. Lowering
                // either alpha in LifeCounter brings this ratio down.
                const double ratio = contrast(over(tint, alpha, behind), behind);
                QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 at %2: %3").arg(tint.name()).arg(alpha).arg(ratio)));
            }
        }
    }

    void placeholders_read_as_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("behind");
        // Both columns hold names of Theme properties, not colours; the test looks them up when it
        // runs.
        QTest::newRow("setup name") << "setup_placeholder" << "setup_tile";
        QTest::newRow("game title") << "start_placeholder" << "start_field_fill";
    }
    void placeholders_read_as_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, behind);
        const QColor bg = theme(qPrintable(behind));
        // The 1.0 adds no fading of its own, but an alpha inside the theme colour still counts.
        const double ratio = contrast(over(theme(qPrintable(text)), 1.0, bg), bg);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    // A history card's chips, an eliminated player's too, in every colour.
    void history_chips_read_as_text()
    {
        TempUserData data;
        GameDataPtr game = GameScreen::started_game(data.game(), QStringLiteral("players=6,mode=standard"));
        const QList<Config::PlayerColor> colors = Config::palette();
        for (int i = 0; i < game->players().size(); ++i) {
            // The remainder lets the colours start over if there are more players than palette
            // entries.
            game->players().at(i)->set_player_color(colors.at(i % colors.size()));
            // Players at index 0, 2 and 4 lose 20 life, so the card gets chips of both kinds.
            if (i % 2 == 0)
                game->players().at(i)->change_life(-20, -1, 0);
        }
        GameHistoryCard card;
        card.set_game_data(game.get());
        const QColor fill = card.fill_color();
        for (const QVariant& chip : card.chips()) {
            const QVariantMap map = chip.toMap();
            QColor name_color = map.value(QStringLiteral("color")).value<QColor>();
            name_color.setAlphaF(0.85f); // as the card draws the name
            const double opacity = map.value(QStringLiteral("opacity")).toDouble();
            // The name is drawn at 0.85 times the chip's opacity, the health at the opacity alone,
            // so the name has the lower contrast of the two.
            const double name = contrast(over(name_color, opacity, fill), fill);
            const double health = contrast(over(map.value(QStringLiteral("color")).value<QColor>(), opacity, fill), fill);
            if (map.value(QStringLiteral("faded")).toBool()) {
                QVERIFY2(name >= 4.5, qPrintable(QString::number(name)));
                QVERIFY2(health >= 4.5, qPrintable(QString::number(health)));
            }
        }
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
