// Draws Vexlo's pictures and writes them into the assets folder:
//   main_background.bmp   the main window's picture, button faces and text-area panel included
//   app_icon.ico          the program's 16-colour icon
//   app_icon_image.bin    the icon's one image as the executable carries it (icon image 30001)
//   app_icon_group.bin    the icon group that points at that image (icon group 1)
//   vexlo.png             the same icon for the desktop entry
//   about_logo.jpg        the About box's logo
//
// Usage: vexlo_draw_assets <assets-dir>
// The output is committed; the build never runs this. Every bit of noise comes from a fixed
// seed, so drawing twice gives the same bytes.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRect>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// ---------------------------------------------------------------- small helpers

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "vexlo_draw_assets: %s\n", qPrintable(why));
    std::exit(1);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void putU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putI32(QByteArray &out, qint32 v)
{
    putU32(out, static_cast<quint32>(v));
}

int clampByte(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(clampByte(a.red() + (b.red() - a.red()) * t),
                  clampByte(a.green() + (b.green() - a.green()) * t),
                  clampByte(a.blue() + (b.blue() - a.blue()) * t));
}

// Value noise on an integer lattice; its own hash keeps the output the same on every
// compiler and library, which std's distributions do not promise.
class Noise
{
public:
    explicit Noise(quint32 seed) : m_seed(seed) {}

    double lattice(int x, int y) const
    {
        quint32 h = m_seed ^ (static_cast<quint32>(x) * 0x8da6b343u)
                    ^ (static_cast<quint32>(y) * 0xd8163841u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xffffffu) / double(0xffffff);
    }

    double smooth(double x, double y) const
    {
        const int ix = static_cast<int>(std::floor(x));
        const int iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
        const double bottom =
            lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
        return top + (bottom - top) * sy;
    }

