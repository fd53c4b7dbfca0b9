// Draws the 75 card-symbol icons: each glyph of mana-font on a disc of its mana colour, as the
// symbols are printed on cards (split discs for hybrid symbols, half a disc for the half
// symbols), with a small dark shadow under the disc.
//   mana_icons SVG_DIR OUT_DIR [SIZE]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

// Disc colours (from the package's own cost styles).
const QColor white_mana(0xf0, 0xf2, 0xc0);
const QColor blue_mana(0xb5, 0xcd, 0xe3);
const QColor black_mana(0xac, 0xa2, 0x9a);
const QColor red_mana(0xdb, 0x86, 0x64);
const QColor green_mana(0x93, 0xb4, 0x83);
const QColor generic_mana(0xbe, 0xb9, 0xb2);
const QColor ink(0x11, 0x11, 0x11);
const QColor shadow(0x11, 0x11, 0x11, 200);

// Looks at a single letter: digits, C, X and the null QChar() end in the default case and get the
// generic grey.
QColor colour_of(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'W': return white_mana;
    case 'U': return blue_mana;
    case 'B': return black_mana;
    case 'R': return red_mana;
    case 'G': return green_mana;
    default: return generic_mana;
    }
}

QString svg_of(const QString& part)
{
    // A symbol missing from this table gets its lower-case name, so "T" gives tap.svg but "W"
    // gives w.svg and "100" gives 100.svg. A new symbol whose file is called something else needs
    // an entry here.
    static const QHash<QString, QString> named{
        {"A", "acorn"}, {"CHAOS", "chaos"}, {"Q", "untap"}, {"T", "tap"}, {"TK", "ticket"},
        {"PW", "planeswalker"}, {"HALF", "half"}, {"INFINITY", "infinity"},
    };
    return named.value(part, part.toLower()) + QStringLiteral(".svg");
}

class Painter
{
public:
    Painter(const QString& svg_dir, int size) : _svg_dir(svg_dir), _size(size) {}

