#include "alphabets.h"
#include "fake_boxes.h"
#include "substitution.h"

#include <QTest>

namespace {
enum class Operation { Code, Decode };

void run(Operation operation, Boxes &boxes)
{
    if (operation == Operation::Code)
        encode_text(boxes);
    else
        decode_text(boxes);
}

QString fromUcs4(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), text.size());
}

// A text of exactly `length` units, each line break counted as its two units.
QString textOfLength(qsizetype length)
{
    const QString line = QStringLiteral("Hello W0rld\r\n");
    QString text;
    while (text.size() + line.size() <= length)
        text += line;
    return text + QString(length - text.size(), u'x');
}

// `length` units of digits in turn, so that every position of an emit alphabet shows.
QString digitsOfLength(qsizetype length)
{
    QString digits(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        digits[i] = QChar(char16_t(u'0' + i % 10));
    return digits;
}
} // namespace

class TestSubstitution : public QObject
{
    Q_OBJECT

private slots:
    void lowerCase_data();
    void lowerCase();
    void lowerCaseKeepsLengthOfEveryCharacter();

    void substitute_data();
    void substitute();

    void operation_data();
    void operation();
    void overLongTextIsMeasuredNotRead_data();
    void overLongTextIsMeasuredNotRead();
    void stepsComeInOrder_data();
    void stepsComeInOrder();
    void decodeUndoesCode_data();
    void decodeUndoesCode();
};

void TestSubstitution::lowerCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowered");

    QTest::newRow("latin letters and digits")
        << QStringLiteral("Hello WORLD 42") << QStringLiteral("hello world 42");
    QTest::newRow("dotted capital I becomes plain i, one unit")
        << QStringLiteral(u"\u0130X") << QStringLiteral(u"ix");
    QTest::newRow("greek and cyrillic")
        << QStringLiteral(u"\u03a3\u0416") << QStringLiteral(u"\u03c3\u0436");
    QTest::newRow("arabic has no case") << QStringLiteral(u"\u0645\u0631\u062d\u0628\u0627")
                                        << QStringLiteral(u"\u0645\u0631\u062d\u0628\u0627");
    QTest::newRow("deseret pair lowered as one character")
        << fromUcs4(U"A\U00010400b") << fromUcs4(U"a\U00010428b");
    QTest::newRow("lone high surrogate passes")
        << QStringLiteral(u"A\xd801Z") << QStringLiteral(u"a\xd801z");
    QTest::newRow("lone low surrogate passes")
        << QStringLiteral(u"\xdc00Q") << QStringLiteral(u"\xdc00q");
    QTest::newRow("swapped pair is two lone units")
        << QStringLiteral(u"\xdc00\xd801") << QStringLiteral(u"\xdc00\xd801");
    QTest::newRow("NUL passes") << QString(QChar(0)) + u'B' << QString(QChar(0)) + u'b';
    QTest::newRow("CR LF and blanks") << QStringLiteral("A\r\nB  ") << QStringLiteral("a\r\nb  ");
}

void TestSubstitution::lowerCase()
{
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    QCOMPARE(lower_case(text), lowered);
}

void TestSubstitution::lowerCaseKeepsLengthOfEveryCharacter()
{
    // Every code unit alone, then every character above U+FFFF as its pair: one in,
    // one out, and lowering twice changes nothing more.
    for (char32_t c = 0; c <= 0x10ffff; ++c) {
        const QString one = c <= 0xffff ? QString(QChar(char16_t(c))) : fromUcs4({&c, 1});
        const QString lowered = lower_case(one);
        QVERIFY2(lowered.size() == one.size(), qPrintable(QString::number(c, 16)));
        QVERIFY2(lower_case(lowered) == lowered, qPrintable(QString::number(c, 16)));
    }
}

