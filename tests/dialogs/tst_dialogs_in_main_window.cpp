/*
 * Drives a live MainWindow in the test's own process and checks how it works with its two dialogs,
 * "Form3" (Change Code) and "Form2" (About). Each test or data row gets a new main window from
 * init, and cleanup destroys it and waits until no window is left. A test opens a dialog through
 * run, then finds it by object name among the application's top-level widgets, because the dialogs
 * are not children of the main window. Its controls are reached through in, which sees shown
 * windows only, so a dialog has to be open before they are looked up. Effects are read back from
 * the main window's boxes.
 */
#include "about_box.h"
#include "change_code_dialog.h"
#include "dialog_test_support.h"
#include "let_it_happen.h"
#include "main_window.h"
#include "message_watch.h"

#include "alphabets.h"
#include "label_button.h"
#include "text_area.h"
#include "text_box.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace dialog_test;

namespace {

// The ways a user can ask for a dialog: an Item triggers the menu action directly, Keys go through
// the menu's access keys, and a Face is a mouse click on a label button.
enum class Request { changeCodeItem, changeCodeKeys, aboutFace, aboutItem, aboutKeys };

// What Code makes of a text under a pair of alphabets whose letters and digits each occur
// once, after lower-casing.
QString coded(const QString &text, QStringView from, QStringView to)
{
    QString result;
    for (QChar c : text.toLower()) {
        // With from "abc" and to "xyz", "Cab!" is lower-cased to "cab!" and gives "zxy!": c is at
        // 2, a at 0, b at 1, and "!" is not found, so it stays. The to alphabet must be at least
        // as long as from, since the position found in one indexes the other.
        const qsizetype at = from.indexOf(c);
        result += at < 0 ? c : to[at];
    }
    return result;
}

} // namespace

// Lets Request be a column type for addColumn and QFETCH. The macro has to stand at global scope,
// hence after the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class TestDialogsInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsOpenTheirDialog_data();
    void commandsOpenTheirDialog();
    void aboutFaceAndHelpItemShareOneBox();
    void neitherDialogExistsAtStart();
    void mainWindowWorksWhileBothAreShown();
    void applyWritesCodeWithoutAMessage_data();
    void applyWritesCodeWithoutAMessage();
    void applyThenCodeShowsTheLengthMessage();
    void defaultThenApplyCodesDigitsIntoPunctuation();
    void fieldAndCodeAreIndependent();
    void mainWindowTakesItsBuiltDialogsWithIt();

private:
    void run(Request request);
    void clickFace(const char *name);
    QWidget *shownWindow(const QString &name) const;
    // Null both when the window is hidden or absent and when it has no such child of type T. Once
    // a click has hidden a dialog, its controls can't be fetched this way until it is shown again.
    template <typename T = QWidget>
    T *in(const char *window, const char *name) const
    {
        QWidget *top = shownWindow(window);
        return top ? top->findChild<T *>(name) : nullptr;
    }

    // Reset by cleanup after each test; a test may also reset it earlier, as a second reset does
    // nothing.
    std::unique_ptr<MainWindow> main;
};

void TestDialogsInMainWindow::initTestCase()
{
    useProgramLook();
}

void TestDialogsInMainWindow::init()
{
    main = std::make_unique<MainWindow>();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
}

void TestDialogsInMainWindow::cleanup()
{
    main.reset();
    QTRY_VERIFY2(noWindowLeft(), "a window outlived its test");
}

void TestDialogsInMainWindow::run(Request request)
{
    const auto byKeys = [this](Qt::Key menu, Qt::Key item) {
        // On a repeated request the dialog may hold the activation, so the main window takes it
        // back before the keys are sent.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), menu, Qt::AltModifier);
        // The second key belongs to the opened menu, not to the main window, so the popup must
        // exist before it is sent.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), item);
    };
    switch (request) {
    case Request::changeCodeItem:
        main->findChild<QAction *>("cmnu")->trigger();
        break;
    case Request::changeCodeKeys:
        byKeys(Qt::Key_A, Qt::Key_C);
        break;
    case Request::aboutFace:
        clickFace("about_button");
        break;
    case Request::aboutItem:
        main->findChild<QAction *>("ha")->trigger();
        break;
    case Request::aboutKeys:
        byKeys(Qt::Key_H, Qt::Key_A);
        break;
    }
}

void TestDialogsInMainWindow::clickFace(const char *name)
{
    auto *face = main->findChild<forms::LabelButton *>(name);
    // A failed check returns from this helper only; the failure is recorded, but the calling test
    // runs on.
    QVERIFY(face);
    QTest::mouseClick(face, Qt::LeftButton);
}

