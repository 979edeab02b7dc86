// The main window Form1 as the user meets it: its start, its layout, its command table,
// the focus rules of the equal-length test, the label buttons with their pressed look
// and overlaps, the menus and their access keys, Clear and Exit.
#include "alphabets.h"
#include "application.h"
#include "label_button.h"
#include "main_window.h"
#include "message_watch.h"
#include "quick_press.h"
#include "random_code.h"
#include "substitution.h"
#include "text_area.h"
#include "text_box.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

using forms::LabelButton;

namespace {

// Object names by which the tests look up the label buttons. bordered() and clicksOfOneClickAt()
// walk this list, so a label button missing here could show a border or take a click without those
// helpers noticing. bordered() also returns its names in this order.
const QStringList labelButtonNames = {"code_button",  "decode_button", "random_button",
                                      "clear_button", "about_button",  "exit_button"};

// How a command is given: a click on its label button, or its menu item.
enum class Control { labelButton, menuItem };
// How the focus leaves a box.
enum class Move { tab, backtab, click };
// What the user does without moving the focus between the window's controls.
enum class Detour { clearFace, picture, fileMenu, setToDefault, otherWindow };
// How the user ends the program.
enum class ExitBy { face, faceCorner, menuItem, accessKeys, closeBox };

} // namespace

// Test data columns hold their cells by meta-type, so the enums used as columns are declared to Qt
// here. The macro has to stand outside the unnamed namespace, because it specialises a template of
// Qt's.
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Detour)
Q_DECLARE_METATYPE(ExitBy)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test function. init() and cleanup() run around
    // every data row, so no row sees the boxes, the focus or the messages another row left behind.
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void windowFrameAndPicture();
    void controlRectangles_data();
    void controlRectangles();
    void stackingOrder();
    void coloursAndFonts();
    void captionsFitWhole();

    void commandTable_data();
    void commandTable();
    void randomRotatesTheCodeAlphabet();
    void commandsOfTheDialogsOnlyRaiseTheirEvent_data();
    void commandsOfTheDialogsOnlyRaiseTheirEvent();

    void tabOrder();
    void leavingAnAlphabetBoxTests_data();
    void leavingAnAlphabetBoxTests();
    void noTestWithoutAMoveBetweenControls_data();
    void noTestWithoutAMoveBetweenControls();
    void aMessageSetsOffNoChain();
    void labelCommandShowsOnlyItsOwnMessage_data();
    void labelCommandShowsOnlyItsOwnMessage();

    void clickGoesToTheFrontLabel_data();
    void clickGoesToTheFrontLabel();
    void clickBesideTheLabelsRunsNothing_data();
    void clickBesideTheLabelsRunsNothing();
    void pressedLook_data();
    void pressedLook();
    void secondButtonLeavesTheBorderFirstReleaseTakesIt();
    void pressedLookGoneBeforeTheCommand();

    void menus();
    void accessKeysChooseItems_data();
    void accessKeysChooseItems();
    void enterAndEscStartNothing_data();
    void enterAndEscStartNothing();

    void clearEmptiesOnlyTheTextArea_data();
    void clearEmptiesOnlyTheTextArea();
    void textAreaTakesLongLinesAndArabic();

    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();

private:
    // Looks through the window's whole tree of children for one with this type and object name.
    // When there is none it prints the type and the name and returns null. T needs its own
    // Q_OBJECT, both for the typed search and for className().
    template <typename T>
    T *find(const char *name) const
    {
        T *child = window->findChild<T *>(QLatin1StringView(name));
        if (!child)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return child;
    }
    forms::TextArea *text1() const { return find<forms::TextArea>("Text1"); }
    forms::TextBox *alpha() const { return find<forms::TextBox>("alpha"); }
    forms::TextBox *code() const { return find<forms::TextBox>("code"); }
    // Untyped lookup for the data rows that name either the text area or one of the single-line
    // boxes. Unlike find() it returns null without a warning.
    QWidget *focusTarget(const QString &name) const;
    QPoint inWindow(QPoint clientPoint) const;
    void pressAt(QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);
    void releaseAt(QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);
    QStringList bordered() const;
    // Counts each label button's clicks under its name.
    QMap<QString, int> clicksOfOneClickAt(QPoint clientPoint);
    void focusInto(QWidget *control);
    void settle();
    int runUntilExit(const std::function<void()> &action);

    // The window is built after the message watch and destroyed before it, so the watch spans the
    // window's whole life. Both are made anew by init().
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageWatch> messages;
};

// Comes before init() has built any window, so the application-wide settings are made once and not
// again for each row.
void TestMainWindow::initTestCase()
{
    setUpApplication();
}

void TestMainWindow::init()
{
    messages = std::make_unique<MessageWatch>();
    window = std::make_unique<MainWindow>();
    window->show();
    // Until the window is active, QApplication::focusWidget() gives no box of it. The tests send
    // their keys to that widget, so nothing may start before this wait has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestMainWindow::cleanup()
{
    // The window goes first, while the watch is still there. The reverse order would leave the
    // window's last moments unwatched.
    window.reset();
    messages.reset();
    // topLevelWidgets() lists hidden windows as well as shown ones, so a dialog that was merely
    // closed and not destroyed fails here too. The macro keeps the event loop turning while it
    // waits, which gives deferred deletions time to run.
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
}

QWidget *TestMainWindow::focusTarget(const QString &name) const
{
    return window->findChild<QWidget *>(name);
}

QPoint TestMainWindow::inWindow(QPoint clientPoint) const
{
    // The points in the tests count from the corner of the client area, which lies below the menu
    // bar. With a bar 22 pixels high, for example, the client point (70, 50) becomes the window
    // point (70, 72).
    return window->clientArea()->mapTo(window.get(), clientPoint);
}

// Through the window, so that Qt finds the control under the pointer as it does for a
// real press.
void TestMainWindow::pressAt(QPoint clientPoint, Qt::MouseButton button)
{
    QTest::mousePress(window->windowHandle(), button, {}, inWindow(clientPoint));
}

void TestMainWindow::releaseAt(QPoint clientPoint, Qt::MouseButton button)
{
    // The pointer is moved before the button is let go, so that a label still holding the mouse
    // sees it travel to the release point, as with a real drag. pressedLook() uses this to release
    // away from the pressed label.
    QTest::mouseMove(window->windowHandle(), inWindow(clientPoint));
    QTest::mouseRelease(window->windowHandle(), button, {}, inWindow(clientPoint));
}

void TestMainWindow::clickAt(QPoint clientPoint, Qt::MouseButton button)
{
    // Press and release at one point. A message box or other work that the click has queued may
    // still be outstanding when this returns, so callers run settle() before they look at the
    // results.
    QTest::mouseClick(window->windowHandle(), button, {}, inWindow(clientPoint));
}

QStringList TestMainWindow::bordered() const
{
    QStringList names;
    for (const QString &name : labelButtonNames) {
        // find() takes a plain character pointer. The byte array made by toLatin1() is a temporary
        // that lives until the end of the full expression, which is long enough for the lookup and
        // the call on its result.
        if (find<LabelButton>(name.toLatin1().constData())->borderStyle()
            != LabelButton::BorderStyle::None)
            names << name;
    }
    return names;
}

// Which label buttons one click at the point clicks, and how often, once the click has run
// its course.
QMap<QString, int> TestMainWindow::clicksOfOneClickAt(QPoint clientPoint)
{
    QMap<QString, int> clicks;
    // The lambdas write to the local map through a reference, so the connections are kept and cut
    // before the function returns. A connection left standing would let a later click in the same
    // test write to a map that no longer exists.
    QList<QMetaObject::Connection> counting;
    for (const QString &name : labelButtonNames) {
        counting << connect(find<LabelButton>(name.toLatin1().constData()), &LabelButton::clicked,
                            this, [&clicks, name] { ++clicks[name]; });
    }
    clickAt(clientPoint);
    settle();
    for (const QMetaObject::Connection &connection : counting)
        disconnect(connection);
    // A label that was not clicked has no entry at all, rather than a zero. That lets callers
    // compare the whole map: {{label, 1}} means that one label once and no other, and an empty map
    // means no click on any label.
    return clicks;
}

void TestMainWindow::focusInto(QWidget *control)
{
    // Moves the focus without a key or a click, then waits for it to arrive. The closing settle()
    // lets any test set off by this move finish, so that a message counted later belongs to the
    // step under test.
    control->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);
    settle();
}

