/*
 * Shows one table preview in the middle of the window, with animation time driven by a
 * frame-stepping driver instead of the clock. The target checks its options, installs the driver,
 * creates the preview from QML and keeps it fitted to the window. Layout, labels and colours are
 * set before the player count, and a player order other than manual is played last. The driver has
 * to exist before the preview, so that the preview's animations run on its time from the start.
 */
#include <QAnimationDriver>
#include <QCommandLineParser>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "config.h"
#include "shot_targets.h"
#include "table_preview.h"

namespace {

const QCommandLineOption players_option({QStringLiteral("players")}, QStringLiteral("game: number of players, 2 to 6."),
                                        QStringLiteral("N"), QStringLiteral("4"));
const QCommandLineOption layout_option({QStringLiteral("layout")},
                                       QStringLiteral("game: seating layout (default: the count's first)."),
                                       QStringLiteral("NAME"));
const QCommandLineOption order_option({QStringLiteral("order")}, QStringLiteral("game: manual, keep or random."),
                                      QStringLiteral("ORDER"), QStringLiteral("manual"));
const QCommandLineOption labels_option({QStringLiteral("labels")},
                                       QStringLiteral("preview: seat numbers 1 to N in place of the life."));
const QCommandLineOption colors_option({QStringLiteral("colors")},
                                       QStringLiteral("preview: seat colours, comma-separated (#rrggbb)."),
                                       QStringLiteral("C1,C2,..."));
const QCommandLineOption at_option({QStringLiteral("at")},
                                   QStringLiteral("preview: freeze the animation this many seconds in."),
                                   QStringLiteral("SECONDS"));

// Steps animation time by exact frames up to a moment, then holds it there.
class FreezeDriver : public QAnimationDriver
{
public:
    // Takes the moment in seconds and keeps it in whole milliseconds, so 0.5 becomes 500. The
    // parent owns the driver, and the driver owns its timer.
    explicit FreezeDriver(double seconds, QObject* parent) : QAnimationDriver(parent), _until_ms(qint64(seconds * 1000))
    {
        // Makes this the driver of the thread's animations, whose time now comes from elapsed()
        // below.
        install();
        auto* timer = new QTimer(this);
        // An interval of 0 fires on each pass of the event loop, so the frames are stepped as fast
        // as the loop runs, not in real time.
        timer->setInterval(0);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            // With the timer stopped _ms no longer grows, and the animations hold at that moment.
            if (_ms >= _until_ms) {
                timer->stop();
                return;
            }
            // The last step is cut short to land on the moment exactly: for 100 ms the time goes
            // 16, 32 and so on to 96, then 100. It is raised before advance(), which has the
            // animations read it through elapsed().
            _ms = std::min(_ms + 16, _until_ms);
            advance();
        });
        timer->start();
    }
    qint64 elapsed() const override { return _ms; }

private:
    qint64 _until_ms;
    qint64 _ms = 0;
};

// The result counts only when ok is true; for unknown text Manual is merely a value to return.
Config::PlayerOrder order_from(const QString& text, bool* ok)
{
    *ok = true;
    if (text == QLatin1String("manual"))
        return Config::PlayerOrder::Manual;
    if (text == QLatin1String("keep"))
        return Config::PlayerOrder::KeepOrderRandomFirstPlayer;
    if (text == QLatin1String("random"))
        return Config::PlayerOrder::RandomOrderRandomFirstPlayer;
    *ok = false;
    return Config::PlayerOrder::Manual;
}

const ShotTargets::Registrar preview_target(
    QStringLiteral("preview"), QStringLiteral("one table preview, dealt in (or frozen with --at)"),
    {players_option, layout_option, order_option, labels_option, colors_option, at_option},
    [](const QCommandLineParser& parser, QQmlEngine& engine, QQuickWindow& window, QString* error) -> QQuickItem* {
        const int players = parser.isSet(players_option) ? parser.value(players_option).toInt() : 4;
        // Text that is not a number reads as 0 and is refused here too.
        if (players < 1 || players > 6) {
            *error = QStringLiteral("--players takes 1 to 6.");
            return nullptr;
        }
        bool ok = true;
        const Config::PlayerOrder order =
            parser.isSet(order_option) ? order_from(parser.value(order_option), &ok) : Config::PlayerOrder::Manual;
        if (!ok) {
            *error = QStringLiteral("--order takes manual, keep or random.");
            return nullptr;
        }
        // Without --at the time runs to 10 seconds, or 625 steps of 16 ms, and then stops as well.
        new FreezeDriver(parser.isSet(at_option) ? parser.value(at_option).toDouble() : 10.0, &window);

        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tableside/TablePreviewView.qml")));
        auto* preview = qobject_cast<TablePreview*>(component.create());
        if (!preview) {
            *error = component.errorString();
            return nullptr;
        }
        // The content item makes the preview visible, while the window owns it and deletes it.
        preview->setParentItem(window.contentItem());
        preview->setParent(&window);
        // Takes 80% of the window each way and centres it: a window of 1000 by 800 gives 800 by
        // 640 at (100, 80).
        auto fit = [preview, &window] {
            const QSizeF size(window.width() * 0.8, window.height() * 0.8);
            preview->setSize(size);
            preview->setPosition(QPointF((window.width() - size.width()) / 2, (window.height() - size.height()) / 2));
        };
        fit();
        // The preview is the context of both connections, so they end with it and never resize a
        // deleted item.
        QObject::connect(&window, &QQuickWindow::widthChanged, preview, fit);
        QObject::connect(&window, &QQuickWindow::heightChanged, preview, fit);

        if (parser.isSet(layout_option)) {
            // The name is resolved together with the player count, since layouts belong to a
            // count.
            const Config::SeatLayout layout = Config::seat_layout_from_string(parser.value(layout_option), players);
            preview->set_seat_layout(int(layout));
        }
        if (parser.isSet(labels_option)) {
            QStringList labels;
            for (int i = 1; i <= players; ++i)
                labels.append(QString::number(i));
            preview->set_seat_labels(labels);
        }
        if (parser.isSet(colors_option)) {
            QList<QColor> colors;
            // Spaces around a colour are trimmed, and empty parts are dropped without holding a
            // seat: "#ff0000,,#00ff00" gives two colours, not three.
            for (const QString& name : parser.value(colors_option).split(u',', Qt::SkipEmptyParts))
                colors.append(QColor::fromString(name.trimmed()));
            preview->set_custom_seat_colors(colors);
        }
        preview->set_players_count(players, true);
        if (order != Config::PlayerOrder::Manual)
            preview->play_player_order(order, true);
        return preview;
    });

} // namespace
