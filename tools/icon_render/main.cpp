// Renders the app's SVG icon to the PNG sizes of the hicolor theme at build time:
//   tableside_icon_render ICON.svg OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws one SVG afresh at each requested size, so that no PNG is scaled from another, and stops at
// the first failure with the files already written left in place: exit code 2 for bad arguments, 1
// for an unreadable icon or a failed write.
int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "Usage: %s ICON.svg OUT_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "Can't read the icon %s.\n", argv[1]);
        return 1;
    }
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "Bad size %s.\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would otherwise show wherever the icon is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // The result isn't checked here: a directory that can't be made shows up as a failed save.
        QDir().mkpath(dir);
        if (!image.save(QStringLiteral("%1/%2.png").arg(dir, name))) {
            std::fprintf(stderr, "Can't write %s/%s.png.\n", qPrintable(dir), qPrintable(name));
            return 1;
        }
    }
    return 0;
}