// Lets every event that is already queued run, the equal-length test of a focus move
// and the answer to its message box among them. Once a message box or a menu has gone, a
// window of the program that is still shown has the keyboard again of its own accord.
void TestMainWindow::settle()
{
    // One handled event may queue the next, as when a focus move queues a test and the test opens
    // a message box. Several rounds let such a chain run out; a single round could stop halfway.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // These macros return from settle() alone when they fail. The failure is recorded, but the
    // calling test function goes on with its next statement, so later failures in the same row may
    // merely follow from this one.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->isVisible());
}

// As main runs the program: QCoreApplication::exec, which only QCoreApplication::exit
// ends (or, should Exit fail, the watchdog with 99).
int TestMainWindow::runUntilExit(const std::function<void()> &action)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The exit code 99 differs from the 0 that the test expects, so a run that had to be stopped
    // by the timer can be told from one that the program ended itself.
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    // QCoreApplication::exit does nothing while no event loop is running. The action is therefore
    // queued with a zero timer, so that it starts inside exec(); called directly, its exit request
    // would be lost and the watchdog would have to end the loop.
    QTimer::singleShot(0, this, action);
    // The watchdog is a local and dies on return, so its timeout cannot strike a loop started
    // later.
    return QCoreApplication::exec();
}

void TestMainWindow::startState()
{
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexlo"));
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(code()->text(), default_code_alphabet.toString());
    QCOMPARE(text1()->text(), QString());
    // The text area has the focus without any click or key from the test. The typing further down
    // goes to whichever widget has the focus and so proves that the box really receives keys.
    QCOMPARE(QApplication::focusWidget(), text1());
    QVERIFY(bordered().isEmpty());
    QVERIFY(messages->shown.isEmpty());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hi"));
    QCOMPARE(text1()->text(), QStringLiteral("hi"));

    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // QIcon has no equality operator. Equal cache keys show that the window uses the application's
    // icon itself, not a second one loaded from somewhere else.
    QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Vexlo"));
    // Qt answers with the application name when no display name was set, so the two calls agree
    // without a second setting.
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Vexlo")); // unset
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

void TestMainWindow::windowFrameAndPicture()
{
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->clientArea()->size(), QSize(596, 465));
    // The client area starts directly under the menu bar, and inWindow() adds just this offset.
    // The bar's height depends on the font and style, so it is measured here and not written as a
    // number.
    QCOMPARE(window->clientArea()->pos(), QPoint(0, window->menuBar()->height()));
    QCOMPARE(window->size(), QSize(596, 465 + window->menuBar()->height()));
    // A minimum and a maximum equal to the current size leave the user no room to resize the
    // window, whatever its frame would allow.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());

    // Drawn unscaled from the area's corner; the picture's last three rows stay hidden.
    const QImage picture(QStringLiteral(":/main_background.bmp"));
    QCOMPARE(picture.size(), QSize(596, 468));
    // grab() draws the controls along with the background, so the sample points have to lie where
    // no control is. (300, 355), for instance, lies between the text area, whose last row is 80 +
    // 257 - 1 = 336, and the alpha box, which starts at row 368.
    const QImage shown = window->clientArea()->grab().toImage();
    for (const QPoint &p : {QPoint(0, 0), QPoint(3, 200), QPoint(300, 355), QPoint(595, 464),
                            QPoint(228, 50), QPoint(8, 420)})
        QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
}

void TestMainWindow::controlRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rectangle");
    // Positions count from the client area's corner. Two pairs share a column: code_button ends at
    // 24 + 97 - 1 = 120, where decode_button starts, and clear_button ends at 336 + 97 - 1 = 432,
    // where about_button starts. The click tests use these same numbers, so a change here has to
    // be carried over to them.
    QTest::newRow("alpha") << "alpha" << QRect(64, 368, 521, 19);
    QTest::newRow("code") << "code" << QRect(64, 392, 521, 19);
    QTest::newRow("Text1") << "Text1" << QRect(24, 80, 537, 257);
    QTest::newRow("about_button") << "about_button" << QRect(432, 32, 105, 35);
    QTest::newRow("clear_button") << "clear_button" << QRect(336, 32, 97, 35);
    QTest::newRow("random_button") << "random_button" << QRect(232, 32, 97, 35);
    QTest::newRow("decode_button") << "decode_button" << QRect(120, 32, 105, 35);
    QTest::newRow("exit_button, 36⅔ rounded to 37") << "exit_button" << QRect(480, 426, 97, 37);
    QTest::newRow("code_button") << "code_button" << QRect(24, 32, 97, 35);
    QTest::newRow("Label2") << "Label2" << QRect(8, 368, 49, 17);
    QTest::newRow("Label1") << "Label1" << QRect(8, 392, 33, 17);
}

void TestMainWindow::controlRectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, rectangle);
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the rectangle means nothing unless the parent is
    // the client area. That is why the parent is checked first.
    QCOMPARE(control->parentWidget(), window->clientArea());
    QCOMPARE(control->geometry(), rectangle);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
}

