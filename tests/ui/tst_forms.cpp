// The forms layer on its own: units and colours, the text boxes' round trips, the label
// button's events and look, and the information box.
#include "forms.h"
#include "label_button.h"
#include "message_box.h"
#include "message_watch.h"
#include "quick_press.h"
#include "text_area.h"
#include "text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (char16_t unit : codeUnits)
        text += QChar(unit);
    return text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a partner named after
// it plus _data runs once for each row the partner adds, and takes its values by column name with
// QFETCH, so the names and types in the two must agree.
class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void twipsRoundToPixels_data();
    void twipsRoundToPixels();
    void colourValues_data();
    void colourValues();

    void textAreaRoundTrip_data();
    void textAreaRoundTrip();
    void textAreaKeepsBreakKindsWhileEdited_data();
    void textAreaKeepsBreakKindsWhileEdited();
    void textAreaPasteKeepsBreaks();
    void textAreaCopyKeepsBreaks_data();
    void textAreaCopyKeepsBreaks();
    void textAreaUndoRedoKeepBreaks();
    void textAreaLengthOfEveryBreak_data();
    void textAreaLengthOfEveryBreak();
    void textAreaLengthFollowsEdits_data();
    void textAreaLengthFollowsEdits();
    void textAreaScrollBarsAndWrapping();
    void textAreaLockedTakesNoTyping();
    void textAreaTabMovesFocus();
    void textBoxRoundTrip_data();
    void textBoxRoundTrip();
    void textBoxTakesTypingWhole();
    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();

    void labelButtonEvents_data();
    void labelButtonEvents();
    void labelButtonPaintsOnlyItsBorder();
    void labelButtonTakesNoFocus();

    void informShowsOneOkBox();
};

void TestForms::initTestCase()
{
    // Set once, before any test runs: informShowsOneOkBox expects this very name as the caption of
    // the box.
    QApplication::setApplicationName(QStringLiteral("Vexlo"));
}

void TestForms::cleanup()
{
    // Runs after each test function, and after each row of one with data. The list holds hidden
    // top-level widgets too, so a leaked widget fails here even if it was never shown. It is
    // polled because a widget may still be waiting for its deferred deletion.
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
}

void TestForms::twipsRoundToPixels_data()
{
    // Both rectangles hold x, y, width and height. The rows take 15 twips to the pixel, so 960
    // gives 64 and 7815 gives 521.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("whole pixels") << QRect(960, 5520, 7815, 285) << QRect(64, 368, 521, 19);
    // Only the height is no whole number of pixels here: 550 / 15 is 36.67, which goes up to 37,
    // while 1455 / 15 is exactly 97.
    QTest::newRow("36⅔ pixels round to 37")
        << QRect(7200, 6390, 1455, 550) << QRect(480, 426, 97, 37);
    QTest::newRow("a third rounds down") << QRect(5, 5, 20, 20) << QRect(0, 0, 1, 1);
    // Values on both sides of a half: 8 twips are 0.53 of a pixel and give 1, 22 are 1.47 and give
    // 1, 23 are 1.53 and give 2. A zero height stays zero.
    QTest::newRow("half rounds up") << QRect(8, 22, 23, 0) << QRect(1, 1, 2, 0);
}