    // Four octaves, in [0, 1].
    double fractal(double x, double y) const
    {
        double sum = 0, weight = 1, total = 0;
        for (int octave = 0; octave < 4; ++octave) {
            sum += smooth(x, y) * weight;
            total += weight;
            x *= 2.03;
            y *= 2.03;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    quint32 m_seed;
};

// ---------------------------------------------------------------- main_background

constexpr int backgroundWidth = 596;
constexpr int backgroundHeight = 468;
constexpr int bevelWidth = 6;

struct Face
{
    const char *word;
    QRect oval; // both bounds included, as the layout gives them
    QRect ink; // the white letters' bounding box
    QColor left; // the oval's colour at its left end ...
    QColor right; // ... and at its right end
};

const QColor topFaceLeft(189, 190, 254);
const QColor topFaceRight(124, 158, 250);
const QColor exitFaceLeft(165, 167, 249);
const QColor exitFaceRight(84, 103, 235);

QRect box(int x0, int x1, int y0, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

const std::array<Face, 6> faces{{
    {"Code", box(26, 118, 35, 65), box(50, 93, 42, 56), topFaceLeft, topFaceRight},
    {"Decode", box(126, 218, 35, 65), box(141, 205, 42, 56), topFaceLeft, topFaceRight},
    {"Random", box(233, 325, 35, 65), box(246, 317, 42, 56), topFaceLeft, topFaceRight},
    {"Clear", box(338, 430, 35, 65), box(362, 406, 42, 56), topFaceLeft, topFaceRight},
    {"About", box(438, 530, 35, 65), box(459, 512, 42, 56), topFaceLeft, topFaceRight},
    {"Exit", box(483, 575, 429, 459), box(514, 546, 437, 450), exitFaceLeft, exitFaceRight},
}};

const QRect panel = box(24, 561, 80, 341);
const QRect splotchBounds = box(12, 578, 70, 350);
const QColor panelLine(92, 92, 94);
const QColor splotchBlue(70, 76, 193);

// Light grey with soft veins and a faint lavender cast, like polished stone.
QColor marbleAt(const Noise &noise, int x, int y)
{
    const double turbulence = noise.fractal(x / 70.0, y / 55.0);
    const double vein = std::sin(x * 0.021 + y * 0.034 + turbulence * 9.0);
    const double grain = noise.fractal(x / 6.0 + 40, y / 6.0 + 40) - 0.5;
    // Veins are thin: only where the sine is near its crest or trough does the grey move.
    const double veinShade = std::pow(std::abs(vein), 6.0) * (vein > 0 ? 9.0 : -8.0);
    const double grey = 217 + veinShade + grain * 5.0;
    return QColor(clampByte(grey), clampByte(grey - 1), clampByte(grey + 3));
}

void drawGround(QImage &image)
{
    const Noise noise(0x5eed1001u);
    const QColor light(255, 255, 255);
    const QColor dark(77, 77, 79);
    for (int y = 0; y < backgroundHeight; ++y) {
        for (int x = 0; x < backgroundWidth; ++x) {
            QColor colour = marbleAt(noise, x, y);
            const int fromTop = y, fromLeft = x;
            const int fromRight = backgroundWidth - 1 - x, fromBottom = backgroundHeight - 1 - y;
            const int nearestLit = std::min(fromTop, fromLeft);
            const int nearestShaded = std::min(fromRight, fromBottom);
            const int nearest = std::min(nearestLit, nearestShaded);
            if (nearest < bevelWidth) {
                const double t = std::pow((bevelWidth - nearest) / double(bevelWidth), 1.3);
                // The diagonal through each far corner splits the lit edges from the shaded ones.
                colour = nearestLit <= nearestShaded ? mix(colour, light, t) : mix(colour, dark, t);
            }
            image.setPixelColor(x, y, colour);
        }
    }
}

// How far a coordinate lies beyond the panel's span [low, high], as a share of the way out
// to the splotches' bounds [outerLow, outerHigh].
double outwardShare(int v, int low, int high, int outerLow, int outerHigh)
{
    if (v < low)
        return double(low - v) / (low - outerLow);
    if (v > high)
        return double(v - high) / (outerHigh - high);
    return 0.0;
}

// A ragged band of dark blue around the panel: solid near the panel, breaking up into
// separate splotches towards the outside.
void drawSplotches(QImage &image)
{
    const Noise noise(0x5eed2002u);
    const Noise shade(0x5eed2003u);
    const Noise reach(0x5eed2004u);
    for (int y = splotchBounds.top(); y <= splotchBounds.bottom(); ++y) {
        for (int x = splotchBounds.left(); x <= splotchBounds.right(); ++x) {
            if (panel.contains(x, y))
                continue;
            // 0 on the panel's edge, 1 on the bounds.
            const double outward =
                std::max(outwardShare(x, panel.left(), panel.right(), splotchBounds.left(),
                                      splotchBounds.right()),
                         outwardShare(y, panel.top(), panel.bottom(), splotchBounds.top(),
                                      splotchBounds.bottom()));
            // Broad swells let some splotches spill out to the bounds while others fall short.
            const double swell = reach.fractal(x / 45.0, y / 45.0) - 0.5;
            const double threshold = 0.22 + 0.45 * outward * outward - 0.35 * swell * outward;
            if (noise.fractal(x / 7.0, y / 7.0) <= threshold)
                continue;
            const double tone = (shade.fractal(x / 5.0, y / 5.0) - 0.5) * 10.0;
            image.setPixelColor(x, y,
                                QColor(clampByte(splotchBlue.red() + tone * 0.6),
                                       clampByte(splotchBlue.green() + tone * 0.6),
                                       clampByte(splotchBlue.blue() + tone)));
        }
    }
    // The band must reach each side of its bounds; a small blob closes any side the noise missed.
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(splotchBlue);
    auto reaches = [&](auto inside) {
        for (int y = splotchBounds.top(); y <= splotchBounds.bottom(); ++y)
            for (int x = splotchBounds.left(); x <= splotchBounds.right(); ++x)
                if (inside(x, y) && !panel.contains(x, y) && image.pixelColor(x, y) == splotchBlue)
                    return true;
        return false;
    };
    if (!reaches([](int x, int) { return x == splotchBounds.left(); }))
        painter.drawRect(splotchBounds.left(), 200, 4, 5);
    if (!reaches([](int x, int) { return x == splotchBounds.right(); }))
        painter.drawRect(splotchBounds.right() - 3, 210, 4, 5);
    if (!reaches([](int, int y) { return y == splotchBounds.top(); }))
        painter.drawRect(300, splotchBounds.top(), 6, 3);
    if (!reaches([](int, int y) { return y == splotchBounds.bottom(); }))
        painter.drawRect(290, splotchBounds.bottom() - 2, 6, 3);
}

// The frame of the text area: white, sunk into the ground by a dark line and a soft shadow
// along its top and left sides only.
void drawPanel(QImage &image)
{
    static constexpr std::array<int, 7> shadowRows{150, 178, 200, 218, 232, 243, 250};
    static constexpr std::array<int, 5> shadowColumns{160, 192, 218, 237, 250};
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        for (int x = panel.left(); x <= panel.right(); ++x) {
            QColor colour(255, 255, 255);
            if (y <= 82 || x <= 25) {
                colour = panelLine;
            } else {
                int grey = 255;
                if (y <= 89)
                    grey = std::min(grey, shadowRows[y - 83]);
                if (x <= 30)
                    grey = std::min(grey, shadowColumns[x - 26]);
                colour = QColor(grey, grey, std::min(255, grey + 2));
            }
            image.setPixelColor(x, y, colour);
        }
    }
}

// Coverage of each pixel of the oval's box by the ellipse inscribed in it, 4x4 samples.
double ovalCoverage(const QRect &oval, int x, int y)
{
    const double a = oval.width() / 2.0, b = oval.height() / 2.0;
    const double cx = oval.left() + a, cy = oval.top() + b;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const double dx = (x + (sx + 0.5) / 4 - cx) / a;
            const double dy = (y + (sy + 0.5) / 4 - cy) / b;
            inside += dx * dx + dy * dy <= 1.0;
        }
    }
    return inside / 16.0;
}