void TestMainWindow::stackingOrder()
{
    QStringList backToFront;
    // Qt keeps sibling widgets in children() in their stacking order, the rearmost first. With
    // code_button before decode_button and clear_button before about_button, the later one of each
    // pair lies in front and gets the shared column.
    for (QObject *child : window->clientArea()->children()) {
        // The client area may own objects that are not widgets, such as a layout. They have no
        // place in the stacking and are passed over.
        if (child->isWidgetType())
            backToFront << child->objectName();
    }
    QCOMPARE(backToFront, (QStringList{"Label1", "Label2", "code_button", "exit_button",
                                       "decode_button", "random_button", "clear_button",
                                       "about_button", "Text1", "code", "alpha"}));
}

void TestMainWindow::coloursAndFonts()
{
    const QPalette system = QApplication::palette();
    QCOMPARE(alpha()->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Both alphabet boxes take their background from the palette's HighlightedText role, while the
    // text area uses the ordinary Base role. The expected colours are read from the running
    // palette, so a different system palette does not break the test.
    QCOMPARE(alpha()->palette().color(QPalette::Base), system.color(QPalette::HighlightedText));
    QCOMPARE(code()->palette().color(QPalette::Text), QColor(0, 192, 0));
    QCOMPARE(code()->palette().color(QPalette::Base), system.color(QPalette::HighlightedText));
    QCOMPARE(text1()->palette().color(QPalette::Text), QColor(0, 192, 0));
    QCOMPARE(text1()->palette().color(QPalette::Base), system.color(QPalette::Base));
    for (const char *name : {"Label1", "Label2"}) {
        QCOMPARE(find<QLabel>(name)->palette().color(QPalette::WindowText),
                 system.color(QPalette::ButtonText));
        // Without a filled background the picture behind the label shows through around its
        // letters.
        QVERIFY(!find<QLabel>(name)->autoFillBackground());
    }

    QCOMPARE(alpha()->font(), QApplication::font());
    QCOMPARE(code()->font(), QApplication::font());
    QCOMPARE(QApplication::font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QApplication::font().pointSize(), 8);

    const QFont font = text1()->font();
    // font() holds what was asked for, not what was found. The family actually used depends on the
    // fonts installed, so it is checked separately through QFontInfo, and either of two families
    // is accepted there.
    QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    const QFontInfo shownIn(font);
    QVERIFY2(shownIn.family() == u"MS Sans Serif" || shownIn.family() == u"DejaVu Sans",
             qPrintable(shownIn.family()));
    // U+0627 is the Arabic letter alef. It stands as a sample for the script that
    // textAreaTakesLongLinesAndArabic() types into this box.
    QVERIFY2(QFontMetrics(font).inFontUcs4(0x0627), "the text area's face shows Arabic");
}

void TestMainWindow::captionsFitWhole()
{
    for (const auto &[name, caption] : {std::pair{"Label2", "Character"}, {"Label1", "Code"}}) {
        const QLabel *label = find<QLabel>(name);
        QCOMPARE(label->text(), QString::fromLatin1(caption));
        // The width is that of the caption's drawn text, while the height compared below is the
        // font's full line height. A caption without descenders must therefore still leave room
        // for them: Label1, for example, has 33 by 17 pixels for the word Code.
        const QRect needed = label->fontMetrics().boundingRect(label->text());
        QVERIFY2(needed.width() <= label->width()
                     && label->fontMetrics().height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3")
                                .arg(name)
                                .arg(needed.width())
                                .arg(label->fontMetrics().height())));
    }
}

void TestMainWindow::commandTable_data()
{
    QTest::addColumn<Control>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("codeBefore");
    QTest::addColumn<QString>("text1After");
    QTest::addColumn<QString>("codeAfter");
    // commandTable() sets the same literal as the text, so the two have to be changed together. It
    // has capitals, digits, a space, punctuation and a CR LF, so lost case folding or an altered
    // line break shows in the comparison.
    const QString text = QStringLiteral("Hello World 2024!\r\nSecond line");
    const QString lower = lower_case(text);
    // The expected texts come from the substitution functions themselves. The table therefore
    // proves that each control starts the right operation with the alphabets the right way round;
    // it says nothing about whether the substitution is correct.
    const QString coded = substitute(lower, default_character_alphabet, default_code_alphabet);
    const QString decoded = substitute(lower, default_code_alphabet, default_character_alphabet);
    const QString dflt = default_code_alphabet.toString();
    // Guards the table against proving nothing. If coding and decoding gave the same text, two
    // swapped buttons would pass; if either left the text as it was, a command doing no more than
    // case folding would pass.
    QVERIFY(coded != lower && decoded != lower && coded != decoded);
    QTest::newRow("code_button codes")
        << Control::labelButton << "code_button" << dflt << coded << dflt;
    QTest::newRow("decode_button decodes")
        << Control::labelButton << "decode_button" << dflt << decoded << dflt;
    QTest::newRow("clear_button clears")
        << Control::labelButton << "clear_button" << dflt << QString() << dflt;
    // The code box starts with x so that the reset can be seen; starting from the default, an item
    // that did nothing would pass. Text1 is expected with its capitals, since this command must
    // not fold the text.
    QTest::newRow("sa sets the code alphabet to its default")
        << Control::menuItem << "sa" << QStringLiteral("x") << text << dflt;
}