void TestSubstitution::substitute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each found character brings its partner")
        << QStringLiteral("abcab") << QStringLiteral("abc") << QStringLiteral("xyz")
        << QStringLiteral("xyzxy");
    QTest::newRow("duplicate in search emits twice in position order")
        << QStringLiteral("a-b") << QStringLiteral("bab") << QStringLiteral("123")
        << QStringLiteral("2-13");
    QTest::newRow("blank, punctuation, CR LF and arabic pass through")
        << QStringLiteral(u"a b,\r\n\u0645!") << QStringLiteral("ab") << QStringLiteral("ba")
        << QStringLiteral(u"b a,\r\n\u0645!");
    QTest::newRow("upper case in the output is emitted as is")
        << QStringLiteral("ab") << QStringLiteral("ab") << QStringLiteral("Q.")
        << QStringLiteral("Q.");
    QTest::newRow("search is case sensitive") << QStringLiteral("aA") << QStringLiteral("A")
                                              << QStringLiteral("z") << QStringLiteral("az");
    QTest::newRow("empty alphabets pass everything")
        << QStringLiteral("Any text") << QString() << QString() << QStringLiteral("Any text");
    QTest::newRow("empty text") << QString() << QStringLiteral("ab") << QStringLiteral("cd")
                                << QString();
    QTest::newRow("digits are characters, never numbers")
        << QStringLiteral("19 a") << QStringLiteral("91a") << QStringLiteral("2 3")
        << QStringLiteral(" 2 3");
    QTest::newRow("NUL in text and alphabet") << QString(QChar(0)) + u'x' << QString(QChar(0))
                                              << QStringLiteral("n") << QStringLiteral("nx");
    // A match in a later block of the scan and in the last position must not be missed.
    QTest::newRow("match beyond the first block")
        << QStringLiteral("qz") << QString(70, u'.') + u'q' + QString(60, u'-') + u'z'
        << QString(70, u'1') + u'Q' + QString(60, u'2') + u'Z' << QStringLiteral("QZ");
    QTest::newRow("same character in two blocks")
        << QStringLiteral("q") << u'q' + QString(100, u'.') + u'q'
        << u'A' + QString(100, u'.') + u'B' << QStringLiteral("AB");
}

void TestSubstitution::substitute()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(::substitute(text, search, output), expected);
}