void drawOval(QImage &image, const Face &face)
{
    const QRect &oval = face.oval;
    for (int y = oval.top(); y <= oval.bottom(); ++y) {
        for (int x = oval.left(); x <= oval.right(); ++x) {
            const double cover = ovalCoverage(oval, x, y);
            // Half-covered pixels belong wholly to the oval or wholly to the ground, so the
            // oval's outline is exactly its box.
            if (cover < 0.5)
                continue;
            const double across = double(x - oval.left()) / (oval.width() - 1);
            const double down = (y - oval.top()) / double(oval.height() - 1) - 0.5;
            QColor colour = mix(face.left, face.right, across);
            // A little light from above makes the oval read as a raised button.
            colour = down < 0 ? mix(colour, QColor(255, 255, 255), -down * 0.22)
                              : mix(colour, QColor(20, 30, 110), down * 0.22);
            const QColor ground = image.pixelColor(x, y);
            image.setPixelColor(x, y, mix(ground, colour, 0.7 + 0.3 * cover));
        }
    }
}

QFont wordFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(200);
    font.setBold(true);
    font.setItalic(true);
    const QFontInfo info(font);
    if (info.family() != QStringLiteral("Liberation Sans") || !info.italic())
        fail(QStringLiteral("the font Liberation Sans Bold Italic is needed (fonts-liberation2)"));
    return font;
}

// How much of each pixel of the ink box the word covers, when the word's outline is
// stretched to the box grown by the given margins (the growth is clipped off again).
std::vector<double> wordCoverage(const QPainterPath &word, const QRect &ink, const QMarginsF &grow)
{
    const QRectF from = word.boundingRect();
    const QRectF to = QRectF(ink.left(), ink.top(), ink.width(), ink.height()).marginsAdded(grow);
    QTransform transform;
    transform.translate(to.left(), to.top());
    transform.scale(to.width() / from.width(), to.height() / from.height());
    transform.translate(-from.left(), -from.top());

    QImage mask(ink.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-ink.left(), -ink.top());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(transform.map(word));
    painter.end();

    std::vector<double> coverage(std::size_t(ink.width() * ink.height()));
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            coverage[std::size_t(y * ink.width() + x)] = qGray(mask.pixel(x, y)) / 255.0;
    return coverage;
}

