// Holds the committed pictures to what the program relies on: the button faces and the text
// area's panel sit where the main window's controls expect them, the icon is the 16-colour
// image that Windows and the desktop entry take, the build really packs all three, and the
// generator still draws them.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

const QString assetsDir = QStringLiteral(VEXLO_ASSETS_DIR);

QByteArray readAsset(const QString &name)
{
    QFile file(assetsDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 i32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// Both bounds included, as the layout gives its boxes.
QRect box(int x0, int x1, int y0, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

const QRect panel = box(24, 561, 80, 341);
const QRect splotchBounds = box(12, 578, 70, 350);
constexpr int bevelWidth = 6;

// The label buttons' rectangles, in pixels, as the main window places them; the Exit
// label's 36 2/3 rows are rounded to the nearest pixel, 37.
const std::array<QRect, 6> labelButtons{
    QRect(24, 32, 97, 35),  QRect(120, 32, 105, 35), QRect(232, 32, 97, 35),
    QRect(336, 32, 97, 35), QRect(432, 32, 105, 35), QRect(480, 426, 97, 37),
};

bool onLabelButton(int x, int y)
{
    return std::any_of(labelButtons.begin(), labelButtons.end(),
                       [&](const QRect &r) { return r.contains(x, y); });
}

// The white words on the faces, in the same order: each box just holds its letters.
const std::array<QRect, 6> wordBoxes{
    box(50, 93, 42, 56),   box(141, 205, 42, 56), box(246, 317, 42, 56),
    box(362, 406, 42, 56), box(459, 512, 42, 56), box(514, 546, 437, 450),
};

bool onWord(int x, int y)
{
    return std::any_of(wordBoxes.begin(), wordBoxes.end(),
                       [&](const QRect &r) { return r.contains(x, y); });
}

bool isOvalBlue(QRgb p)
{
    return qBlue(p) - qRed(p) >= 25 && qBlue(p) >= 150;
}
bool isWhiteInk(QRgb p)
{
    return std::min({qRed(p), qGreen(p), qBlue(p)}) >= 235;
}
bool isSplotchBlue(QRgb p)
{
    return qBlue(p) - qRed(p) >= 70 && qRed(p) <= 120 && qGreen(p) <= 130;
}
bool isGround(QRgb p)
{
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high - low <= 12 && low >= 190 && high <= 234;
}

QRect boundsOf(const QImage &image, const QRect &within, const std::function<bool(QRgb)> &test)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString describe(const QRect &r)
{
    return QStringLiteral("x %1-%2, y %3-%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

QString describe(QRgb p)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

bool near(QRgb p, const QColor &c, int tolerance)
{
    return std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance
           && std::abs(qBlue(p) - c.blue()) <= tolerance;
}

int brightness(QRgb p)
{
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3;
}

// Decodes the bitmap from its bytes, so the checks see the rows in the order the file
// stores them and not as an image reader might fix them up.
QImage decodeBackground(const QByteArray &bmp)
{
    const int width = i32(bmp, 18), height = i32(bmp, 22);
    const int rowBytes = (width * 3 + 3) & ~3;
    const qsizetype pixels = u32(bmp, 10);
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const char *line = bmp.constData() + pixels + qsizetype(row) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const auto *p = reinterpret_cast<const uchar *>(line + x * 3);
            image.setPixel(x, height - 1 - row, qRgb(p[2], p[1], p[0]));
        }
    }
    return image;
}

// The size and number of components in a JPEG's frame header, found by walking the markers.
struct JpegFrame
{
    QSize size;
    int components = 0;
};

JpegFrame jpegFrame(const QByteArray &jpeg)
{
    qsizetype at = 2;
    while (at + 10 <= jpeg.size() && quint8(jpeg[at]) == 0xff) {
        const quint8 marker = quint8(jpeg[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            return {QSize(qFromBigEndian<quint16>(jpeg.constData() + at + 7),
                          qFromBigEndian<quint16>(jpeg.constData() + at + 5)),
                    quint8(jpeg[at + 9])};
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return {};
}

// A drawn picture is held to the committed one within what a new FreeType, Qt rasteriser or
// libjpeg may change by itself: such an update moves anti-aliased edges and JPEG blocks by a
// few levels, and a pixel here and there by more, while a changed word or a moved face
// changes a good part of the pixels around it. So the pictures are compared in blocks of
// 16 by 16 pixels, none of which may hold more than `share` of pixels (by default a 25th:
// 10 of its 256) with a channel off by more than `bound`. Returns the block that strays
// furthest, or nothing when none does.
QString strayBlock(const QImage &committed, const QImage &drawn, int bound, double share = 0.04)
{
    constexpr int blockSize = 16;
    QString worst;
    double worstShare = share;
    for (int top = 0; top < committed.height(); top += blockSize) {
        for (int left = 0; left < committed.width(); left += blockSize) {
            const QRect block = QRect(left, top, blockSize, blockSize) & committed.rect();
            int off = 0, largest = 0;
            for (int y = block.top(); y <= block.bottom(); ++y) {
                for (int x = block.left(); x <= block.right(); ++x) {
                    const QRgb a = committed.pixel(x, y), b = drawn.pixel(x, y);
                    const int difference =
                        std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                    off += difference > bound;
                    largest = std::max(largest, difference);
                }
            }
            const double offShare = double(off) / (block.width() * block.height());
            if (offShare > worstShare) {
                worstShare = offShare;
                worst =
                    QStringLiteral("%1: %2 of its %3 pixels differ by more than %4, by up to %5")
                        .arg(describe(block))
                        .arg(off)
                        .arg(block.width() * block.height())
                        .arg(bound)
                        .arg(largest);
            }
        }
    }
    return worst;
}

// The standard 16-colour Windows palette.
constexpr std::array<QRgb, 16> standardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};
enum : int { Black = 0, Maroon = 1, Navy = 4, Silver = 7, Grey = 8, Red = 9, Blue = 12, Cyan = 14 };

constexpr qsizetype iconImageOffset = 22;
constexpr qsizetype iconImageSize = 40 + 16 * 4 + 32 * 16 + 32 * 4;

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void backgroundFile();
    void backgroundBevel_data();
    void backgroundBevel();
    void backgroundGround();
    void panelFrame();
    void faces_data();
    void faces();
    void splotchBorder();

    void iconFile();
    void iconPicture();
    void iconWindowsResources();
    void desktopIcon();

    void logoFile();

    void resourcesLoad();

    void generatorDrawsTheIcon();
    void generatorDrawsTheBackground();
    void generatorDrawsTheLogo();

private:
    QRgb iconColour(int x, int y) const;
    bool drawAssets();
    QByteArray readDrawn(const QString &name) const;

    QTemporaryDir m_drawn;
    bool m_drawAttempted = false;
    QString m_drawFailure;

    QByteArray m_bmp;
    QImage m_background;
    QByteArray m_ico;
    // Palette index of each icon pixel, [y][x].
    std::array<std::array<int, 32>, 32> m_icon{};
};

void TestAssets::initTestCase()
{
    m_bmp = readAsset(QStringLiteral("main_background.bmp"));
    QVERIFY2(m_bmp.size() > 54, "main_background.bmp is missing");
    m_ico = readAsset(QStringLiteral("app_icon.ico"));
    QVERIFY2(m_ico.size() >= iconImageOffset + iconImageSize, "app_icon.ico is missing or short");

    QCOMPARE(i32(m_bmp, 18), 596);
    QCOMPARE(i32(m_bmp, 22), 468);
    m_background = decodeBackground(m_bmp);

    // Colour rows bottom-up, two pixels a byte, high nibble first.
    const qsizetype pixels = iconImageOffset + 40 + 16 * 4;
    for (int row = 0; row < 32; ++row) {
        for (int x = 0; x < 32; ++x) {
            const quint8 byte = quint8(m_ico[pixels + row * 16 + x / 2]);
            m_icon[std::size_t(31 - row)][std::size_t(x)] = x % 2 ? byte & 0x0f : byte >> 4;
        }
    }
}

void TestAssets::backgroundFile()
{
    QCOMPARE(m_bmp.left(2), QByteArray("BM"));
    const int rowBytes = 596 * 3; // already a multiple of four
    QCOMPARE(u32(m_bmp, 2), quint32(m_bmp.size()));
    QCOMPARE(u32(m_bmp, 10), 54u); // pixels right after the two headers
    QCOMPARE(u32(m_bmp, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(i32(m_bmp, 18), 596);
    QCOMPARE(i32(m_bmp, 22), 468); // positive: rows bottom-up
    QCOMPARE(u16(m_bmp, 26), quint16(1));
    QCOMPARE(u16(m_bmp, 28), quint16(24));
    QCOMPARE(u32(m_bmp, 30), 0u); // BI_RGB, uncompressed
    QCOMPARE(u32(m_bmp, 46), 0u); // no palette
    QCOMPARE(m_bmp.size(), qsizetype(54 + rowBytes * 468));

    // A reader that stored the rows the other way round would put the bottom's dark rim on top.
    QVERIFY2(brightness(m_background.pixel(298, 0)) > brightness(m_background.pixel(298, 467)),
             "the rows are not stored bottom-up");
    QImage viaQt(assetsDir + QStringLiteral("/main_background.bmp"));
    QCOMPARE(viaQt.convertToFormat(QImage::Format_RGB32), m_background);
}

void TestAssets::backgroundBevel_data()
{
    QTest::addColumn<QPoint>("edge");
    QTest::addColumn<QPoint>("inward");
    QTest::addColumn<QColor>("edgeColour");

    const QColor white(255, 255, 255), dark(77, 77, 79);
    QTest::newRow("top lightens to white") << QPoint(298, 0) << QPoint(0, 1) << white;
    QTest::newRow("left lightens to white") << QPoint(0, 200) << QPoint(1, 0) << white;
    QTest::newRow("right darkens") << QPoint(595, 200) << QPoint(-1, 0) << dark;
    QTest::newRow("bottom darkens") << QPoint(298, 467) << QPoint(0, -1) << dark;
}

void TestAssets::backgroundBevel()
{
    QFETCH(QPoint, edge);
    QFETCH(QPoint, inward);
    QFETCH(QColor, edgeColour);

    const QRgb outer = m_background.pixel(edge);
    QVERIFY2(near(outer, edgeColour, 6), qPrintable(describe(outer)));
    // The rim fades steadily into the ground over its six pixels.
    const bool lit = edgeColour == QColor(255, 255, 255);
    for (int step = 1; step <= bevelWidth; ++step) {
        const int before = brightness(m_background.pixel(edge + inward * (step - 1)));
        const int now = brightness(m_background.pixel(edge + inward * step));
        QVERIFY2(lit ? now <= before : now >= before,
                 qPrintable(QStringLiteral("step %1").arg(step)));
    }
    QVERIFY(isGround(m_background.pixel(edge + inward * bevelWidth)));
}

// Outside the faces, the panel with its border and the rim there is only marbled ground.
void TestAssets::backgroundGround()
{
    const QRect inner = m_background.rect().marginsRemoved(
        QMargins(bevelWidth, bevelWidth, bevelWidth, bevelWidth));
    double sum = 0, sumSquares = 0, tint = 0;
    int count = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (splotchBounds.contains(x, y))
                continue;
            if (onLabelButton(x, y))
                continue;
            const QRgb p = m_background.pixel(x, y);
            if (!isGround(p))
                QFAIL(qPrintable(
                    QStringLiteral("a mark at (%1,%2): %3").arg(x).arg(y).arg(describe(p))));
            sum += brightness(p);
            sumSquares += brightness(p) * brightness(p);
            tint += qBlue(p) - qRed(p);
            ++count;
        }
    }
    const double mean = sum / count;
    const double spread = std::sqrt(sumSquares / count - mean * mean);
    QVERIFY2(std::abs(mean - 217) <= 4, qPrintable(QString::number(mean)));
    QVERIFY2(spread >= 1.5 && spread <= 10,
             qPrintable(QStringLiteral("no marbling: spread %1").arg(spread)));
    QVERIFY2(tint / count >= 1 && tint / count <= 8,
             qPrintable(QStringLiteral("tint %1").arg(tint / count)));
}

void TestAssets::panelFrame()
{
    auto all = [&](const QRect &area, const std::function<bool(QRgb)> &test, const char *what) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (!test(m_background.pixel(x, y)))
                    return QStringLiteral("%1 fails at (%2,%3): %4")
                        .arg(what)
                        .arg(x)
                        .arg(y)
                        .arg(describe(m_background.pixel(x, y)));
        return QString();
    };
    auto darkGrey = [](QRgb p) {
        return brightness(p) <= 120 && std::abs(qRed(p) - qBlue(p)) <= 8;
    };
    auto pureWhite = [](QRgb p) { return p == qRgb(255, 255, 255); };
    auto light = [](QRgb p) { return brightness(p) >= 240; };

    QString problem = all(box(24, 561, 80, 82), darkGrey, "dark line along the top");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = all(box(24, 25, 80, 341), darkGrey, "dark line along the left");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = all(box(31, 560, 90, 338), pureWhite, "white inside the shadow");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = all(box(561, 561, 90, 341), light, "right side without a dark line");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = all(box(31, 561, 339, 341), light, "bottom side without a dark line");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The shadow: grey between the line and the white, fading towards the inside.
    auto shadowFades = [&](QPoint from, QPoint step, int length) {
        int previous = brightness(m_background.pixel(from - step)); // the dark line
        for (int i = 0; i < length; ++i) {
            const int now = brightness(m_background.pixel(from + step * i));
            if (now < previous || now >= 255)
                return false;
            previous = now;
        }
        return brightness(m_background.pixel(from + step * length)) == 255;
    };
    QVERIFY2(shadowFades(QPoint(300, 83), QPoint(0, 1), 7), "shadow rows 83-89");
    QVERIFY2(shadowFades(QPoint(26, 200), QPoint(1, 0), 5), "shadow columns 26-30");
}

void TestAssets::faces_data()
{
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QMargins>("margins"); // between the label and its oval
    QTest::addColumn<QRect>("oval");
    QTest::addColumn<QRect>("word");
    QTest::addColumn<QColor>("leftColour");
    QTest::addColumn<QColor>("rightColour");

    const QColor topLeft(189, 190, 254), topRight(124, 158, 250);
    QTest::newRow("Code") << labelButtons[0] << QMargins(2, 3, 2, 1) << box(26, 118, 35, 65)
                          << wordBoxes[0] << topLeft << topRight;
    QTest::newRow("Decode") << labelButtons[1] << QMargins(6, 3, 6, 1) << box(126, 218, 35, 65)
                            << wordBoxes[1] << topLeft << topRight;
    QTest::newRow("Random") << labelButtons[2] << QMargins(1, 3, 3, 1) << box(233, 325, 35, 65)
                            << wordBoxes[2] << topLeft << topRight;
    QTest::newRow("Clear") << labelButtons[3] << QMargins(2, 3, 2, 1) << box(338, 430, 35, 65)
                           << wordBoxes[3] << topLeft << topRight;
    QTest::newRow("About") << labelButtons[4] << QMargins(6, 3, 6, 1) << box(438, 530, 35, 65)
                           << wordBoxes[4] << topLeft << topRight;
    QTest::newRow("Exit") << labelButtons[5] << QMargins(3, 3, 1, 3) << box(483, 575, 429, 459)
                          << wordBoxes[5] << QColor(165, 167, 249) << QColor(84, 103, 235);
}

void TestAssets::faces()
{
    QFETCH(QRect, label);
    QFETCH(QMargins, margins);
    QFETCH(QRect, oval);
    QFETCH(QRect, word);
    QFETCH(QColor, leftColour);
    QFETCH(QColor, rightColour);

    QCOMPARE(oval.size(), QSize(93, 31));
    // Searched over the whole label, so a stray mark or a neighbour's edge would show too.
    const QRect blue = boundsOf(m_background, label, isOvalBlue);
    QVERIFY2(blue == oval, qPrintable(describe(blue)));
    const QRect white = boundsOf(m_background, label, isWhiteInk);
    QVERIFY2(white == word, qPrintable(describe(white)));
    QCOMPARE(label.marginsRemoved(margins), oval);

    int ink = 0;
    for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x)
            ink += isWhiteInk(m_background.pixel(x, y));
    const double share = double(ink) / (word.width() * word.height());
    QVERIFY2(share > 0.2 && share < 0.7,
             qPrintable(QStringLiteral("letters cover %1 of their box").arg(share)));

    const int middle = oval.center().y();
    const QRgb left = m_background.pixel(oval.left() + 3, middle);
    const QRgb right = m_background.pixel(oval.right() - 3, middle);
    QVERIFY2(near(left, leftColour, 14), qPrintable(describe(left)));
    QVERIFY2(near(right, rightColour, 14), qPrintable(describe(right)));

    // The oval's corners and the label's margins show the ground.
    for (const QPoint corner :
         {oval.topLeft(), oval.topRight(), oval.bottomLeft(), oval.bottomRight()})
        QVERIFY2(isGround(m_background.pixel(corner)),
                 qPrintable(describe(m_background.pixel(corner))));
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            if (!oval.contains(x, y) && !isGround(m_background.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("a mark at (%1,%2)").arg(x).arg(y)));
}

void TestAssets::splotchBorder()
{
    // Anywhere but on the faces, which have blue of their own.
    QRect splotches;
    for (int y = 0; y < m_background.height(); ++y)
        for (int x = 0; x < m_background.width(); ++x)
            if (isSplotchBlue(m_background.pixel(x, y)) && !onLabelButton(x, y))
                splotches |= QRect(x, y, 1, 1);
    QVERIFY2(splotches == splotchBounds, qPrintable(describe(splotches)));

    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = splotchBounds.top(); y <= splotchBounds.bottom(); ++y) {
        for (int x = splotchBounds.left(); x <= splotchBounds.right(); ++x) {
            if (panel.contains(x, y))
                continue;
            const QRgb p = m_background.pixel(x, y);
            if (isSplotchBlue(p)) {
                r += qRed(p), g += qGreen(p), b += qBlue(p);
                ++count;
            } else if (!isGround(p)) {
                QFAIL(qPrintable(QStringLiteral("neither splotch nor ground at (%1,%2): %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(p))));
            }
        }
    }
    QVERIFY2(near(qRgb(int(r / count), int(g / count), int(b / count)), QColor(70, 76, 193), 6),
             "splotch colour");

    // Around the panel on every side: the band right next to it is blue almost everywhere,
    // so the text area shows framed; further out it breaks up into splotches.
    auto sideShare = [&](QPoint from, QPoint along, int length, QPoint outward) {
        int next = 0, outer = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint at = from + along * i;
            next += isSplotchBlue(m_background.pixel(at + outward));
            outer += isSplotchBlue(m_background.pixel(at + outward * 6));
        }
        return std::pair(double(next) / length, double(outer) / length);
    };
    const std::array sides{
        sideShare(QPoint(24, 80), QPoint(1, 0), 538, QPoint(0, -1)),
        sideShare(QPoint(24, 341), QPoint(1, 0), 538, QPoint(0, 1)),
        sideShare(QPoint(24, 80), QPoint(0, 1), 262, QPoint(-1, 0)),
        sideShare(QPoint(561, 80), QPoint(0, 1), 262, QPoint(1, 0)),
    };
    for (const auto &[next, outer] : sides) {
        QVERIFY2(next >= 0.85, qPrintable(QStringLiteral("next to the panel: %1").arg(next)));
        QVERIFY2(outer < next, qPrintable(QStringLiteral("not ragged: %1").arg(outer)));
    }
}

void TestAssets::iconFile()
{
    QCOMPARE(m_ico.size(), iconImageOffset + iconImageSize);
    QCOMPARE(u16(m_ico, 0), quint16(0));
    QCOMPARE(u16(m_ico, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(u16(m_ico, 4), quint16(1)); // one image
    QCOMPARE(quint8(m_ico[6]), quint8(32));
    QCOMPARE(quint8(m_ico[7]), quint8(32));
    QCOMPARE(quint8(m_ico[8]), quint8(16));
    QCOMPARE(u16(m_ico, 10), quint16(1));
    QCOMPARE(u16(m_ico, 12), quint16(4));
    QCOMPARE(u32(m_ico, 14), quint32(iconImageSize));
    QCOMPARE(u32(m_ico, 18), quint32(iconImageOffset));

    const qsizetype h = iconImageOffset;
    QCOMPARE(u32(m_ico, h), 40u);
    QCOMPARE(i32(m_ico, h + 4), 32);
    QCOMPARE(i32(m_ico, h + 8), 64); // colour rows and mask rows
    QCOMPARE(u16(m_ico, h + 12), quint16(1));
    QCOMPARE(u16(m_ico, h + 14), quint16(4));
    QCOMPARE(u32(m_ico, h + 16), 0u);
    const quint32 coloursUsed = u32(m_ico, h + 32);
    QVERIFY(coloursUsed == 0 || coloursUsed == 16);

    for (int i = 0; i < 16; ++i) {
        const qsizetype at = h + 40 + i * 4;
        const QRgb entry = qRgb(quint8(m_ico[at + 2]), quint8(m_ico[at + 1]), quint8(m_ico[at]));
        QVERIFY2(entry == (standardPalette[std::size_t(i)] | 0xff000000u),
                 qPrintable(QStringLiteral("palette entry %1").arg(i)));
        QCOMPARE(quint8(m_ico[at + 3]), quint8(0));
    }
    const QByteArray mask = m_ico.right(32 * 4);
    QVERIFY2(mask.count('\0') == mask.size(), "every pixel must be opaque");
}

void TestAssets::iconPicture()
{
    auto at = [&](int x, int y) { return m_icon[std::size_t(y)][std::size_t(x)]; };
    auto countIn = [&](const QRect &area, int colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += at(x, y) == colour;
        return n;
    };
    // The tile: lit cyan along top and left, navy along right and bottom, blue between.
    QCOMPARE(at(16, 0), int(Cyan));
    QCOMPARE(at(0, 16), int(Cyan));
    QCOMPARE(at(31, 16), int(Navy));
    QCOMPARE(at(16, 31), int(Navy));
    QVERIFY(countIn(box(2, 29, 2, 29), Blue) > 200);

    // A large light-grey folder at the upper left, with its dark-grey shadow.
    const QRect upperLeft = box(2, 20, 2, 19);
    QVERIFY2(countIn(upperLeft, Silver) >= 100, "large folder");
    QVERIFY(countIn(upperLeft, Grey) >= 10);
    // Three small folders in a row along the bottom.
    for (const int x0 : {2, 11, 20}) {
        const QRect slot = box(x0, x0 + 9, 20, 29);
        QVERIFY2(countIn(slot, Silver) >= 6 && countIn(slot, Grey) >= 4,
                 qPrintable(QStringLiteral("small folder at x %1").arg(x0)));
    }
    // The red division sign at the upper right: two dots and a bar, shaded dark red.
    const QRect upperRight = box(20, 29, 2, 19);
    QVERIFY2(countIn(upperRight, Red) >= 20 && countIn(upperRight, Maroon) >= 6, "division sign");
    std::array<int, 32> redRows{};
    for (int y = 0; y < 32; ++y)
        for (int x = 20; x < 30; ++x)
            redRows[std::size_t(y)] += at(x, y) == Red;
    std::vector<int> bands; // the widest row of each run of rows that hold red
    bool inBand = false;
    for (int y = 0; y < 32; ++y) {
        const int width = redRows[std::size_t(y)];
        if (width && !inBand)
            bands.push_back(0);
        if (width)
            bands.back() = std::max(bands.back(), width);
        inBand = width != 0;
    }
    QCOMPARE(bands.size(), std::size_t(3));
    QVERIFY2(bands[1] > bands[0] && bands[1] > bands[2],
             "the bar lies between the dots and is wider");
}

// The executable carries the icon's image and its group as the resource compiler reads them.
void TestAssets::iconWindowsResources()
{
    const QByteArray image = readAsset(QStringLiteral("app_icon_image.bin"));
    QCOMPARE(image, m_ico.mid(iconImageOffset, iconImageSize));
    const QByteArray group = readAsset(QStringLiteral("app_icon_group.bin"));
    QCOMPARE(group.size(), qsizetype(6 + 14));
    QCOMPARE(group.left(6 + 12), m_ico.left(6 + 12)); // same header and entry up to the size
    QCOMPARE(u16(group, 6 + 12), quint16(30001));
}

QRgb TestAssets::iconColour(int x, int y) const
{
    return standardPalette[std::size_t(m_icon[std::size_t(y)][std::size_t(x)])] | 0xff000000u;
}

void TestAssets::desktopIcon()
{
    QImage png(assetsDir + QStringLiteral("/vexlo.png"));
    QCOMPARE(png.size(), QSize(32, 32));
    png = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(png.pixel(x, y), iconColour(x, y));
}

void TestAssets::logoFile()
{
    const QByteArray jpeg = readAsset(QStringLiteral("about_logo.jpg"));
    QVERIFY(jpeg.startsWith("\xff\xd8"));
    const JpegFrame frame = jpegFrame(jpeg);
    QCOMPARE(frame.size, QSize(226, 100));
    QCOMPARE(frame.components, 3);
    QImage logo(assetsDir + QStringLiteral("/about_logo.jpg"));
    QCOMPARE(logo.size(), QSize(226, 100));
    QVERIFY(!logo.allGray());
}

void TestAssets::resourcesLoad()
{
    const QImage background(QStringLiteral(":/main_background.bmp"));
    QCOMPARE(background.convertToFormat(QImage::Format_RGB32), decodeBackground(m_bmp));
    const QImage logo(QStringLiteral(":/about_logo.jpg"));
    QCOMPARE(logo.size(), QSize(226, 100));
    QFile icoResource(QStringLiteral(":/app_icon.ico"));
    QVERIFY(icoResource.open(QIODevice::ReadOnly));
    QCOMPARE(icoResource.readAll(), m_ico);
    const QIcon icon(QStringLiteral(":/app_icon.ico"));
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(
        icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(assetsDir + QStringLiteral("/vexlo.png")).convertToFormat(QImage::Format_ARGB32));
}

// Runs the generator once into a folder of its own; the comparisons below share its output.
bool TestAssets::drawAssets()
{
    if (m_drawAttempted)
        return m_drawFailure.isEmpty();
    m_drawAttempted = true;
    if (!m_drawn.isValid()) {
        m_drawFailure = QStringLiteral("no temporary folder for the generator");
        return false;
    }
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(VEXLO_DRAW_ASSETS), {m_drawn.path()});
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit
        || generator.exitCode() != 0)
        m_drawFailure = QStringLiteral("the generator failed (exit code %1): %2")
                            .arg(generator.exitCode())
                            .arg(generator.errorString());
    return m_drawFailure.isEmpty();
}

QByteArray TestAssets::readDrawn(const QString &name) const
{
    QFile file(m_drawn.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The committed files are what the generator draws, so a change to one shows in the other.
// The generator sets the icon pixel by pixel and writes its files byte by byte itself, so no
// library stands between them and the icon must come out the same to the byte.
void TestAssets::generatorDrawsTheIcon()
{
    QVERIFY2(drawAssets(), qPrintable(m_drawFailure));
    for (const char *name : {"app_icon.ico", "app_icon_image.bin", "app_icon_group.bin"}) {
        QVERIFY2(readDrawn(QString::fromLatin1(name)) == readAsset(QString::fromLatin1(name)),
                 qPrintable(QStringLiteral("%1 differs from what the generator draws").arg(name)));
    }
    // libpng and zlib may pack the same pixels into other bytes; the pixels stay exact.
    const QImage drawn = QImage::fromData(readDrawn(QStringLiteral("vexlo.png")), "PNG");
    QCOMPARE(drawn.size(), QSize(32, 32));
    QCOMPARE(
        drawn.convertToFormat(QImage::Format_ARGB32),
        QImage(assetsDir + QStringLiteral("/vexlo.png")).convertToFormat(QImage::Format_ARGB32));
}

// Only the words on the faces come from FreeType's outlines through Qt's rasteriser; the rest
// of the picture is the generator's own arithmetic, which a new FreeType, Qt or libjpeg does
// not touch, so it stays exact.
void TestAssets::generatorDrawsTheBackground()
{
    QVERIFY2(drawAssets(), qPrintable(m_drawFailure));
    const QByteArray drawn = readDrawn(QStringLiteral("main_background.bmp"));
    QCOMPARE(drawn.size(), m_bmp.size());
    QCOMPARE(drawn.left(54),
             m_bmp.left(54)); // both headers: size, depth, no compression, row order
    const QImage redrawn = decodeBackground(drawn);
    for (int y = 0; y < redrawn.height(); ++y) {
        for (int x = 0; x < redrawn.width(); ++x) {
            if (!onWord(x, y) && redrawn.pixel(x, y) != m_background.pixel(x, y)) {
                QFAIL(qPrintable(
                    QStringLiteral("(%1,%2) is drawn %3, committed %4")
                        .arg(x)
                        .arg(y)
                        .arg(describe(redrawn.pixel(x, y)), describe(m_background.pixel(x, y)))));
            }
        }
    }
    const QString stray = strayBlock(m_background, redrawn, 8);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

// Everything in the logo goes through Qt's rasteriser and then libjpeg, whose blocks spread
// a small change over their 8 by 8 pixels: the bound on each pixel is looser.
void TestAssets::generatorDrawsTheLogo()
{
    QVERIFY2(drawAssets(), qPrintable(m_drawFailure));
    const QByteArray drawn = readDrawn(QStringLiteral("about_logo.jpg"));
    QVERIFY(drawn.startsWith("\xff\xd8"));
    const JpegFrame frame = jpegFrame(drawn);
    QCOMPARE(frame.size, QSize(226, 100));
    QCOMPARE(frame.components, 3);
    const QImage committed =
        QImage(assetsDir + QStringLiteral("/about_logo.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage redrawn = QImage::fromData(drawn, "JPG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(redrawn.size(), committed.size());
    const QString stray = strayBlock(committed, redrawn, 24);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