void TestForms::twipsRoundToPixels()
{
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    // Width and height are rounded by themselves, not taken from rounded edges. In the row with 5
    // and 20 the right edge is at 25 twips, which would round to 2 and make the width 2 - 0 = 2;
    // the expected width is 1, from 20 / 15 = 1.33.
    QCOMPARE(forms::twips(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
}

void TestForms::colourValues_data()
{
    // The system colours are compared with the palette in force during the run, so these rows hold
    // under any desktop theme.
    const QPalette palette = QApplication::palette();
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("green 192") << quint32(0x0000C000) << QColor(0, 192, 0);
    QTest::newRow("red 255") << quint32(0x000000FF) << QColor(255, 0, 0);
    // Red is in the lowest byte: 0xFF is red 255, 0xE0 green 224 and 0xC0 blue 192. Three
    // different values show up a swap that the rows with a single colour could miss.
    QTest::newRow("blue green red in that order") << quint32(0x00C0E0FF) << QColor(255, 224, 192);
    // With the top bit set, the low part is an index into the system colours and no colour itself:
    // 0x80000005 is number 5, 0x80000012 number 18.
    QTest::newRow("5 window background") << quint32(0x80000005) << palette.color(QPalette::Base);
    QTest::newRow("8 window text") << quint32(0x80000008) << palette.color(QPalette::Text);
    QTest::newRow("14 highlight text")
        << quint32(0x8000000E) << palette.color(QPalette::HighlightedText);
    QTest::newRow("15 button face") << quint32(0x8000000F) << palette.color(QPalette::Button);
    QTest::newRow("18 button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
    // Index 0x63 is 99, which has no colour. The result must be the invalid QColor, which does not
    // compare equal to black, so a fallback to black would fail.
    QTest::newRow("an unknown system colour") << quint32(0x80000063) << QColor();
}

void TestForms::colourValues()
{
    QFETCH(quint32, stored);
    QFETCH(QColor, expected);
    QCOMPARE(forms::colour(stored), expected);
}

void TestForms::textAreaRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // One more than the number of breaks in the text, as a break at the very end opens an empty
    // last line. CR LF together is one break.
    QTest::addColumn<int>("lines");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("CR LF between lines") << QStringLiteral("ab\r\ncd") << 2;
    QTest::newRow("CR LF at the end") << QStringLiteral("ab\r\ncd\r\n") << 3;
    QTest::newRow("CR alone") << QStringLiteral("ab\rcd") << 2;
    QTest::newRow("LF alone") << QStringLiteral("ab\ncd") << 2;
    QTest::newRow("LF then CR is two breaks") << QStringLiteral("a\n\rb") << 3;
    // Seven breaks make eight lines: CR LF, LF, CR, CR LF, U+2029, U+FDD0 and U+FDD1. The CR after
    // the lone LF must not join it, but must not take the next CR as its partner either.
    QTest::newRow("every kind in a row")
        << units({u'\r', u'\n', u'\n', u'\r', u'\r', u'\n', 0x2029, 0xFDD0, 0xFDD1}) << 8;
    QTest::newRow("only breaks, doubled") << QStringLiteral("\r\n\r\n\n\n\r\r") << 7;
    QTest::newRow("paragraph separator") << units({u'a', 0x2029, u'b'}) << 2;
    // QTextDocument uses these two noncharacters inside itself to mark where a frame begins and
    // ends, so in a text they start new blocks. They must still come back as the units they were.
    QTest::newRow("frame marks U+FDD0 U+FDD1") << units({u'a', 0xFDD0, u'b', 0xFDD1}) << 3;
    QTest::newRow("line separator stays in its line") << units({u'a', 0x2028, u'b'}) << 1;
    // QPlainTextEdit::toPlainText gives a no-break space back as a plain space, so text() cannot
    // simply hand on its result.
    QTest::newRow("no-break space") << units({u'a', 0x00A0, u'b'}) << 1;
    QTest::newRow("NUL") << units({u'a', 0, u'b'}) << 1;
    QTest::newRow("object replacement character") << units({u'a', 0xFFFC, u'b'}) << 1;
    QTest::newRow("lone high surrogate") << units({u'a', 0xD800}) << 1;
    QTest::newRow("lone low surrogate") << units({0xDC00, u'b'}) << 1;
    QTest::newRow("surrogate pair") << units({u'a', 0xD83D, 0xDE00, u'b'}) << 1;
    QTest::newRow("noncharacter U+FFFF and BOM") << units({0xFFFF, 0xFEFF}) << 1;
    QTest::newRow("tab, vertical tab, form feed, NEL") << units({u'\t', u'\v', u'\f', 0x0085}) << 1;
    QTest::newRow("Arabic, right to left") << QStringLiteral("مرحبا بالعالم\r\nabc") << 2;
    QTest::newRow("past QLineEdit's 32767") << QString(40000, u'x') << 1;
}

void TestForms::textAreaRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    forms::TextArea area;
    area.setText(text);
    QCOMPARE(area.text(), text);
    // The block count shows that the breaks really divide the document. Comparing the text alone
    // would also pass if they were kept as characters within one long line.
    QCOMPARE(area.document()->blockCount(), lines);
}

void TestForms::textAreaKeepsBreakKindsWhileEdited_data()
{
    QTest::addColumn<QString>("text");
    // Counted as the cursor counts, where each break is one step, CR LF included: in "ab\r\ncd"
    // the c is at 3 and the end of the text at 5, although the string has six units.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // The cursor is between a and b. The new break ends the line "a", and the rest of the old
    // line, "b", keeps the CR LF that closed it.
    QTest::newRow("Enter inside a CR LF line is LF, the CR LF stays at its end")
        << QStringLiteral("ab\r\ncd") << 1 << int(Qt::Key_Return) << 0
        << QStringLiteral("a\nb\r\ncd");
    QTest::newRow("Enter at the end of the text")
        << QStringLiteral("ab\rcd") << 5 << int(Qt::Key_Enter) << 0 << QStringLiteral("ab\rcd\n");
    QTest::newRow("Shift+Enter starts a line too")
        << QStringLiteral("ab\r\ncd") << 4 << int(Qt::Key_Return) << int(Qt::ShiftModifier)
        << QStringLiteral("ab\r\nc\nd");
    // Position 3 is just before the c. One Backspace takes CR and LF together, and the CR further
    // on keeps its kind.
    QTest::newRow("Backspace joins the lines across CR LF")
        << QStringLiteral("ab\r\ncd\rxy") << 3 << int(Qt::Key_Backspace) << 0
        << QStringLiteral("abcd\rxy");
    QTest::newRow("Delete joins the lines across CR")
        << QStringLiteral("ab\r\ncd\rxy") << 5 << int(Qt::Key_Delete) << 0
        << QStringLiteral("ab\r\ncdxy");
    QTest::newRow("a typed letter keeps the no-break space")
        << units({u'a', 0xA0, u'b'}) << 3 << int(Qt::Key_C) << 0 << units({u'a', 0xA0, u'b', u'c'});
}

void TestForms::textAreaKeepsBreakKindsWhileEdited()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    forms::TextArea area;
    area.setText(text);
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(position);
    // textCursor() returns a copy, so moving it does nothing to the widget until setTextCursor
    // hands it back.
    area.setTextCursor(cursor);
    QTest::keyClick(&area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(area.text(), expected);
}

namespace {

// insertFromMimeData is what paste and drop both go through.
struct Paster : forms::TextArea
{
    using forms::TextArea::insertFromMimeData;
};

} // namespace

void TestForms::textAreaPasteKeepsBreaks()
{
    Paster area;
    area.setText(QStringLiteral("a\r\nb"));
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor); // the CR LF and "b"
    area.setTextCursor(cursor);
    QMimeData pasted;
    // Brings in a break kind the area did not hold, along with CR LF and a no-break space, so that
    // each has to survive the insertion.
    pasted.setText(QStringLiteral("x\ry\r\nz") + QChar(0xA0));
    area.insertFromMimeData(&pasted);
    QCOMPARE(area.text(), QStringLiteral("ax\ry\r\nz") + QChar(0xA0));
    // The text now has eight units, but the cursor is at 7, the end, because the pasted CR LF is
    // one step: a, x, break, y, break, z, no-break space.
    QCOMPARE(area.textCursor().position(), 7);
}