// The white word of a face. Its letters must fill their box to the pixel, so the outline
// is grown, a twentieth of a pixel at a time, on each side whose edge pixels are not yet
// ink.
void drawWord(QImage &image, const Face &face, const QFont &font)
{
    QPainterPath word;
    word.addText(0, 0, font, QString::fromLatin1(face.word));
    const QRect &ink = face.ink;
    QMarginsF grow(0, 0, 0, 0);
    std::vector<double> coverage;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 60)
            fail(QStringLiteral("cannot fit \"%1\" to its box").arg(face.word));
        coverage = wordCoverage(word, ink, grow);
        auto isInk = [&](int x, int y) {
            return coverage[std::size_t(y * ink.width() + x)] >= 0.5;
        };
        auto columnHasInk = [&](int x) {
            for (int y = 0; y < ink.height(); ++y)
                if (isInk(x, y))
                    return true;
            return false;
        };
        auto rowHasInk = [&](int y) {
            for (int x = 0; x < ink.width(); ++x)
                if (isInk(x, y))
                    return true;
            return false;
        };
        const bool left = columnHasInk(0), right = columnHasInk(ink.width() - 1);
        const bool top = rowHasInk(0), bottom = rowHasInk(ink.height() - 1);
        if (left && right && top && bottom)
            break;
        grow += QMarginsF(left ? 0 : 0.05, top ? 0 : 0.05, right ? 0 : 0.05, bottom ? 0 : 0.05);
    }
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            const double c = coverage[std::size_t(y * ink.width() + x)];
            // Pixels at least half covered are letter; the rest only soften its edge, and
            // stay well short of white, so the word's outline is exactly its box.
            const double alpha = c >= 0.5 ? 0.92 + 0.16 * (c - 0.5) : c * 0.7;
            const QPoint at(ink.left() + x, ink.top() + y);
            image.setPixelColor(at, mix(image.pixelColor(at), QColor(255, 255, 255), alpha));
        }
    }
}

// A 24-bit Windows bitmap, uncompressed, rows bottom-up.
QByteArray bmpBytes(const QImage &image)
{
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes * image.height());
    QByteArray out;
    out.append("BM", 2);
    putU32(out, 14 + 40 + pixelBytes);
    putU32(out, 0);
    putU32(out, 14 + 40);
    putU32(out, 40);
    putI32(out, image.width());
    putI32(out, image.height()); // positive: bottom-up
    putU16(out, 1);
    putU16(out, 24);
    putU32(out, 0); // BI_RGB
    putU32(out, pixelBytes);
    putI32(out, 3780); // 96 dots per inch
    putI32(out, 3780);
    putU32(out, 0);
    putU32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row.append(char(qBlue(p)));
            row.append(char(qGreen(p)));
            row.append(char(qRed(p)));
        }
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        out.append(row);
    }
    return out;
}

QImage drawBackground()
{
    QImage image(backgroundWidth, backgroundHeight, QImage::Format_RGB32);
    drawGround(image);
    drawSplotches(image);
    drawPanel(image);
    const QFont font = wordFont();
    for (const Face &face : faces) {
        drawOval(image, face);
        drawWord(image, face, font);
    }
    return image;
}

// ---------------------------------------------------------------- app_icon

// The standard 16-colour Windows palette, in its usual order.
constexpr std::array<QRgb, 16> iconPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

enum IconColour : quint8 {
    Black = 0,
    Maroon = 1,
    Navy = 4,
    Silver = 7,
    Grey = 8,
    Red = 9,
    Blue = 12,
    Cyan = 14,
    White = 15,
};

constexpr int iconSize = 32;
constexpr quint16 iconImageId = 30001;

using IconPixels = std::array<std::array<quint8, iconSize>, iconSize>; // [y][x]