QWidget *TestDialogsInMainWindow::shownWindow(const QString &name) const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible())
            return top;
    }
    return nullptr;
}

void TestDialogsInMainWindow::commandsOpenTheirDialog_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Actions, Change Code") << Request::changeCodeItem << "Form3"
                                          << "Change Code";
    QTest::newRow("Alt+A then C") << Request::changeCodeKeys << "Form3"
                                  << "Change Code";
    QTest::newRow("the About face") << Request::aboutFace << "Form2"
                                    << "About";
    QTest::newRow("Help, About") << Request::aboutItem << "Form2"
                                 << "About";
    QTest::newRow("Alt+H then A") << Request::aboutKeys << "Form2"
                                  << "About";
}

void TestDialogsInMainWindow::commandsOpenTheirDialog()
{
    QFETCH(Request, request);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    run(request);
    QTRY_VERIFY(shownWindow(window));
    QWidget *dialog = shownWindow(window);
    QCOMPARE(dialog->windowTitle(), caption);
    // Having no parent also keeps the dialog's "Text1" out of reach of a findChild on the main
    // window, which has a "Text1" of its own.
    QCOMPARE(dialog->parentWidget(), nullptr);
    QVERIFY(!dialog->isModal());
    QVERIFY(main->isVisible());

    // a second request while it is shown makes no second one
    run(request);
    letItHappenIfItWould();
    int shown = 0;
    // Hidden windows count too, so a second dialog that was built but not shown would also fail
    // here.
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += top->objectName() == window ? 1 : 0;
    QCOMPARE(shown, 1);
}

void TestDialogsInMainWindow::aboutFaceAndHelpItemShareOneBox()
{
    run(Request::aboutFace);
    QTRY_VERIFY(shownWindow("Form2"));
    // A plain address could match a new box built where the old one stood; a QPointer turns null
    // when its object is deleted.
    QPointer<QWidget> box = shownWindow("Form2");
    QTest::mouseClick(in("Form2", "Command1"), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    run(Request::aboutItem);
    QTRY_COMPARE(shownWindow("Form2"), box.data());
}

void TestDialogsInMainWindow::neitherDialogExistsAtStart()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Menus are top-level widgets even while closed, so they are let through.
        QVERIFY2(top == main.get() || qobject_cast<QMenu *>(top),
                 qPrintable(top->objectName() + " exists at start"));
    }
}

void TestDialogsInMainWindow::mainWindowWorksWhileBothAreShown()
{
    run(Request::changeCodeItem);
    run(Request::aboutItem);
    QVERIFY(shownWindow("Form3") && shownWindow("Form2"));
    QTest::keyClicks(in("Form3", "Text1"), "typed, not applied");

    auto *text = main->findChild<forms::TextArea *>("Text1");
    text->setText("Meet at 9, gate 4");
    clickFace("code_button");
    QCOMPARE(text->text(),
             coded("Meet at 9, gate 4", default_character_alphabet, default_code_alphabet));
    clickFace("decode_button");
    // Decoding does not bring back upper case: Code lower-cases first, so "Meet" returns as
    // "meet".
    QCOMPARE(text->text(), "meet at 9, gate 4");
    clickFace("clear_button");
    QCOMPARE(text->text(), QString());

    QVERIFY(shownWindow("Form3") && shownWindow("Form2"));
    // The text typed into the dialog has not reached the code box, even after Code, Decode and
    // Clear have run.
    QCOMPARE(main->findChild<forms::TextBox *>("code")->text(), default_code_alphabet.toString());
}

void TestDialogsInMainWindow::applyWritesCodeWithoutAMessage_data()
{
    QTest::addColumn<QString>("typed");
    // The rows hold 0, 26 and 9 characters. Apply must take each exactly as typed; a wrong length
    // is reported when Code runs, not here.
    QTest::newRow("empty") << QString();
    QTest::newRow("26 letters, as the note asks") << "zyxwvutsrqponmlkjihgfedcba";
    QTest::newRow("blanks, upper case and repeats") << " AA b  B ";
}

void TestDialogsInMainWindow::applyWritesCodeWithoutAMessage()
{
    QFETCH(QString, typed);
    run(Request::changeCodeItem);
    auto *field = in<QLineEdit>("Form3", "Text1");
    QTest::keyClicks(field, typed);
    // Kept from before the click, since shownWindow no longer finds the dialog once Apply has
    // hidden it.
    QPointer<QWidget> dialog = shownWindow("Form3");
    QTest::mouseClick(in("Form3", "Command1"), Qt::LeftButton);

    QCOMPARE(main->findChild<forms::TextBox *>("code")->text(), typed);
    QCOMPARE(main->findChild<forms::TextBox *>("alpha")->text(),
             default_character_alphabet.toString());
    QVERIFY(dialog && !dialog->isVisible());
    letItHappenIfItWould();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // hidden, it keeps the text just applied
    run(Request::changeCodeItem);
    QTRY_COMPARE(shownWindow("Form3"), dialog.data());
    QCOMPARE(in<QLineEdit>("Form3", "Text1")->text(), typed);
}