void TestForms::textAreaCopyKeepsBreaks_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("copied");
    // "a\r\nb\u00a0c\rd\ne" as the cursor counts it: a=0, break=1, b=2, nbsp=3, c=4,
    // break=5, d=6, break=7, e=8.
    QTest::newRow("everything") << 0 << 9 << QStringLiteral(u"a\r\nb\u00a0c\rd\ne");
    QTest::newRow("across the CR LF") << 0 << 3 << QStringLiteral(u"a\r\nb");
    QTest::newRow("the no-break space alone") << 3 << 4 << QStringLiteral(u"\u00a0");
    // The selection ends at 7, before the break there, so the CR inside it is copied and the LF
    // after d is not.
    QTest::newRow("from inside a line to the end of the next") << 4 << 7 << QStringLiteral(u"c\rd");
    QTest::newRow("just the lone LF") << 7 << 8 << QStringLiteral(u"\n");
}

void TestForms::textAreaCopyKeepsBreaks()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, copied);
    forms::TextArea area;
    area.setText(QStringLiteral(u"a\r\nb\u00a0c\rd\ne"));
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    // QTextCursor::selectedText gives each break as U+2029, so the copy has to put the original
    // kinds back for the clipboard.
    area.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestForms::textAreaUndoRedoKeepBreaks()
{
    forms::TextArea area;
    area.setText(QStringLiteral("ab\r\ncd\ref"));
    // If setting the text could be undone, a user could undo past it and lose the text the program
    // had put there.
    QVERIFY2(!area.document()->isUndoAvailable(), "setting the text is no edit to undo");
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(1);
    area.setTextCursor(cursor);
    QTest::keyClick(&area, Qt::Key_Return);
    QCOMPARE(area.text(), QStringLiteral("a\nb\r\ncd\ref"));
    cursor = area.textCursor();
    // Just before the e, counting the LF, the CR LF and the CR as one step each, so Backspace
    // removes the CR.
    cursor.setPosition(7);
    area.setTextCursor(cursor);
    QTest::keyClick(&area, Qt::Key_Backspace); // the CR goes
    QCOMPARE(area.text(), QStringLiteral("a\nb\r\ncdef"));
    // Undo has to bring the break back as a CR. The document alone knows only that a block ended
    // there, not which characters ended it.
    area.undo();
    QCOMPARE(area.text(), QStringLiteral("a\nb\r\ncd\ref"));
    area.undo();
    QCOMPARE(area.text(), QStringLiteral("ab\r\ncd\ref"));
    area.redo();
    area.redo();
    QCOMPARE(area.text(), QStringLiteral("a\nb\r\ncdef"));
}