// Each command runs its one operation and nothing else: no other box changes, no
// message, no border left, and the focus stays where it was.
void TestMainWindow::commandTable()
{
    QFETCH(Control, kind);
    QFETCH(QString, control);
    QFETCH(QString, codeBefore);
    QFETCH(QString, text1After);
    QFETCH(QString, codeAfter);
    text1()->setText(QStringLiteral("Hello World 2024!\r\nSecond line"));
    code()->setText(codeBefore);
    // Taken before the command, because the closing check is that a label click or a menu item has
    // not moved the focus.
    QWidget *focused = QApplication::focusWidget();

    switch (kind) {
    case Control::labelButton: {
        auto *button = find<LabelButton>(control.toLatin1().constData());
        QVERIFY(button);
        // The label's geometry is relative to the client area, which is the very system clickAt()
        // expects. For code_button at (24, 32) with 97 by 35 pixels the click lands at (72, 49).
        clickAt(button->geometry().center());
        break;
    }
    case Control::menuItem: {
        auto *action = find<QAction>(control.toLatin1().constData());
        QVERIFY(action);
        // trigger() runs the item without opening its menu, so this row covers the item's effect
        // alone. The way through the menu by keyboard belongs to accessKeysChooseItems().
        action->trigger();
        break;
    }
    }
    settle();

    QCOMPARE(text1()->text(), text1After);
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(code()->text(), codeAfter);
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(bordered().isEmpty());
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestMainWindow::randomRotatesTheCodeAlphabet()
{
    // The alpha box is edited first so that its return to the default shows. Left at the default,
    // it would look the same whether or not the command had set it.
    alpha()->setText(QStringLiteral("edited"));
    text1()->setText(QStringLiteral("kept"));
    clickAt(find<LabelButton>("random_button")->geometry().center());
    settle();
    const QString codeNow = code()->text();
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(codeNow.size(), rotation_source.size());
    QVERIFY2(codeNow != rotation_source, "never the unrotated alphabet");
    // A text of the same length is a rotation of the source exactly when it occurs in the source
    // written twice: bcda, a rotation of abcd, occurs in abcdabcd. The length check above is
    // needed, since any shorter piece would be found as well. The check holds for whichever
    // rotation the click happened to draw.
    QVERIFY2((rotation_source.toString() + rotation_source.toString()).contains(codeNow),
             "a rotation of the source");
    QCOMPARE(text1()->text(), QStringLiteral("kept"));
    QVERIFY(messages->shown.isEmpty());
}

void TestMainWindow::commandsOfTheDialogsOnlyRaiseTheirEvent_data()
{
    // The rows cover one label button and two menu items. Each is expected to raise its signal
    // once and to leave all three boxes alone.
    QTest::addColumn<Control>("kind");
    QTest::addColumn<QString>("control");
    QTest::newRow("about_button") << Control::labelButton << "about_button";
    QTest::newRow("ha") << Control::menuItem << "ha";
    QTest::newRow("cmnu") << Control::menuItem << "cmnu";
}

// The dialogs bind their own commands; whatever they show, these controls change none of
// the main window's boxes.
void TestMainWindow::commandsOfTheDialogsOnlyRaiseTheirEvent()
{
    QFETCH(Control, kind);
    QFETCH(QString, control);
    text1()->setText(QStringLiteral("kept"));
    switch (kind) {
    case Control::labelButton: {
        auto *button = find<LabelButton>(control.toLatin1().constData());
        QVERIFY(button);
        // The spy has to exist before the click, as it counts only the signals sent after it was
        // made.
        QSignalSpy clicked(button, &LabelButton::clicked);
        clickAt(button->geometry().center());
        QCOMPARE(clicked.count(), 1);
        break;
    }
    case Control::menuItem: {
        auto *action = find<QAction>(control.toLatin1().constData());
        QVERIFY(action);
        QSignalSpy triggered(action, &QAction::triggered);
        action->trigger();
        QCOMPARE(triggered.count(), 1);
        break;
    }
    }
    // settle() insists that no modal window is active, so a dialog opened modally by one of these
    // controls would fail here. Any other window they open must be gone once cleanup() has
    // destroyed the main window.
    settle();
    QCOMPARE(text1()->text(), QStringLiteral("kept"));
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(code()->text(), default_code_alphabet.toString());
    QVERIFY(messages->shown.isEmpty());
}

void TestMainWindow::tabOrder()
{
    // The three boxes form a closed ring, which is why Text1 stands at both ends. The label
    // buttons are not part of it.
    const QList<QWidget *> forward = {text1(), code(), alpha(), text1()};
    for (int i = 1; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), forward[i]);
    }
    // The forward walk ends on forward[3], so the way back starts at index 2 and visits alpha,
    // code and Text1.
    for (int i = forward.size() - 2; i >= 0; --i) {
        // Qt gives Shift+Tab as the key Backtab with Shift held, so the test sends that pair and
        // not Tab with Shift.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), forward[i]);
    }
    settle();
    QVERIFY2(messages->shown.isEmpty(), "equal alphabets pass every focus move in silence");
    // Tab in the text area has moved the focus; had it been typed instead, a tab character would
    // be found here.
    QCOMPARE(text1()->text(), QString());
}

void TestMainWindow::leavingAnAlphabetBoxTests_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("to");
    // The rows leave both alphabet boxes by all three kinds of move. Some go on to the other
    // alphabet box and some to the text area, as the test depends on the box that is left and not
    // on the one entered.
    QTest::newRow("Tab from code to alpha") << "code" << Move::tab << "alpha";
    QTest::newRow("Tab from alpha to Text1") << "alpha" << Move::tab << "Text1";
    QTest::newRow("Shift+Tab from alpha to code") << "alpha" << Move::backtab << "code";
    QTest::newRow("Shift+Tab from code to Text1") << "code" << Move::backtab << "Text1";
    QTest::newRow("a click from alpha into code") << "alpha" << Move::click << "code";
    QTest::newRow("a click from code into Text1") << "code" << Move::click << "Text1";
}

void TestMainWindow::leavingAnAlphabetBoxTests()
{
    QFETCH(QString, from);
    QFETCH(Move, move);
    QFETCH(QString, to);
    // Five characters against the untouched default in alpha make the lengths differ, which is the
    // condition for the message. The text kept in Text1 shows that the test changes nothing there.
    code()->setText(QStringLiteral("short"));
    text1()->setText(QStringLiteral("kept"));
    focusInto(focusTarget(from));
    // The focus has just come from the text area into the box. That move must pass without a
    // message, or the count of one further down would not belong to the move under test.
    QVERIFY(messages->shown.isEmpty());

    QWidget *target = focusTarget(to);
    switch (move) {
    case Move::tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case Move::backtab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Move::click:
        // Five pixels in from the corner is well inside the 19-pixel-high code box and the text
        // area alike. For code the click lands at (69, 397).
        clickAt(target->geometry().topLeft() + QPoint(5, 5));
        break;
    }
    // The message comes from a queued test, not from the key or click itself, so the first one is
    // waited for. The count is compared again after settle(), which would reveal a second message
    // arriving late.
    QTRY_COMPARE(messages->shown.size(), 1);
    settle();

    QCOMPARE(messages->shown.size(), 1);
    const MessageWatch::Shown &shown = messages->shown.first();
    QCOMPARE(shown.text, alphabet_length_message.toString());
    QCOMPARE(shown.caption, QStringLiteral("Vexlo"));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QCOMPARE(shown.buttons, 1);
    // The message does not send the user back: once it is answered, the focus is in the box the
    // user was going to, with the unequal alphabets still in place.
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(code()->text(), QStringLiteral("short"));
    QCOMPARE(text1()->text(), QStringLiteral("kept"));
}

void TestMainWindow::noTestWithoutAMoveBetweenControls_data()
{
    QTest::addColumn<Detour>("detour");
    QTest::newRow("a click on the Clear face") << Detour::clearFace;
    QTest::newRow("a click on the picture") << Detour::picture;
    QTest::newRow("File opened and closed with Alt+F, Esc") << Detour::fileMenu;
    QTest::newRow("Set to default by Alt+A, S") << Detour::setToDefault;
    QTest::newRow("to another window and back") << Detour::otherWindow;
}