void TestSubstitution::operation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("alphaText");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    const QString character = default_character_alphabet.toString();
    const QString code = default_code_alphabet.toString();
    const QString noMessage;
    const QString lengthMessage = alphabet_length_message.toString();
    const QString tooLong = text_too_long_message.toString();
    const QString limitText = textOfLength(max_text_length);
    const QString overLimit = textOfLength(max_text_length + 1);

    QTest::newRow("code maps letters and digits")
        << Operation::Code << QStringLiteral("ab12") << QStringLiteral("21ba")
        << QStringLiteral("AB 12 c") << QStringLiteral("21 ba c") << noMessage;
    QTest::newRow("decode searches code and emits alpha")
        << Operation::Decode << QStringLiteral("ab12") << QStringLiteral("21ba")
        << QStringLiteral("21 BA c") << QStringLiteral("ab 12 c") << noMessage;
    QTest::newRow("unequal lengths refuse code")
        << Operation::Code << character << code + u'x' << QStringLiteral("Keep ME")
        << QStringLiteral("Keep ME") << lengthMessage;
    QTest::newRow("unequal lengths refuse decode")
        << Operation::Decode << QString() << code << QStringLiteral("Keep ME")
        << QStringLiteral("Keep ME") << lengthMessage;
    QTest::newRow("equal-length test comes before the text limit")
        << Operation::Code << QStringLiteral("a") << QString() << overLimit << overLimit
        << lengthMessage;
    QTest::newRow("empty text, no message")
        << Operation::Code << character << code << QString() << QString() << noMessage;
    QTest::newRow("the character alphabet codes into the code alphabet")
        << Operation::Code << character << code << character << code << noMessage;
    QTest::newRow("two empty alphabets only lower-case")
        << Operation::Decode << QString() << QString() << QStringLiteral("AbC 9")
        << QStringLiteral("abc 9") << noMessage;
    QTest::newRow("upper case in search never matches")
        << Operation::Code << QStringLiteral("Ab") << QStringLiteral("xy") << QStringLiteral("AB")
        << QStringLiteral("ay") << noMessage;
    QTest::newRow("upper case in code never matches on decode")
        << Operation::Decode << QStringLiteral("xy") << QStringLiteral("Ab") << QStringLiteral("AB")
        << QStringLiteral("ay") << noMessage;
    QTest::newRow("upper case in emit comes out upper case")
        << Operation::Code << QStringLiteral("ab") << QStringLiteral("XY") << QStringLiteral("ba")
        << QStringLiteral("YX") << noMessage;
    QTest::newRow("surrogate pair in the text codes unit by unit")
        << Operation::Code << QStringLiteral(u"\xd801") << QStringLiteral("h")
        << fromUcs4(U"\U00010428") << QStringLiteral(u"h\xdc28") << noMessage;
    QTest::newRow("exactly the limit, CR LF counted, is coded whole")
        << Operation::Code << QStringLiteral("hw\r") << QStringLiteral("HW\r") << limitText
        << lower_case(limitText).replace(u'h', u'H').replace(u'w', u'W') << noMessage;
    QTest::newRow("one over the limit is refused untouched by code")
        << Operation::Code << character << code << overLimit << overLimit << tooLong;
    QTest::newRow("one over the limit is refused untouched by decode")
        << Operation::Decode << character << code << overLimit << overLimit << tooLong;
    QTest::newRow("the result may exceed the limit")
        << Operation::Code << QStringLiteral("aa") << QStringLiteral("xy") << QString(1000, u'A')
        << QString(1000, u'A').replace(QStringLiteral("A"), QStringLiteral("xy")) << noMessage;

    // Each of 999 a's brings 1001 units; a last c passes as one unit, a last b brings two:
    // 999 * 1001 + 1 is exactly the result limit, 999 * 1001 + 2 one unit more.
    const QString repeating = QString(1001, u'a') + QStringLiteral("bb");
    const QString digits = digitsOfLength(repeating.size());
    const QString resultAtLimit = digits.first(1001).repeated(999) + u'c';
    const QString resultAtLimitText = QString(999, u'A') + u'C';
    const QString resultOverLimitText = QString(999, u'A') + u'B';
    const QString resultTooLong = result_too_long_message.toString();
    const QString millionA(1000000, u'a');
    QVERIFY(resultAtLimit.size() == max_result_length);

    QTest::newRow("a result of exactly its limit is coded whole")
        << Operation::Code << repeating << digits << resultAtLimitText << resultAtLimit
        << noMessage;
    QTest::newRow("a result of exactly its limit is decoded whole")
        << Operation::Decode << digits << repeating << resultAtLimitText << resultAtLimit
        << noMessage;
    QTest::newRow("a result one over its limit is refused untouched by code")
        << Operation::Code << repeating << digits << resultOverLimitText << resultOverLimitText
        << resultTooLong;
    QTest::newRow("a result one over its limit is refused untouched by decode")
        << Operation::Decode << digits << repeating << resultOverLimitText << resultOverLimitText
        << resultTooLong;
    // 800 a's bring 1250 units each, exactly the limit; a c after them passes as the unit
    // one over it.
    const QString repeating1250(1250, u'a');
    const QString digits1250 = digitsOfLength(1250);
    const QString matchedToLimit = digits1250.repeated(800);
    const QString passedOverLimitText = QString(800, u'A') + u'C';
    QVERIFY(matchedToLimit.size() == max_result_length);
    QTest::newRow("a result of exactly its limit, every unit matched, is coded whole")
        << Operation::Code << repeating1250 << digits1250 << QString(800, u'A') << matchedToLimit
        << noMessage;
    QTest::newRow("a passed-through unit one over the result limit is refused by code")
        << Operation::Code << repeating1250 << digits1250 << passedOverLimitText
        << passedOverLimitText << resultTooLong;
    QTest::newRow("a passed-through unit one over the result limit is refused by decode")
        << Operation::Decode << digits1250 << repeating1250 << passedOverLimitText
        << passedOverLimitText << resultTooLong;
    // A thousand times a million a's: refused without building a result of 10^9 units.
    QTest::newRow("a result of 10^9 is refused by code")
        << Operation::Code << millionA << millionA << QString(1000, u'A') << QString(1000, u'A')
        << resultTooLong;
    QTest::newRow("a result of 10^9 is refused by decode")
        << Operation::Decode << millionA << millionA << QString(1000, u'A') << QString(1000, u'A')
        << resultTooLong;
    QTest::newRow("equal-length test comes before the result limit")
        << Operation::Code << millionA << millionA + u'a' << QString(1000, u'A')
        << QString(1000, u'A') << lengthMessage;
    QTest::newRow("the text limit comes before the result limit")
        << Operation::Decode << millionA << millionA << QString(1001, u'A') << QString(1001, u'A')
        << tooLong;
}