// The same texts as the round trip: every kind of break, alone, doubled and at the end.
void TestForms::textAreaLengthOfEveryBreak_data()
{
    // The "lines" column comes along with the rows and is simply not fetched by the length test.
    textAreaRoundTrip_data();
}

void TestForms::textAreaLengthOfEveryBreak()
{
    QFETCH(QString, text);
    forms::TextArea area;
    area.setText(text);
    // The length is counted in UTF-16 units, not cursor steps: "ab\r\ncd" gives 6, though the
    // cursor reaches its end at 5.
    QCOMPARE(area.textLength(), text.size());
    QCOMPARE(area.textLength(), area.text().size());
}

void TestForms::textAreaLengthFollowsEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("key"); // pressed when nothing is pasted
    QTest::addColumn<QString>("pasted");
    // Fourteen units but thirteen cursor steps, since only the CR LF takes two units. The a is at
    // 0 and the g at 12, so the selection from 1 to 12 below covers all that lies between them,
    // and typing over it leaves "axg".
    const QString everyBreak = units({u'a', u'\r', u'\n', u'b', u'\r', u'c', u'\n', u'd', 0x2029,
                                      u'e', 0xFDD0, u'f', 0xFDD1, u'g'});
    QTest::newRow("Enter inside a CR LF line")
        << QStringLiteral("ab\r\ncd") << 1 << 1 << int(Qt::Key_Return) << QString();
    QTest::newRow("Enter after a closing CR LF")
        << QStringLiteral("ab\r\n") << 3 << 3 << int(Qt::Key_Return) << QString();
    QTest::newRow("Backspace across CR LF")
        << QStringLiteral("ab\r\ncd\rxy") << 3 << 3 << int(Qt::Key_Backspace) << QString();
    QTest::newRow("Delete across CR")
        << QStringLiteral("ab\r\ncd\rxy") << 5 << 5 << int(Qt::Key_Delete) << QString();
    QTest::newRow("a letter typed over a selection of every kind of break")
        << everyBreak << 1 << 12 << int(Qt::Key_X) << QString();
    // From 1 to 4 the selection holds b, the CR LF and c. The eleven pasted units then stand
    // between a and d, which makes a length of 13.
    QTest::newRow("every kind of break pasted over a CR LF")
        << QStringLiteral("ab\r\ncd") << 1 << 4 << 0
        << units({u'x', u'\r', u'\n', u'y', u'\r', u'z', u'\n', 0x2029, 0xFDD0, 0xFDD1, u'w'});
}