// With the focus in alpha and the alphabets of different lengths.
void TestMainWindow::noTestWithoutAMoveBetweenControls()
{
    QFETCH(Detour, detour);
    alpha()->setText(QStringLiteral("abc"));
    focusInto(alpha());

    switch (detour) {
    case Detour::clearFace:
        clickAt(find<LabelButton>("clear_button")->geometry().center());
        break;
    case Detour::picture:
        // This point is bare background, below the text area and above the alpha box.
        clickAt(QPoint(300, 355));
        break;
    case Detour::fileMenu:
        QTest::keyClick(alpha(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Leaving a menu opened with Alt takes two steps. The first Esc closes the popup and
        // leaves the keyboard with the menu bar; the second hands it back to the box. The check in
        // between makes sure the focus really was away from alpha.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), window->menuBar());
        QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        break;
    case Detour::setToDefault:
        // One character against three keeps the lengths unequal before the command. After it the
        // full default stands against abc, still unequal, so a test run at either moment would
        // show its message.
        code()->setText(QStringLiteral("x"));
        QTest::keyClick(alpha(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        QCOMPARE(code()->text(), default_code_alphabet.toString());
        break;
    case Detour::otherWindow: {
        // The second window is a local, so it is destroyed at the end of this case and the
        // top-level check in cleanup() finds nothing of it. It owns the box placed in it.
        QWidget other;
        auto *box = new forms::TextBox(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCoreApplication::processEvents();
        // Looked at while the other window is active, so that a message set off by leaving is told
        // apart from one set off by coming back. The check after the switch covers the return.
        QVERIFY(messages->shown.isEmpty());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        break;
    }
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    settle();
    QVERIFY2(messages->shown.isEmpty(), QTest::currentDataTag());
    // When the window becomes active again the focus may come back a little later, so this is
    // waited for rather than compared at once.
    QTRY_COMPARE(QApplication::focusWidget(), alpha());
    QCOMPARE(alpha()->text(), QStringLiteral("abc"));
}

// The message box takes the focus from the window and gives it back: neither move is
// one between the window's controls, so no second test follows.
void TestMainWindow::aMessageSetsOffNoChain()
{
    alpha()->setText(QStringLiteral("abc"));
    focusInto(alpha());
    QTest::keyClick(alpha(), Qt::Key_Tab);
    QTRY_COMPARE(messages->shown.size(), 1);
    // Answering a message box moves the focus back into the window, and a chained test would start
    // only then. The second call gives such a message another chance to appear before the count is
    // compared.
    settle();
    settle();
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(QApplication::focusWidget(), text1());

    // Leaving Text1 tests nothing; leaving code again tests again.
    QTest::keyClick(text1(), Qt::Key_Tab);
    settle();
    QCOMPARE(messages->shown.size(), 1);
    // The alphabets are still of different lengths, so this move out of the code box gives the
    // second message. It shows that the first message has not switched the test off for later
    // moves.
    QTest::keyClick(code(), Qt::Key_Tab);
    QTRY_COMPARE(messages->shown.size(), 2);
    settle();
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(QApplication::focusWidget(), alpha());
}

void TestMainWindow::labelCommandShowsOnlyItsOwnMessage_data()
{
    QTest::addColumn<QString>("alphaText");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The three refusals are told apart by their messages. The texts in all rows contain capitals,
    // so a command that wrote back the lower-case text before refusing would be caught by the
    // unchanged-text check. In the middle row 999 letters plus CR LF make the 1001 units, one past
    // the limit of 1000.
    const QString alphabet = default_character_alphabet.toString();
    const QString codeAlphabet = default_code_alphabet.toString();
    QTest::newRow("alphabets of different lengths")
        << QStringLiteral("abc") << codeAlphabet << QStringLiteral("Kept As It Was")
        << alphabet_length_message.toString();
    // 1001 units as the text holds them: CR LF counts two, though the box shows one break.
    QTest::newRow("text past max_text_length, a CR LF among it")
        << alphabet << codeAlphabet << QString(max_text_length - 1, u'Q') + QStringLiteral("\r\n")
        << text_too_long_message.toString();
    // 1000 a's, each found 1001 times.
    QTest::newRow("result past max_result_length")
        << QString(1001, u'a') << QString(1001, u'b') << QString(max_text_length, u'A')
        << result_too_long_message.toString();
}

// The refused command shows its one message, captioned with the program's title, and
// leaves every box and the focus as they were.
void TestMainWindow::labelCommandShowsOnlyItsOwnMessage()
{
    QFETCH(QString, alphaText);
    QFETCH(QString, codeText);
    QFETCH(QString, text);
    QFETCH(QString, message);
    alpha()->setText(alphaText);
    code()->setText(codeText);
    text1()->setText(text);
    // The focus is put into alpha because a label that took the focus would leave an alphabet box.
    // With unequal alphabets that would add the message of the equal-length test to the command's
    // own, and the count would be two.
    focusInto(alpha());
    clickAt(find<LabelButton>("code_button")->geometry().center());
    settle();
    QCOMPARE(messages->shown.size(), 1);
    const MessageWatch::Shown &shown = messages->shown.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.caption, QStringLiteral("Vexlo"));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QCOMPARE(shown.buttons, 1);
    QCOMPARE(text1()->text(), text);
    QCOMPARE(alpha()->text(), alphaText);
    QCOMPARE(code()->text(), codeText);
    QCOMPARE(QApplication::focusWidget(), alpha());
}

void TestMainWindow::clickGoesToTheFrontLabel_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("label");
    // Set for the single row whose label is decode_button, where the text must also have been
    // decoded. What the other labels do to the text is the subject of commandTable().
    QTest::addColumn<bool>("decodes"); // the click ran Decode on the text
    QTest::newRow("column 120, shared: decode_button in front")
        << QPoint(120, 50) << "decode_button" << true;
    QTest::newRow("column 119: code_button") << QPoint(119, 50) << "code_button" << false;
    QTest::newRow("column 432, shared: about_button in front")
        << QPoint(432, 50) << "about_button" << false;
    QTest::newRow("column 431: clear_button") << QPoint(431, 50) << "clear_button" << false;
    QTest::newRow("code_button's top-left corner, off the oval")
        << QPoint(24, 32) << "code_button" << false;
    // The corner rows use the last pixel inside a rectangle: 32 + 35 - 1 = 66 for the bottom row
    // and 432 + 105 - 1 = 536 for about_button's right edge. The whole rectangle takes the click,
    // not merely the drawn oval.
    QTest::newRow("code_button's bottom-left corner") << QPoint(24, 66) << "code_button" << false;
    QTest::newRow("about_button's bottom-right corner")
        << QPoint(536, 66) << "about_button" << false;
    QTest::newRow("random_button's top-right corner")
        << QPoint(328, 32) << "random_button" << false;
}

void TestMainWindow::clickGoesToTheFrontLabel()
{
    QFETCH(QPoint, point);
    QFETCH(QString, label);
    QFETCH(bool, decodes);
    const QString text = QStringLiteral("Abc 123");
    text1()->setText(text);

    // Comparing the whole map proves two things at once: the expected label was clicked exactly
    // once, and the label lying behind it on a shared column was not clicked at all.
    QCOMPARE(clicksOfOneClickAt(point), (QMap<QString, int>{{label, 1}}));
    QVERIFY(bordered().isEmpty());
    if (decodes) {
        QCOMPARE(text1()->text(),
                 substitute(lower_case(text), default_code_alphabet, default_character_alphabet));
    }
}

void TestMainWindow::clickBesideTheLabelsRunsNothing_data()
{
    QTest::addColumn<QPoint>("point");
    // The points lie one pixel outside a label. decode_button ends at column 120 + 105 - 1 = 224,
    // so 225 is the first column of the gap, and 231 is the last one before random_button at 232.
    // Rows 31 and 67 enclose the faces, which run from 32 to 66.
    QTest::newRow("gap after decode_button") << QPoint(225, 50);
    QTest::newRow("gap before random_button") << QPoint(231, 50);
    QTest::newRow("gap after random_button") << QPoint(329, 50);
    QTest::newRow("gap before clear_button") << QPoint(335, 50);
    QTest::newRow("above the faces") << QPoint(300, 31);
    QTest::newRow("below the faces") << QPoint(100, 67);
    QTest::newRow("ground left of exit_button") << QPoint(479, 440);
}

void TestMainWindow::clickBesideTheLabelsRunsNothing()
{
    QFETCH(QPoint, point);
    const QString text = QStringLiteral("Abc 123");
    text1()->setText(text);

    // An empty map means that none of the six labels sent its signal. The text and code checks
    // below would also notice a command started by some other route.
    QCOMPARE(clicksOfOneClickAt(point), (QMap<QString, int>()));
    QVERIFY(bordered().isEmpty());
    QCOMPARE(text1()->text(), text);
    QCOMPARE(code()->text(), default_code_alphabet.toString());
}

void TestMainWindow::pressedLook_data()
{
    QTest::addColumn<QPoint>("press");
    // The button is kept as an int in the table and cast back to Qt::MouseButton where it is used.
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("label");
    // A click of the same button just before, where the press comes: the press is then
    // a quick second one, which Qt gives as a double click.
    QTest::addColumn<bool>("clickedJustBefore");
    // Bare background, used as the release point for the rows in which the pointer leaves the
    // label while the button is held.
    const QPoint offAll(300, 355);
    QTest::newRow("left on Code") << QPoint(70, 50) << int(Qt::LeftButton) << QPoint(70, 50)
                                  << "code_button" << false;
    QTest::newRow("right on Random")
        << QPoint(280, 50) << int(Qt::RightButton) << QPoint(280, 50) << "random_button" << false;
    QTest::newRow("middle on Clear")
        << QPoint(380, 50) << int(Qt::MiddleButton) << QPoint(380, 50) << "clear_button" << false;
    QTest::newRow("left on Decode, released off every label")
        << QPoint(170, 50) << int(Qt::LeftButton) << offAll << "decode_button" << false;
    QTest::newRow("left on About, released on Code")
        << QPoint(480, 50) << int(Qt::LeftButton) << QPoint(70, 50) << "about_button" << false;
    QTest::newRow("right on the Exit face")
        << QPoint(528, 444) << int(Qt::RightButton) << QPoint(528, 444) << "exit_button" << false;
    QTest::newRow("middle on exit_button's first corner")
        << QPoint(480, 426) << int(Qt::MiddleButton) << QPoint(480, 426) << "exit_button" << false;
    // The last pixel of exit_button is (480 + 97 - 1, 426 + 37 - 1) = (576, 462). The next row
    // presses one pixel lower, at 463, and expects no border, so the two rows pin down the label's
    // lower edge.
    QTest::newRow("right on exit_button's last row, rounded in")
        << QPoint(576, 462) << int(Qt::RightButton) << QPoint(576, 462) << "exit_button" << false;
    QTest::newRow("right below exit_button")
        << QPoint(576, 463) << int(Qt::RightButton) << QPoint(576, 463) << "" << false;
    QTest::newRow("left on column 120")
        << QPoint(120, 40) << int(Qt::LeftButton) << offAll << "decode_button" << false;
    QTest::newRow("right on column 432")
        << QPoint(432, 40) << int(Qt::RightButton) << QPoint(432, 40) << "about_button" << false;
    QTest::newRow("left in a gap")
        << QPoint(228, 50) << int(Qt::LeftButton) << QPoint(228, 50) << "" << false;
    QTest::newRow("left on Code, a quick second press")
        << QPoint(70, 50) << int(Qt::LeftButton) << QPoint(70, 50) << "code_button" << true;
    QTest::newRow("right on Random, a quick second press")
        << QPoint(280, 50) << int(Qt::RightButton) << QPoint(280, 50) << "random_button" << true;
    QTest::newRow("middle on Clear, a quick second press released off every label")
        << QPoint(380, 50) << int(Qt::MiddleButton) << offAll << "clear_button" << true;
}

// The border shows from the press to the release, on the pressed label alone, and the
// release takes it away wherever the pointer then is.
void TestMainWindow::pressedLook()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(QString, label);
    QFETCH(bool, clickedJustBefore);
    text1()->setText(QStringLiteral("kept"));
    // An empty name in the table stands for no label at all, so the expected list has to be empty
    // too; a list holding one empty string would not compare equal to it.
    const QStringList pressedLabel = label.isEmpty() ? QStringList() : QStringList{label};
    // Made before the first press, so that its count covers both presses of a row.
    const DoubleClickCount doubleClicks;

    if (clickedJustBefore) {
        // The first click's border comes and goes as any press's does.
        pressAt(press, Qt::MouseButton(button));
        QCOMPARE(bordered(), pressedLabel);
        releaseAt(press, Qt::MouseButton(button));
        QVERIFY(bordered().isEmpty());
        // Has to come between the first release and the second press, as it concerns the next
        // press alone. The count compared at the end shows whether that press arrived as a double
        // click.
        nextPressComesQuickly();
    }
    pressAt(press, Qt::MouseButton(button));
    QCOMPARE(bordered(), pressedLabel);
    if (!label.isEmpty()) {
        // The line lies on the label's outermost pixels and covers none of its face.
        auto *pressed = find<LabelButton>(label.toLatin1().constData());
        // The picture is taken while the button is still down; after the release the border would
        // be gone. The samples are the four corners and the middle of the top edge, in the label's
        // own coordinates, so a label of 97 by 35 pixels is read as far as (96, 34).
        const QImage look = pressed->grab().toImage();
        const QColor line = pressed->palette().color(QPalette::WindowText);
        const QRect r = pressed->rect();
        for (const QPoint &p : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft(),
                                QPoint(r.center().x(), 0)})
            QCOMPARE(look.pixelColor(p), line);
    }
    releaseAt(release, Qt::MouseButton(button));
    QVERIFY(bordered().isEmpty());
    // Makes sure the rows test what they claim. Without it, a second press that arrived as an
    // ordinary one would pass these rows without ever trying the double-click path.
    QCOMPARE(doubleClicks.count(), clickedJustBefore ? 1 : 0);
    settle();
    // A left press released on the same point may run a command that changes the text, so those
    // rows are left out. Another button, or a left button let go elsewhere, must not run anything.
    if (button != Qt::LeftButton || release != press)
        QCOMPARE(text1()->text(), QStringLiteral("kept"));
}

void TestMainWindow::secondButtonLeavesTheBorderFirstReleaseTakesIt()
{
    const QPoint onClear(380, 50);
    QSignalSpy clicked(find<LabelButton>("clear_button"), &LabelButton::clicked);
    text1()->setText(QStringLiteral("kept"));
    pressAt(onClear, Qt::LeftButton);
    pressAt(onClear, Qt::RightButton);
    QCOMPARE(bordered(), QStringList{"clear_button"});
    // Released without the pointer move that releaseAt() adds, so nothing but the two releases
    // themselves lies between the border checks.
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, inWindow(onClear));
    QVERIFY2(bordered().isEmpty(), "the first release takes the border away");
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(onClear));
    QVERIFY(bordered().isEmpty());
    // The border and the click are separate matters: the right button's release has already taken
    // the border away, yet the left release still completes its click and Clear runs once.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(text1()->text(), QString());
}

