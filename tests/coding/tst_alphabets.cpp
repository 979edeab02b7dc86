#include "alphabets.h"
#include "fake_boxes.h"
#include "sorted.h"

#include <QSet>
#include <QTest>

namespace {
const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString digits = QStringLiteral("0123456789");
} // namespace

class TestAlphabets : public QObject
{
    Q_OBJECT

private slots:
    void defaultsHoldLettersThenDigits_data();
    void defaultsHoldLettersThenDigits();
    void defaultsDiffer();
    void lengthMessageIsExact();

    void setDefaultAlphabetsWritesAlphaThenCode();
    void resetCodeAlphabetWritesCodeOnly();

    void checkAlphabetLengths_data();
    void checkAlphabetLengths();
};

void TestAlphabets::defaultsHoldLettersThenDigits_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("default_character_alphabet") << default_character_alphabet.toString();
    QTest::newRow("default_code_alphabet") << default_code_alphabet.toString();
}

void TestAlphabets::defaultsHoldLettersThenDigits()
{
    QFETCH(QString, alphabet);
    QCOMPARE(alphabet.size(), 36);
    const QStringView letterPart = QStringView(alphabet).first(26);
    const QStringView digitPart = QStringView(alphabet).sliced(26);
    QCOMPARE(sorted(letterPart), letters);
    QCOMPARE(sorted(digitPart), digits);
    QVERIFY2(letterPart != letters, "the letters must not stand in alphabetical order");
}

void TestAlphabets::defaultsDiffer()
{
    const QStringView character = default_character_alphabet;
    const QStringView code = default_code_alphabet;
    QCOMPARE(sorted(character), sorted(code));
    QVERIFY(character.first(26) != code.first(26));
    // The code alphabet's digits stand in an order of their own.
    QVERIFY(code.sliced(26) != character.sliced(26));
    QVERIFY(code.sliced(26) != digits);
}

void TestAlphabets::lengthMessageIsExact()
{
    QCOMPARE(alphabet_length_message.toString(),
             QStringLiteral(" Characters in Alphabetic Characters are not Equal to that in Vexlo"));
    QCOMPARE(alphabet_length_message.size(), 67);
}

void TestAlphabets::setDefaultAlphabetsWritesAlphaThenCode()
{
    FakeBoxes boxes(QStringLiteral("Some Text"), QStringLiteral("x"), QString());
    set_default_alphabets(boxes);
    const QList<BoxEvent> expected{
        BoxEvent::write(Boxes::alpha, default_character_alphabet.toString()),
        BoxEvent::write(Boxes::code, default_code_alphabet.toString()),
    };
    QCOMPARE(boxes.events, expected);
    QCOMPARE(boxes.held[Boxes::Text1], QStringLiteral("Some Text"));
}

void TestAlphabets::resetCodeAlphabetWritesCodeOnly()
{
    // alpha of another length stays as edited, and nothing is reported.
    FakeBoxes boxes(QStringLiteral("Some Text"), QStringLiteral("abc"), QStringLiteral("xyz"));
    reset_code_alphabet(boxes);
    const QList<BoxEvent> expected{BoxEvent::write(Boxes::code, default_code_alphabet.toString())};
    QCOMPARE(boxes.events, expected);
    QCOMPARE(boxes.held[Boxes::alpha], QStringLiteral("abc"));
}

void TestAlphabets::checkAlphabetLengths_data()
{
    QTest::addColumn<QString>("alphaText");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<bool>("equal");

    const QString character = default_character_alphabet.toString();
    const QString code = default_code_alphabet.toString();
    // 35 characters below U+FFFF and one above it, held as a surrogate pair: 37 units.
    const QString withPair = character.first(35) + QString::fromUcs4(U"\U0001F600", 1);

    QTest::newRow("both defaults") << character << code << true;
    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("alpha empty") << QString() << code << false;
    QTest::newRow("code empty") << character << QString() << false;
    QTest::newRow("repeats, upper case and blanks of equal length")
        << QStringLiteral("AAb  c") << QStringLiteral("zz Q.!") << true;
    QTest::newRow("the same string in both") << code << code << true;
    QTest::newRow("code one longer") << character << code + u'x' << false;
    QTest::newRow("surrogate pair counts two against 36") << withPair << code << false;
    QTest::newRow("surrogate pair counts two against 37") << withPair << code + u'x' << true;
}

void TestAlphabets::checkAlphabetLengths()
{
    QFETCH(QString, alphaText);
    QFETCH(QString, codeText);
    QFETCH(bool, equal);

    FakeBoxes boxes(QStringLiteral("Text"), alphaText, codeText);
    QCOMPARE(check_alphabet_lengths(boxes), equal);
    QList<BoxEvent> expected;
    if (!equal)
        expected.append(BoxEvent::inform(alphabet_length_message.toString()));
    QCOMPARE(boxes.events, expected);
    QCOMPARE(boxes.held[Boxes::alpha], alphaText);
    QCOMPARE(boxes.held[Boxes::code], codeText);
    QCOMPARE(boxes.held[Boxes::Text1], QStringLiteral("Text"));
}

QTEST_GUILESS_MAIN(TestAlphabets)
#include "tst_alphabets.moc"