void TestSubstitution::operation()
{
    QFETCH(Operation, operation);
    QFETCH(QString, alphaText);
    QFETCH(QString, codeText);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, message);

    FakeBoxes boxes(text, alphaText, codeText);
    run(operation, boxes);
    QCOMPARE(boxes.held[Boxes::Text1], expected);
    QCOMPARE(boxes.held[Boxes::alpha], alphaText);
    QCOMPARE(boxes.held[Boxes::code], codeText);
    if (message.isEmpty()) {
        // The lowered text, the empty string and the result, in that order.
        const QList<BoxEvent> writes{
            BoxEvent::write(Boxes::Text1, lower_case(text)),
            BoxEvent::write(Boxes::Text1, QString()),
            BoxEvent::write(Boxes::Text1, expected),
        };
        QCOMPARE(boxes.events, writes);
    } else {
        // A refused run writes nothing at all: the message is its one event.
        const QList<BoxEvent> refused{BoxEvent::inform(message)};
        QCOMPARE(boxes.events, refused);
    }
}

namespace {
// Boxes that tell a length without reading the text, as the main window's text area does.
class MeasuringBoxes : public FakeBoxes
{
public:
    using FakeBoxes::FakeBoxes;
    qsizetype length(Box box) const override
    {
        ++measures[box];
        return held[box].size();
    }
    mutable int measures[3] = {};
};
} // namespace

void TestSubstitution::overLongTextIsMeasuredNotRead_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("code") << Operation::Code;
    QTest::newRow("decode") << Operation::Decode;
}

void TestSubstitution::overLongTextIsMeasuredNotRead()
{
    QFETCH(Operation, operation);
    const QString text(max_text_length + 1, u'Q');
    MeasuringBoxes boxes(text, default_character_alphabet.toString(),
                         default_code_alphabet.toString());
    run(operation, boxes);
    const QList<BoxEvent> refused{BoxEvent::inform(text_too_long_message.toString())};
    QCOMPARE(boxes.events, refused);
    QCOMPARE(boxes.measures[Boxes::Text1], 1);
    QCOMPARE(boxes.reads[Boxes::Text1], 0);
}

void TestSubstitution::stepsComeInOrder_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("result");
    QTest::newRow("code") << Operation::Code << QStringLiteral("bx!");
    QTest::newRow("decode") << Operation::Decode << QStringLiteral("xa!");
}

void TestSubstitution::stepsComeInOrder()
{
    QFETCH(Operation, operation);
    QFETCH(QString, result);
    FakeBoxes boxes(QStringLiteral("AB!"), QStringLiteral("abx"), QStringLiteral("bxa"));
    run(operation, boxes);
    const QList<BoxEvent> expected{
        BoxEvent::write(Boxes::Text1, QStringLiteral("ab!")),
        BoxEvent::write(Boxes::Text1, QString()),
        BoxEvent::write(Boxes::Text1, result),
    };
    QCOMPARE(boxes.events, expected);
}

void TestSubstitution::decodeUndoesCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters, digits, blanks and line breaks")
        << QStringLiteral("The Quick Brown Fox, 1234567890!\r\nJumps over the lazy dog.");
    QTest::newRow("other scripts")
        << QStringLiteral(u"\u0645\u0631\u062d\u0628\u0627 \u0130stanbul \u03a3");
    QTest::newRow("every default character") << default_character_alphabet.toString();
}

void TestSubstitution::decodeUndoesCode()
{
    QFETCH(QString, text);
    FakeBoxes boxes(text, default_character_alphabet.toString(), default_code_alphabet.toString());
    encode_text(boxes);
    const QString coded = boxes.held[Boxes::Text1];
    QCOMPARE(coded.size(), text.size());
    decode_text(boxes);
    QCOMPARE(boxes.held[Boxes::Text1], lower_case(text));
}

QTEST_GUILESS_MAIN(TestSubstitution)
#include "tst_substitution.moc"