// After the edit, its undo and its redo, the length is that of text() each time.
void TestForms::textAreaLengthFollowsEdits()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, key);
    QFETCH(QString, pasted);
    Paster area;
    area.setText(text);
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    // An empty "pasted" marks a row that presses a key; the paste row has 0 in the key column,
    // which is not used.
    if (pasted.isEmpty()) {
        QTest::keyClick(&area, Qt::Key(key));
    } else {
        QMimeData data;
        data.setText(pasted);
        area.insertFromMimeData(&data);
    }
    const QString edited = area.text();
    // Without this check an edit that did nothing would pass the rest of the test, as every text
    // and length below would still agree.
    QVERIFY2(edited != text, "the edit changed the text");
    QCOMPARE(area.textLength(), edited.size());
    // A single undo must restore the whole text, also where the edit both removed a selection and
    // put something in its place.
    area.undo();
    QCOMPARE(area.text(), text);
    QCOMPARE(area.textLength(), text.size());
    area.redo();
    QCOMPARE(area.text(), edited);
    QCOMPARE(area.textLength(), edited.size());
}

void TestForms::textAreaScrollBarsAndWrapping()
{
    forms::TextArea area;
    area.resize(200, 100);
    area.setScrollBars(forms::TextArea::ScrollBars::Both);
    QCOMPARE(area.lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    area.setText(QString(500, u'w'));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // With no wrapping, the 500 letters stay on one layout line and run past the 200 pixel width,
    // which gives the horizontal scroll bar a range.
    QCOMPARE(area.document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(area.horizontalScrollBar()->maximum() > 0);

    area.setScrollBars(forms::TextArea::ScrollBars::None);
    QCOMPARE(area.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // This text has blanks, so it can break between words once wrapping is on. The line count is
    // polled because the new layout may come only with later events.
    area.setText(QStringLiteral("word ").repeated(100));
    QTRY_VERIFY(area.document()->firstBlock().layout()->lineCount() > 1);
}

void TestForms::textAreaLockedTakesNoTyping()
{
    forms::TextArea area;
    area.setLocked(true);
    // Set after locking, which shows that the lock stops the user's keys but not the program's own
    // setText.
    area.setText(QStringLiteral("credits\r\n"));
    QTest::keyClicks(&area, QStringLiteral("x"));
    QTest::keyClick(&area, Qt::Key_Return);
    QTest::keyClick(&area, Qt::Key_Backspace);
    QCOMPARE(area.text(), QStringLiteral("credits\r\n"));
    // Locked text must still be open to selection by keyboard and mouse, so that it can be copied.
    QVERIFY(area.textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(area.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void TestForms::textAreaTabMovesFocus()
{
    QWidget window;
    auto *area = new forms::TextArea(&window);
    // The second child made, and so next in the tab order after the area. Both belong to the
    // window, which deletes them.
    auto *box = new forms::TextBox(&window);
    window.show();
    // QApplication::focusWidget() only reports a widget of the active window, so being visible is
    // not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(area->text(), QString());
}

void TestForms::textBoxRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // QLineEdit's default maximum length is 32767 and would cut this text without a word.
    QTest::newRow("past QLineEdit's 32767") << QString(40000, u'x');
    QTest::newRow("line breaks, NUL, lone surrogate, no-break space")
        << (QStringLiteral("a\r\nb\n") + QChar(0) + QChar(0xD800) + QChar(0xA0) + QChar(0x2028));
    QTest::newRow("blanks at both ends") << QStringLiteral("  abc  ");
}

void TestForms::textBoxRoundTrip()
{
    QFETCH(QString, text);
    forms::TextBox box;
    box.setText(text);
    QCOMPARE(box.text(), text);
}

void TestForms::textBoxTakesTypingWhole()
{
    forms::TextBox box;
    // Fills the box exactly to QLineEdit's default limit, so that each of the two letters typed
    // next goes past it.
    box.setText(QString(32767, u'x'));
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("yz"));
    QCOMPARE(box.text().size(), 32769);
    QVERIFY(box.text().endsWith(u"xyz"));
}

void TestForms::altWithALetterTypesNothing_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("text box") << false;
    QTest::newRow("text area") << true;
}

// Alt with a letter is an access key: where no menu or button answers it, it must not
// fall through as typing, as it would on X11.
void TestForms::altWithALetterTypesNothing()
{
    QFETCH(bool, multiLine);
    forms::TextBox box;
    forms::TextArea area;
    // The cast gives both branches one type: pointers to two different widget classes have no
    // common type of their own in a conditional expression. Both controls exist in either row, but
    // only the chosen one is shown and typed into.
    QWidget *control = multiLine ? static_cast<QWidget *>(&area) : &box;
    auto text = [&] { return multiLine ? area.text() : box.text(); };
    control->show();
    QVERIFY(QTest::qWaitForWindowExposed(control));
    QTest::keyClick(control, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(control, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(text(), QString());
    // The counter-check: the same control takes the same letter without Alt, so the empty text
    // above does not come from a control that gets no keys at all.
    QTest::keyClicks(control, QStringLiteral("qQ"));
    QCOMPARE(text(), QStringLiteral("qQ"));
}

void TestForms::labelButtonEvents_data()
{
    QTest::addColumn<int>("button");
    // A click of the same button just before, where the press comes: the press is then
    // a quick second one, which Qt gives as a double click.
    QTest::addColumn<bool>("clickedJustBefore");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QStringList>("events");
    // The label is 40 by 20 at the window's corner, so its last pixel is (39, 19). The outside
    // point is off the label but still within the window, which is 100 wide.
    const QPoint inside(10, 5);
    const QPoint corner(39, 19);
    const QPoint outside(60, 5);
    // The numbers in the event names are the values of Qt::MouseButton: 1 for left, 2 for right
    // and 4 for middle.
    QTest::newRow("left, released over it")
        << int(Qt::LeftButton) << false << inside << QStringList{"down 1", "up 1", "click"};
    QTest::newRow("left, released on its last corner pixel")
        << int(Qt::LeftButton) << false << corner << QStringList{"down 1", "up 1", "click"};
    // Qt sends the release to the widget that took the press, wherever the pointer is by then. The
    // label itself has to see that the point is off it and leave out the click.
    QTest::newRow("left, released off it: the up comes, no click")
        << int(Qt::LeftButton) << false << outside << QStringList{"down 1", "up 1"};
    QTest::newRow("right: down and up, no click")
        << int(Qt::RightButton) << false << inside << QStringList{"down 2", "up 2"};
    QTest::newRow("middle: down and up, no click")
        << int(Qt::MiddleButton) << false << inside << QStringList{"down 4", "up 4"};
    // The first three events come from the earlier click, the last three from the quick press. A
    // widget that did not handle the double-click event would lose the second "down 1".
    QTest::newRow("left, a quick second press: down, up and click again")
        << int(Qt::LeftButton) << true << inside
        << QStringList{"down 1", "up 1", "click", "down 1", "up 1", "click"};
    QTest::newRow("left, a quick second press released off it: the up, no click")
        << int(Qt::LeftButton) << true << outside
        << QStringList{"down 1", "up 1", "click", "down 1", "up 1"};
    QTest::newRow("right, a quick second press: down and up again")
        << int(Qt::RightButton) << true << inside
        << QStringList{"down 2", "up 2", "down 2", "up 2"};
}

void TestForms::labelButtonEvents()
{
    QFETCH(int, button);
    QFETCH(bool, clickedJustBefore);
    QFETCH(QPoint, release);
    QFETCH(QStringList, events);
    QWidget window;
    window.resize(100, 40);
    auto *label = new forms::LabelButton(&window);
    label->setGeometry(0, 0, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList seen;
    connect(label, &forms::LabelButton::mouseDown, this,
            [&](Qt::MouseButton b) { seen << QStringLiteral("down %1").arg(int(b)); });
    connect(label, &forms::LabelButton::mouseUp, this,
            [&](Qt::MouseButton b) { seen << QStringLiteral("up %1").arg(int(b)); });
    connect(label, &forms::LabelButton::clicked, this, [&] { seen << QStringLiteral("click"); });
    // The events go to the window, not straight to the label, so that Qt itself finds the widget
    // under the pointer, keeps the release with the pressed one and turns a quick press into a
    // double click. The handle is there only once the window has been shown.
    QWindow *handle = window.windowHandle();
    const QPoint press(5, 5);
    const DoubleClickCount doubleClicks;
    if (clickedJustBefore) {
        QTest::mouseClick(handle, Qt::MouseButton(button), {}, press);
        // Must come between the click's release, which moves the test clock on, and the next
        // press, which reads it.
        nextPressComesQuickly();
    }
    QTest::mousePress(handle, Qt::MouseButton(button), {}, press);
    QTest::mouseMove(handle, release);
    QTest::mouseRelease(handle, Qt::MouseButton(button), {}, release);
    QCOMPARE(seen, events);
    // Proves that the quick press did arrive as a double click; otherwise those rows would pass on
    // two ordinary presses and test nothing new.
    QCOMPARE(doubleClicks.count(), clickedJustBefore ? 1 : 0);
}

void TestForms::labelButtonPaintsOnlyItsBorder()
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, Qt::yellow);
    window.setPalette(ground);
    window.resize(60, 40);
    auto *label = new forms::LabelButton(&window);
    label->setGeometry(10, 10, 30, 20);
    // Black is the colour the border should take. Red is set as a trap: it must not show up in any
    // state, as the label does not fill its ground.
    forms::setForeColour(label, Qt::black);
    forms::setBackColour(label, Qt::red);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Goes over each pixel of the window, so anything the label painted, inside its rectangle or
    // beyond, is found.
    const auto onlyYellow = [&] {
        const QImage shot = window.grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != QColor(Qt::yellow))
                    return false;
        return true;
    };
    QVERIFY2(onlyYellow(), "a label at rest paints nothing");

    label->setBorderStyle(forms::LabelButton::BorderStyle::FixedSingle);
    const QImage shot = window.grab().toImage();
    // The label covers x from 10 to 39 and y from 10 to 29, so these are its four corners and a
    // point on its top and left edges.
    for (const QPoint &p : {QPoint(10, 10), QPoint(39, 10), QPoint(10, 29), QPoint(39, 29),
                            QPoint(25, 10), QPoint(10, 20)})
        QCOMPARE(shot.pixelColor(p), QColor(Qt::black));
    // One pixel in from two corners, the middle, and one pixel out from the same two corners: the
    // border is one pixel thick and lies within the label.
    for (const QPoint &p :
         {QPoint(11, 11), QPoint(38, 28), QPoint(25, 20), QPoint(9, 9), QPoint(40, 30)})
        QCOMPARE(shot.pixelColor(p), QColor(Qt::yellow));

    label->setBorderStyle(forms::LabelButton::BorderStyle::None);
    QVERIFY2(onlyYellow(), "taking the border away lets the ground show again");
}

void TestForms::labelButtonTakesNoFocus()
{
    QWidget window;
    auto *box = new forms::TextBox(&window);
    auto *label = new forms::LabelButton(&window);
    label->setGeometry(0, 40, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // (5, 45) is on the label, which starts at y 40. Sent through the window, so that Qt's own
    // focus-on-click handling takes part.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 45));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestForms::informShowsOneOkBox()
{
    // Must exist before inform is called, since that call returns only when the box has been
    // closed, and the watch is what closes it.
    MessageWatch messages;
    // The blank in front and the tags must reach the box as they are, neither trimmed nor escaped.
    forms::inform(nullptr, QStringLiteral(" Characters <b>differ</b>"));
    // Comes first because a failed comparison leaves the test, and first() may not be called on an
    // empty list.
    QCOMPARE(messages.shown.size(), 1);
    const MessageWatch::Shown &shown = messages.shown.first();
    QCOMPARE(shown.caption, QStringLiteral("Vexlo"));
    QCOMPARE(shown.text, QStringLiteral(" Characters <b>differ</b>"));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QCOMPARE(shown.modality, Qt::ApplicationModal);
    QCOMPARE(shown.buttons, 1);
}

// Makes the QApplication before the test object and then runs the slots. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