void TestDialogsInMainWindow::applyThenCodeShowsTheLengthMessage()
{
    run(Request::changeCodeItem);
    QTest::keyClicks(in("Form3", "Text1"), "abcdefghijklmnopqrstuvwxyz");
    QTest::mouseClick(in("Form3", "Command1"), Qt::LeftButton);

    auto *text = main->findChild<forms::TextArea *>("Text1");
    text->setText("unchanged");
    // Set up before the click, so that the message the click causes is recorded.
    MessageWatch messages;
    clickFace("code_button");
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, alphabet_length_message.toString());
    QCOMPARE(text->text(), "unchanged");
}

void TestDialogsInMainWindow::defaultThenApplyCodesDigitsIntoPunctuation()
{
    run(Request::changeCodeKeys);
    QTRY_VERIFY(shownWindow("Form3"));
    QTest::mouseClick(in("Form3", "Command3"), Qt::LeftButton);
    // Default fills the dialog's field only; the code box changes at Apply.
    QCOMPARE(main->findChild<forms::TextBox *>("code")->text(), default_code_alphabet.toString());
    QTest::mouseClick(in("Form3", "Command1"), Qt::LeftButton);
    QCOMPARE(main->findChild<forms::TextBox *>("code")->text(), dialog_default_code.toString());

    auto *text = main->findChild<forms::TextArea *>("Text1");
    const QString plain = "Room 1234567890 at noon";
    text->setText(plain);
    clickFace("code_button");
    const QString result = text->text();
    QCOMPARE(result, coded(plain, default_character_alphabet, dialog_default_code));
    // the letters go as under the default code alphabet, the digits into punctuation
    QCOMPARE(result.first(4), coded("room", default_character_alphabet, default_code_alphabet));
    // Each character codes to one character, so positions hold: "Room" is 0 to 3, the blank 4 and
    // the ten digits 5 to 14. Unicode classes signs such as "+" and "$" as symbols rather than
    // punctuation, so both classes are accepted.
    for (QChar c : result.sliced(5, 10))
        QVERIFY2(c.isPunct() || c.isSymbol(), qPrintable(result));
}

void TestDialogsInMainWindow::fieldAndCodeAreIndependent()
{
    run(Request::changeCodeItem);
    QCOMPARE(in<QLineEdit>("Form3", "Text1")->text(), QString()); // not the current code
    auto *code = main->findChild<forms::TextBox *>("code");
    // Checked in both directions: a change in the code box does not reach the open dialog, and
    // neither typing there nor Command2 changes the code box.
    code->setText("changed in the main window");
    QCOMPARE(in<QLineEdit>("Form3", "Text1")->text(), QString());
    QTest::keyClicks(in("Form3", "Text1"), "typed");
    QCOMPARE(code->text(), "changed in the main window");
    QTest::mouseClick(in("Form3", "Command2"), Qt::LeftButton);
    QCOMPARE(code->text(), "changed in the main window");
}

void TestDialogsInMainWindow::mainWindowTakesItsBuiltDialogsWithIt()
{
    run(Request::changeCodeItem);
    run(Request::aboutItem);
    // The dialogs have no parent, so Qt's parent and child ownership does not delete them; the
    // main window has to.
    QPointer<QWidget> changeCode = shownWindow("Form3");
    QPointer<QWidget> about = shownWindow("Form2");
    QVERIFY(changeCode && about);
    QTest::mouseClick(in("Form2", "Command1"), Qt::LeftButton); // one hidden, one shown
    run(Request::changeCodeItem);
    QVERIFY(QTest::qWaitForWindowActive(changeCode));
    // The main window is thus destroyed while the other dialog is active and its field has the
    // keyboard focus.
    QTRY_COMPARE(QApplication::focusWidget(), in("Form3", "Text1"));

    main.reset();
    // Checked without waiting: both dialogs must be deleted by the time the main window's
    // destructor returns, so a deletion left to the event loop would fail.
    QVERIFY(changeCode.isNull());
    QVERIFY(about.isNull());
}

QTEST_MAIN(TestDialogsInMainWindow)
#include "tst_dialogs_in_main_window.moc"
