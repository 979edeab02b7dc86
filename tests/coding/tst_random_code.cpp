#include "alphabets.h"
#include "fake_boxes.h"
#include "random_code.h"
#include "sorted.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {
QString rotatedLeft(QStringView text, qsizetype places)
{
    return text.sliced(places).toString() + text.first(places).toString();
}

// The smallest float whose product with 36 reaches k, so that the row tests the
// boundary itself and not the float nearest to k/36.
float lowestDrawFor(int k)
{
    float v = float(k) / 36.0f;
    while (36.0 * double(std::nextafter(v, 0.0f)) >= k)
        v = std::nextafter(v, 0.0f);
    while (36.0 * double(v) < k)
        v = std::nextafter(v, 1.0f);
    return v;
}
} // namespace

class TestRandomCode : public QObject
{
    Q_OBJECT

private slots:
    void rotationSourceForm();
    void noRotationIsADefault();

    void boundaryDraws_data();
    void boundaryDraws();
    void writesCodeThenAlpha_data();
    void writesCodeThenAlpha();
    void clockRunGivesARotation();
    void clockDrawsStayBelowOne();
    void distributionFoldsZeroIntoOne();
};

void TestRandomCode::rotationSourceForm()
{
    QCOMPARE(rotation_source.size(), 36);
    QCOMPARE(sorted(rotation_source), sorted(default_character_alphabet));
    QCOMPARE(sorted(rotation_source), QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz"));

    QString letters;
    QString digits;
    for (const QChar c : rotation_source)
        (c.isDigit() ? digits : letters).append(c);
    QVERIFY(letters != sorted(letters));
    QVERIFY(digits != sorted(digits));
    // Mixed: the digits do not stand together in one run, even around the end.
    const QString twice = rotation_source.toString() + rotation_source.toString();
    for (qsizetype start = 0; start < 36; ++start) {
        const QStringView window = QStringView(twice).sliced(start, 10);
        QVERIFY2(!std::all_of(window.begin(), window.end(), [](QChar c) { return c.isDigit(); }),
                 "the digits stand in one run");
    }
}

void TestRandomCode::noRotationIsADefault()
{
    for (qsizetype places = 0; places < 36; ++places) {
        const QString rotation = rotatedLeft(rotation_source, places);
        QVERIFY(rotation != default_character_alphabet);
        QVERIFY(rotation != default_code_alphabet);
    }
}

void TestRandomCode::boundaryDraws_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("places");

    QTest::newRow("0 folds into one place") << 0.0f << 1;
    QTest::newRow("just below 2/36 is one place") << std::nextafter(lowestDrawFor(2), 0.0f) << 1;
    QTest::newRow("1/36 is one place") << lowestDrawFor(1) << 1;
    QTest::newRow("2/36 is two places") << lowestDrawFor(2) << 2;
    QTest::newRow("just below 35/36 is 34 places") << std::nextafter(lowestDrawFor(35), 0.0f) << 34;
    QTest::newRow("35/36 is 35 places") << lowestDrawFor(35) << 35;
    QTest::newRow("largest float below 1 is 35 places") << std::nextafter(1.0f, 0.0f) << 35;
}

void TestRandomCode::boundaryDraws()
{
    QFETCH(float, v);
    QFETCH(int, places);
    const QString code = rotated_code(v);
    QCOMPARE(code, rotatedLeft(rotation_source, places));
    if (places == 1) {
        QCOMPARE(code.front(), rotation_source[1]);
        QCOMPARE(code.back(), rotation_source[0]);
    } else if (places == 35) {
        QCOMPARE(code.front(), rotation_source[35]);
    }
}

void TestRandomCode::writesCodeThenAlpha_data()
{
    QTest::addColumn<QString>("alphaText");
    QTest::addColumn<QString>("codeText");
    QTest::newRow("defaults") << default_character_alphabet.toString()
                              << default_code_alphabet.toString();
    QTest::newRow("unequal lengths") << QStringLiteral("abc") << QStringLiteral("ABCDEFG");
    QTest::newRow("both empty") << QString() << QString();
}

void TestRandomCode::writesCodeThenAlpha()
{
    QFETCH(QString, alphaText);
    QFETCH(QString, codeText);
    FakeBoxes boxes(QStringLiteral("Text STAYS"), alphaText, codeText);
    int draws = 0;
    set_random_code(boxes, [&draws] {
        ++draws;
        return 0.5f;
    });
    QCOMPARE(draws, 1);
    const QList<BoxEvent> expected{
        BoxEvent::write(Boxes::code, rotatedLeft(rotation_source, 18)),
        BoxEvent::write(Boxes::alpha, default_character_alphabet.toString()),
    };
    QCOMPARE(boxes.events, expected);
    QCOMPARE(boxes.held[Boxes::Text1], QStringLiteral("Text STAYS"));
}

void TestRandomCode::clockRunGivesARotation()
{
    FakeBoxes boxes{QString(), QString(), QString()};
    set_random_code(boxes);
    const QString code = boxes.held[Boxes::code];
    QCOMPARE(boxes.held[Boxes::alpha], default_character_alphabet.toString());
    QCOMPARE(sorted(code), sorted(boxes.held[Boxes::alpha]));
    QVERIFY(code != rotation_source);
    QVERIFY((rotation_source.toString() + rotation_source.toString()).contains(code));
}

void TestRandomCode::clockDrawsStayBelowOne()
{
    for (int i = 0; i < 20000; ++i) {
        const float v = draw_from_clock();
        QVERIFY2(v >= 0.0f && v < 1.0f, qPrintable(QString::number(double(v), 'g', 10)));
    }
}

void TestRandomCode::distributionFoldsZeroIntoOne()
{
    QHash<QString, int> placesOf;
    for (int places = 0; places < 36; ++places)
        placesOf.insert(rotatedLeft(rotation_source, places), places);

    std::mt19937 generator(20270101u);
    const auto draw = [&generator] { return float(generator() >> 8) * 0x1p-24f; };
    constexpr int runs = 36 * 10000;
    QList<int> counts(36, 0);
    for (int run = 0; run < runs; ++run) {
        const QString code = rotated_code(draw());
        QVERIFY(placesOf.contains(code));
        ++counts[placesOf.value(code)];
    }

    // Expected 20000 for one place and 10000 for each other; one standard deviation is
    // about 140 and 100, so these bounds hold for any fair generator yet fail for a fold
    // into another rotation or a missing one.
    QCOMPARE(counts[0], 0);
    QVERIFY2(counts[1] > 19000 && counts[1] < 21000, qPrintable(QString::number(counts[1])));
    for (int places = 2; places < 36; ++places)
        QVERIFY2(counts[places] > 9000 && counts[places] < 11000,
                 qPrintable(QStringLiteral("%1 places: %2").arg(places).arg(counts[places])));
}

QTEST_GUILESS_MAIN(TestRandomCode)
#include "tst_random_code.moc"