void TestMainWindow::pressedLookGoneBeforeTheCommand()
{
    // Starts with a dummy entry because the expected result is an empty list. If the signal never
    // came, an empty start would pass unnoticed. The list for the message is prepared in the same
    // way.
    QStringList borderAtCommand = {"not run"};
    connect(find<LabelButton>("decode_button"), &LabelButton::clicked, this,
            [&] { borderAtCommand = bordered(); });
    QStringList borderAtMessage = {"not shown"};
    messages->onShow = [&] { borderAtMessage = bordered(); };
    // With three characters in code the lengths differ, so Decode is refused and shows a message.
    // That gives the test its second moment to look at, the one recorded by onShow.
    code()->setText(QStringLiteral("abc"));
    clickAt(QPoint(170, 50));
    settle();
    QCOMPARE(borderAtCommand, QStringList());
    QCOMPARE(borderAtMessage, QStringList());
    QCOMPARE(messages->shown.size(), 1);
}

void TestMainWindow::menus()
{
    // Expected contents of the menu bar, in order. The ampersand marks the access key, so E&xit is
    // chosen with X, which the exit test relies on.
    struct Menu
    {
        const char *name, *title;
        QList<std::pair<const char *, const char *>> items;
    };
    const QList<Menu> expected = {
        {"fmnu", "&File", {{"fx", "E&xit"}}},
        {"amnu", "&Actions", {{"sa", "&Set to default"}, {"cmnu", "&Change Code"}}},
        {"hmnu", "&Help", {{"ha", "&About"}}},
    };
    const QList<QAction *> bar = window->menuBar()->actions();
    // The number of menus, and below it the number of items in each, is compared before any
    // indexing. A missing entry then ends the test with a failure instead of an access past the
    // end of a list.
    QCOMPARE(bar.size(), expected.size());
    for (int m = 0; m < expected.size(); ++m) {
        QMenu *menu = bar[m]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[m].name));
        QCOMPARE(menu->title(), QString::fromLatin1(expected[m].title));
        QCOMPARE(menu->actions().size(), expected[m].items.size());
        for (int i = 0; i < expected[m].items.size(); ++i) {
            const QAction *item = menu->actions()[i];
            QCOMPARE(item->objectName(), QString::fromLatin1(expected[m].items[i].first));
            QCOMPARE(item->text(), QString::fromLatin1(expected[m].items[i].second));
            // The access keys work only along the open menu; no item may be started directly by a
            // key combination of its own.
            QVERIFY(item->shortcuts().isEmpty());
            QVERIFY(!item->isSeparator() && !item->isCheckable());
            QVERIFY(item->isEnabled() && item->isVisible());
        }
    }
    // Clicks and Tab do not give the menu bar the focus. It still takes the focus when a menu is
    // opened with Alt, as noTestWithoutAMoveBetweenControls() sees after closing the File menu.
    QCOMPARE(window->menuBar()->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::accessKeysChooseItems_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("codeAfter");
    const QString dflt = default_code_alphabet.toString();
    // The code box starts with x in all rows, and Set to default alone replaces it. File and Exit
    // are left to the exit test, which runs them inside an event loop.
    QTest::newRow("Alt+A then S") << int(Qt::Key_A) << int(Qt::Key_S) << "sa" << dflt;
    QTest::newRow("Alt+A then C") << int(Qt::Key_A) << int(Qt::Key_C) << "cmnu"
                                  << "x";
    QTest::newRow("Alt+H then A") << int(Qt::Key_H) << int(Qt::Key_A) << "ha"
                                  << "x";
}