    // The glyph, tinted, fitted into the box (keeping its proportions).
    bool glyph(QPainter& painter, const QString& part, const QRectF& box, const QColor& colour) const
    {
        QSvgRenderer renderer(QDir(_svg_dir).filePath(svg_of(part)));
        if (!renderer.isValid()) {
            QTextStream(stderr) << "No glyph for " << part << Qt::endl;
            return false;
        }
        const QSizeF view = renderer.viewBoxF().size();
        // The smaller ratio wins, so the glyph fits both ways without distortion: a 32 x 16 view
        // box in a 64 x 64 box gives min(2, 4) = 2 and a 64 x 32 glyph, which is then centred in
        // the box.
        const double scale = std::min(box.width() / view.width(), box.height() / view.height());
        const QSizeF fitted = view * scale;
        // The layer is as large as the icon, so box can be used in icon coordinates and the layer
        // is drawn back at 0, 0 without an offset.
        QImage layer(_size, _size, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p, QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted));
            // SourceIn keeps the alpha already in the layer and replaces its colour, so the fill
            // tints the glyph and leaves the empty pixels empty. This needs the separate layer:
            // done straight on the icon, it would recolour the disc as well.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(layer.rect(), colour);
        }
        painter.drawImage(0, 0, layer);
        return true;
    }

    // Builds one icon in a fixed order, shadow, disc, then glyph, since each step paints over the
    // one before. The name picks one of three layouts: half symbol, split disc or whole disc. A
    // glyph that can't be loaded makes the result nullopt, so a disc without its glyph is never
    // handed out.
    std::optional<QImage> draw(const QString& name) const
    {
        QImage image(_size, _size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = _size;
        // The disc leaves room for its shadow at the left and the bottom. At size 100 the disc
        // spans 6 to 96 across and 3 to 93 down, and the shadow 3 to 93 and 7 to 97, so neither is
        // cut off by the image's edge.
        const QRectF disc(s * 0.06, s * 0.03, s * 0.9, s * 0.9);
        const QRectF shadow_disc = disc.translated(-s * 0.03, s * 0.04);
        const QRectF big_box = disc.adjusted(s * 0.2, s * 0.2, -s * 0.2, -s * 0.2);

        QPainterPath circle;
        circle.addEllipse(disc);
        QPainterPath shadow_circle;
        shadow_circle.addEllipse(shadow_disc);

        const QStringList parts = parts_of(name);
        bool ok = true;
        // Tested before the part count, because parts_of() keeps these two names whole and they
        // would otherwise be drawn as plain symbols.
        if (name == "HR" || name == "HW") {
            // Half a symbol: the left half of the coloured disc and its glyph.
            const QString colour_part = name.mid(1);
            QPainterPath left;
            left.addRect(QRectF(0, 0, disc.center().x(), s));
            painter.setClipPath(left);
            painter.fillPath(shadow_circle, shadow);
            painter.fillPath(circle, colour_of(colour_part[0]));
            painter.setClipping(false);
            QImage glyph_layer(_size, _size, QImage::Format_ARGB32_Premultiplied);
            glyph_layer.fill(Qt::transparent);
            {
                QPainter p(&glyph_layer);
                p.setRenderHint(QPainter::Antialiasing);
                ok = glyph(p, colour_part, big_box, ink);
                p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                p.fillPath(left, Qt::black);
            }
            painter.drawImage(0, 0, glyph_layer);
        } else if (parts.size() >= 2 && parts[1] != "P") {
            // Hybrid: the disc split from top right to bottom left, one half for each part.
            const bool phyrexian = parts.size() == 3;
            painter.fillPath(shadow_circle, shadow);
            QPainterPath upper_left;
            // The two triangles share the diagonal from the top right to the bottom left corner
            // and together cover the disc's square, so cutting the circle with them gives two
            // halves that meet.
            upper_left.moveTo(disc.topLeft());
            upper_left.lineTo(disc.topRight());
            upper_left.lineTo(disc.bottomLeft());
            upper_left.closeSubpath();
            QPainterPath lower_right;
            lower_right.moveTo(disc.topRight());
            lower_right.lineTo(disc.bottomRight());
            lower_right.lineTo(disc.bottomLeft());
            lower_right.closeSubpath();
            // A digit counts as generic here: "2W" gets a grey upper half and a white lower half.
            painter.fillPath(circle.intersected(upper_left), colour_of(parts[0][0]));
            painter.fillPath(circle.intersected(lower_right), colour_of(parts[1][0]));
            const double small = s * 0.34;
            // The two boxes mirror each other about the disc's centre. At size 100 the first spans
            // 19 to 53 across and 15 to 49 down, the second 49 to 83 and 47 to 81.
            const QRectF first_box(disc.left() + s * 0.13, disc.top() + s * 0.12, small, small);
            const QRectF second_box(disc.right() - s * 0.13 - small, disc.bottom() - s * 0.12 - small, small, small);
            // With three parts, as in "BGP", B and G only give the colours and both halves carry
            // the P glyph. With two parts, each half carries its own.
            ok = glyph(painter, phyrexian ? "P" : parts[0], first_box, ink)
                 && glyph(painter, phyrexian ? "P" : parts[1], second_box, ink);
        } else {
            const QString part = parts.size() == 2 ? "P" : parts[0];   // X/P: the Phyrexian glyph on X's colour
            // Q reverses the scheme: a dark disc with a light shadow and a white glyph.
            const bool untap = name == "Q";
            painter.fillPath(shadow_circle, untap ? QColor(0xee, 0xee, 0xee, 220) : shadow);
            // Names kept whole, such as "PW" or "100", pass a null QChar and so get the generic
            // colour, whatever their first letter is.
            painter.fillPath(circle, untap ? ink : colour_of(parts[0].size() == 1 ? parts[0][0] : QChar()));
            // A number of several digits is wider than it is high, and in the square box its width
            // would shrink it. At size 100 the square is 50 x 50, two digits get 62 x 50 and three
            // or more get 70 x 40.
            QRectF box = big_box;
            if (part.size() >= 3 && part[0].isDigit())
                box = disc.adjusted(s * 0.1, s * 0.25, -s * 0.1, -s * 0.25);   // wide numbers
            else if (part.size() == 2 && part[0].isDigit())
                box = disc.adjusted(s * 0.14, s * 0.2, -s * 0.14, -s * 0.2);
            ok = glyph(painter, part, box, untap ? QColor(Qt::white) : ink);
        }
        // Ended by hand, because the return value is built before painter would go out of scope,
        // and the image should no longer be painted on by then.
        painter.end();
        if (!ok)
            return std::nullopt;
        return image;
    }

private:
    // "B/G/P" -> B, G, P; plain names stay whole.
    static QStringList parts_of(const QString& name)
    {
        // Splits names of two or three characters into letters: "BGP" gives B, G, P. The empty
        // separator also yields an empty string at both ends, which SkipEmptyParts drops. A new
        // short name that stands for one glyph must join the exceptions, or it is drawn as a
        // hybrid.
        if (name.size() >= 2 && name.size() <= 3 && name != "TK" && name != "PW" && name != "HR" && name != "HW"
            && !name[0].isDigit())
            return name.split(QString(), Qt::SkipEmptyParts);
        // "2W" becomes 2 and W, while "20" has a digit in second place and stays a whole number.
        if (name.size() == 2 && name[0] == '2' && !name[1].isDigit())
            return {"2", name.mid(1)};
        return {name};
    }

    QString _svg_dir;
    int _size;
};

} // namespace