void fillIcon(IconPixels &px, int x0, int y0, int x1, int y1, IconColour c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            px[std::size_t(y)][std::size_t(x)] = c;
}

// A folder: tab at the top left, body below, dark-grey shadow along the right and bottom,
// a white gleam along the top edge and a black outline.
void drawFolder(IconPixels &px, int x0, int y0, int width, int height, int tabWidth)
{
    const int x1 = x0 + width - 1, y1 = y0 + height - 1;
    fillIcon(px, x0, y0, x0 + tabWidth - 1, y0, Black); // tab outline
    fillIcon(px, x0, y0 + 1, x0 + tabWidth - 1, y0 + 1, Silver); // tab
    fillIcon(px, x0, y0 + 2, x1, y0 + 2, Black); // body top edge
    fillIcon(px, x0, y0 + 1, x0, y1, Black); // left edge
    fillIcon(px, x0 + tabWidth, y0 + 1, x0 + tabWidth, y0 + 1, Black);
    fillIcon(px, x0 + 1, y0 + 3, x1 - 1, y1 - 1, Silver); // body
    fillIcon(px, x0 + 1, y0 + 3, x1 - 1, y0 + 3, White); // gleam
    fillIcon(px, x1, y0 + 2, x1, y1, Black); // right edge
    fillIcon(px, x0, y1, x1, y1, Black); // bottom edge
    fillIcon(px, x1 + 1, y0 + 3, x1 + 1, y1 + 1, Grey); // shadow right
    fillIcon(px, x0 + 1, y1 + 1, x1 + 1, y1 + 1, Grey); // shadow bottom
}

IconPixels drawIconPixels()
{
    IconPixels px{};
    fillIcon(px, 0, 0, 31, 31, Blue);
    // Lit edges top and left, shaded edges right and bottom, split on the far diagonals.
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const int lit = std::min(x, y), shaded = std::min(31 - x, 31 - y);
            if (std::min(lit, shaded) < 2)
                px[std::size_t(y)][std::size_t(x)] = lit <= shaded ? Cyan : Navy;
        }
    }
    drawFolder(px, 3, 4, 16, 14, 6); // the large folder, upper left
    for (int x : {4, 13, 22}) // three small folders along the bottom
        drawFolder(px, x, 21, 6, 6, 3);
    // Division sign at the upper right: a bar between two dots, shaded dark red.
    fillIcon(px, 24, 4, 25, 5, Red);
    fillIcon(px, 26, 5, 26, 6, Maroon);
    fillIcon(px, 25, 6, 25, 6, Maroon);
    fillIcon(px, 21, 9, 28, 10, Red);
    fillIcon(px, 22, 11, 29, 11, Maroon);
    fillIcon(px, 29, 10, 29, 10, Maroon);
    fillIcon(px, 24, 14, 25, 15, Red);
    fillIcon(px, 26, 15, 26, 16, Maroon);
    fillIcon(px, 25, 16, 25, 16, Maroon);
    return px;
}

// The icon image as an icon file and an executable both hold it: a BITMAPINFOHEADER of
// double height, the palette, the 4-bit colour rows and the 1-bit mask rows, bottom-up.
QByteArray iconImageBytes(const IconPixels &px)
{
    QByteArray out;
    putU32(out, 40);
    putI32(out, iconSize);
    putI32(out, iconSize * 2); // colour rows and mask rows
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0);
    putU32(out, iconSize * iconSize / 2 + iconSize * 4);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (QRgb c : iconPalette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    for (int y = iconSize - 1; y >= 0; --y)
        for (int x = 0; x < iconSize; x += 2)
            out.append(char((px[std::size_t(y)][std::size_t(x)] << 4)
                            | px[std::size_t(y)][std::size_t(x) + 1]));
    out.append(QByteArray(iconSize * 4, '\0')); // every pixel opaque
    return out;
}

// The directory entry shared by the icon file (with the image's offset) and the icon
// group resource (with the image's resource id).
void putIconEntryHead(QByteArray &out, quint32 imageBytes)
{
    out.append(char(iconSize));
    out.append(char(iconSize));
    out.append(char(16));
    out.append('\0');
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, imageBytes);
}