void TestMainWindow::accessKeysChooseItems()
{
    QFETCH(int, menuKey);
    QFETCH(int, itemKey);
    QFETCH(QString, item);
    QFETCH(QString, codeAfter);
    QMap<QString, int> triggered;
    for (QAction *action : window->findChildren<QAction *>()) {
        // A menu's entry in the bar is an action as well and bears no object name. Counting it
        // under an empty key would spoil the comparison of the whole map.
        if (!action->objectName().isEmpty())
            connect(action, &QAction::triggered, this,
                    [&triggered, action] { ++triggered[action->objectName()]; });
    }
    code()->setText(QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(menuKey), Qt::AltModifier);
    // The item key has to go to the popup, so the test waits until it is there; sent too early,
    // the letter would find no menu to receive it.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(itemKey));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(triggered, (QMap<QString, int>{{item, 1}}));
    QCOMPARE(code()->text(), codeAfter);
}

void TestMainWindow::enterAndEscStartNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text1After");
    // Qt has separate key codes for the main Enter key and the one on the keypad, and the rows use
    // both. In the text area alone Enter has an effect, an added line feed.
    QTest::newRow("Enter in alpha") << "alpha" << int(Qt::Key_Return) << "kept";
    QTest::newRow("keypad Enter in code") << "code" << int(Qt::Key_Enter) << "kept";
    QTest::newRow("Esc in alpha") << "alpha" << int(Qt::Key_Escape) << "kept";
    QTest::newRow("Esc in code") << "code" << int(Qt::Key_Escape) << "kept";
    QTest::newRow("Esc in Text1") << "Text1" << int(Qt::Key_Escape) << "kept";
    QTest::newRow("Enter in Text1 starts a line") << "Text1" << int(Qt::Key_Return) << "kept\n";
}