int main(int argc, char* argv[])
{
    // Built before argc is checked, because Qt takes its own options, such as -platform, out of
    // argc and argv.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: mana_icons SVG_DIR OUT_DIR [SIZE]\n");
        return 2;
    }
    const QString svg_dir = QString::fromLocal8Bit(argv[1]);
    const QString out_dir = QString::fromLocal8Bit(argv[2]);
    const int size = argc > 3 ? std::atoi(argv[3]) : 128;
    QDir().mkpath(out_dir);

    // File names of the 75 icons (the symbol without braces and slashes).
    QStringList names;
    for (int i = 0; i <= 20; ++i)
        names.append(QString::number(i));
    names << "100" << "1000000";
    names << "A" << "B" << "BG" << "BGP" << "BP" << "BR" << "BRP" << "C" << "CHAOS" << "E" << "G" << "GP" << "GU"
          << "GUP" << "GW" << "GWP" << "HR" << "HW" << "Q" << "P" << "PW" << "R" << "RG" << "RGP" << "RP" << "RW"
          << "RWP" << "S" << "T" << "TK" << "U" << "UB" << "UBP" << "UP" << "UR" << "URP" << "W" << "WB" << "WBP"
          << "WP" << "WU" << "WUP" << "X" << "Y" << "Z";
    names << "2B" << "2G" << "2R" << "2U" << "2W";
    names << "HALF" << "INFINITY";

    const Painter painter(svg_dir, size);
    int written = 0;
    // MANA_ICONS_SHEET=file.png also writes all icons on one sheet, to look at them at once.
    const QString sheet_path = qEnvironmentVariable("MANA_ICONS_SHEET");
    // Ten columns by eight rows make 80 cells, enough for the 75 icons. A list of more than 80
    // names needs more rows.
    QImage sheet(size * 10, size * 8, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    for (const QString& name : names) {
        const std::optional<QImage> image = painter.draw(name);
        const QString path = QDir(out_dir).filePath(name + ".png");
        // The first failure ends the run: icons already saved stay in the directory, but the sheet
        // is not written.
        if (!image || !image->save(path, "PNG")) {
            QTextStream(stderr) << "Failed: " << name << Qt::endl;
            return 1;
        }
        if (!sheet_path.isEmpty()) {
            QPainter sheet_painter(&sheet);
            // Icons run along the rows in list order: with 23 already written, the next goes to
            // column 3, row 2, counted from 0.
            sheet_painter.drawImage((written % 10) * size, (written / 10) * size, *image);
        }
        ++written;
    }
    if (!sheet_path.isEmpty())
        sheet.save(sheet_path);
    QTextStream(stdout) << written << " icons written to " << out_dir << Qt::endl;
    // 21 numbers from 0 to 20, 2 large ones, 45 letter names, 5 with a 2 and 2 words make 75.
    // Change this count together with the list, or a complete run reports failure.
    return written == 75 ? 0 : 1;
}