QByteArray icoFileBytes(const QByteArray &image)
{
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1);
    putU16(out, 1);
    putIconEntryHead(out, quint32(image.size()));
    putU32(out, 6 + 16);
    out.append(image);
    return out;
}

QByteArray iconGroupBytes(const QByteArray &image)
{
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1);
    putU16(out, 1);
    putIconEntryHead(out, quint32(image.size()));
    putU16(out, iconImageId);
    return out;
}

QImage iconImage(const IconPixels &px)
{
    QImage image(iconSize, iconSize, QImage::Format_RGB32);
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x)
            image.setPixel(x, y, 0xff000000u | iconPalette[px[std::size_t(y)][std::size_t(x)]]);
    return image;
}

// ---------------------------------------------------------------- about_logo

// An emblem of two letter tiles joined by an arrow (one character becoming another),
// and the program's name.
QImage drawLogo()
{
    QImage image(226, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, 100);
    ground.setColorAt(0, QColor(250, 250, 255));
    ground.setColorAt(1, QColor(214, 216, 246));
    painter.fillRect(image.rect(), ground);
    painter.setPen(QPen(QColor(70, 76, 193), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, 224, 98), 10, 10);

    auto tile = [&](const QRectF &rect, const QColor &from, const QColor &to,
                    const QString &letter) {
        QLinearGradient fill(rect.topLeft(), rect.bottomRight());
        fill.setColorAt(0, from);
        fill.setColorAt(1, to);
        painter.setPen(QPen(QColor(40, 46, 140), 1.5));
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, 5, 5);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, letter);
    };
    tile(QRectF(12, 16, 30, 30), topFaceLeft, topFaceRight, QStringLiteral("a"));
    tile(QRectF(34, 52, 30, 30), exitFaceLeft, exitFaceRight, QStringLiteral("x"));

    QPainterPath arrow;
    arrow.moveTo(46, 31);
    arrow.cubicTo(58, 31, 62, 38, 60, 47);
    painter.setPen(QPen(QColor(70, 76, 193), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    QPolygonF head;
    head << QPointF(55, 44) << QPointF(60, 51) << QPointF(64.5, 44);
    painter.setBrush(QColor(70, 76, 193));
    painter.drawPolygon(head);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(44);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("Vexlo"));
    const QRectF bounds = name.boundingRect();
    name.translate(78 - bounds.left(), 50 + bounds.height() / 2 - bounds.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 90, 90));
    painter.drawPath(name.translated(2, 2));
    QLinearGradient letters(0, 50 - bounds.height() / 2, 0, 50 + bounds.height() / 2);
    letters.setColorAt(0, QColor(124, 158, 250));
    letters.setColorAt(1, QColor(52, 60, 170));
    painter.setBrush(letters);
    painter.setPen(QPen(QColor(30, 36, 120), 1));
    painter.drawPath(name);

    painter.setPen(QPen(QColor(124, 158, 250), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(80, 78), QPointF(212, 78));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: vexlo_draw_assets <assets-dir>"));
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    writeFile(dir + QStringLiteral("main_background.bmp"), bmpBytes(drawBackground()));

    const IconPixels iconPixels = drawIconPixels();
    const QByteArray image = iconImageBytes(iconPixels);
    writeFile(dir + QStringLiteral("app_icon.ico"), icoFileBytes(image));
    writeFile(dir + QStringLiteral("app_icon_image.bin"), image);
    writeFile(dir + QStringLiteral("app_icon_group.bin"), iconGroupBytes(image));
    if (!iconImage(iconPixels).save(dir + QStringLiteral("vexlo.png"), "PNG"))
        fail(QStringLiteral("cannot write vexlo.png"));

    if (!drawLogo().save(dir + QStringLiteral("about_logo.jpg"), "JPG", 92))
        fail(QStringLiteral("cannot write about_logo.jpg"));
    return 0;
}