void TestMainWindow::enterAndEscStartNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, text1After);
    int commands = 0;
    // Menu items and label buttons share one counter, so a default button or a cancel button of
    // any kind would show as a number above zero.
    for (QAction *action : window->findChildren<QAction *>())
        connect(action, &QAction::triggered, this, [&commands] { ++commands; });
    for (const QString &name : labelButtonNames)
        connect(find<LabelButton>(name.toLatin1().constData()), &LabelButton::clicked, this,
                [&commands] { ++commands; });
    text1()->setText(QStringLiteral("kept"));
    // The new line has to be added behind the text to give the expected result. With the cursor at
    // the start, Enter would put the line feed in front of it.
    text1()->moveCursor(QTextCursor::End);
    focusInto(focusTarget(focus));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    settle();
    QCOMPARE(commands, 0);
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::focusWidget(), focusTarget(focus));
    QCOMPARE(text1()->text(), text1After);
    QCOMPARE(alpha()->text(), default_character_alphabet.toString());
    QCOMPARE(code()->text(), default_code_alphabet.toString());
}

void TestMainWindow::clearEmptiesOnlyTheTextArea_data()
{
    QTest::addColumn<QString>("text");
    // Holds the three kinds of line break, CR LF, a lone LF and a lone CR, so that none of them is
    // left over after clearing.
    QTest::newRow("several lines") << QStringLiteral("one\r\ntwo\nthree\r");
    // 500 characters more than Code would accept. Clear has no such limit and must empty the box
    // without a message.
    QTest::newRow("past max_text_length") << QString(max_text_length + 500, u'q');
    QTest::newRow("already empty") << QString();
}

// With the focus in alpha, the alphabets of different lengths: Clear tests nothing.
void TestMainWindow::clearEmptiesOnlyTheTextArea()
{
    QFETCH(QString, text);
    text1()->setText(text);
    alpha()->setText(QStringLiteral("abc"));
    // Clicking the label must leave the focus in alpha. If it moved, the unequal lengths would
    // bring up a message, which the checks below would find.
    focusInto(alpha());
    clickAt(find<LabelButton>("clear_button")->geometry().center());
    settle();
    QCOMPARE(text1()->text(), QString());
    QCOMPARE(alpha()->text(), QStringLiteral("abc"));
    QCOMPARE(code()->text(), default_code_alphabet.toString());
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(QApplication::focusWidget(), alpha());
}

void TestMainWindow::textAreaTakesLongLinesAndArabic()
{
    QCOMPARE(text1()->scrollBars(), forms::TextArea::ScrollBars::Both);
    QCOMPARE(text1()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTest::keyClicks(text1(), QString(300, u'm'));
    QTest::keyClick(text1(), Qt::Key_Return);
    // The letters are sent as text with an unknown key code, because keyClicks() works with
    // characters that have a key in the Latin range.
    for (const QChar letter : QStringLiteral("سلام"))
        QTest::sendKeyEvent(QTest::Click, text1(), Qt::Key_unknown, QString(letter), {});
    QCOMPARE(text1()->text(), QString(300, u'm') + QStringLiteral("\nسلام"));
    // One layout line for the 300 letters of the first block shows that the line was not wrapped.
    // The scroll bar's range above zero then shows that it runs past the visible width and can be
    // reached sideways.
    QCOMPARE(text1()->document()->firstBlock().layout()->lineCount(), 1);
    QScrollBar *sideways = text1()->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    QCOMPARE(sideways->value(), sideways->maximum());
}

void TestMainWindow::exitEndsTheEventLoop_data()
{
    QTest::addColumn<ExitBy>("how");
    QTest::addColumn<bool>("focusInAlpha"); // alpha and code are of different lengths
    QTest::addColumn<bool>("aboutShown");
    QTest::newRow("the Exit face") << ExitBy::face << false << false;
    // The corner is the last pixel of the label's rectangle, (576, 462), so leaving the program
    // does not depend on hitting the drawn oval.
    QTest::newRow("exit_button's corner off the oval") << ExitBy::faceCorner << false << false;
    QTest::newRow("File, Exit") << ExitBy::menuItem << false << false;
    QTest::newRow("Alt+F then X") << ExitBy::accessKeys << false << false;
    QTest::newRow("the close box") << ExitBy::closeBox << false << false;
    // With a window of the program still shown, Qt would go on running.
    QTest::newRow("the close box, the About box shown") << ExitBy::closeBox << false << true;
    QTest::newRow("the Exit face, alphabets unequal, focus in alpha")
        << ExitBy::face << true << false;
}

void TestMainWindow::exitEndsTheEventLoop()
{
    QFETCH(ExitBy, how);
    QFETCH(bool, focusInAlpha);
    QFETCH(bool, aboutShown);
    // Done in all rows, so that an equal-length test started on the way out would have something
    // to report. Only with the focus in alpha does the exit start from an alphabet box.
    alpha()->setText(QStringLiteral("abc"));
    if (focusInAlpha)
        focusInto(alpha());
    if (aboutShown)
        window->show_about();
    // From this line on, the local name hides the member function code(), so the code box can no
    // longer be reached by that name here.
    const int code = runUntilExit([&] {
        switch (how) {
        case ExitBy::face:
            clickAt(QPoint(528, 444));
            break;
        case ExitBy::faceCorner:
            clickAt(QPoint(576, 462));
            break;
        case ExitBy::menuItem:
            find<QAction>("fx")->trigger();
            break;
        case ExitBy::accessKeys:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            // Inside the lambda a failed check returns from the lambda alone. The event loop then
            // goes on until the watchdog ends it with 99, so the function still returns and
            // reports the failure.
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
            break;
        case ExitBy::closeBox:
            // Closes the native window handle, so the request reaches the widget by way of its
            // window, as it does from the title bar, and not through a direct call on the widget.
            window->windowHandle()->close();
            break;
        }
    });
    // Zero means the program ended the loop itself; the watchdog would have given 99. The empty
    // message list then shows that no path out stopped to test the alphabets.
    QCOMPARE(code, 0);
    QVERIFY2(messages->shown.isEmpty(), "Exit tests nothing and asks nothing");
}

// Creates the application object and runs the slots of the class. The class is defined in a source
// file, so its meta-object code has to be included below, after the definition.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
