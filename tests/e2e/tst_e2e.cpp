// Vexlo from the outside: the built executable in an X server of its own under a real
// window manager, worked with real mouse and keyboard input, read back through the
// clipboard, the windows' X properties and screenshots.
#include "x_session.h"

#include "alphabets.h"
#include "let_it_happen.h"
#include "random_code.h"
#include "substitution.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A label button's rectangle and the oval face painted under it, in pixels of the
// background picture.
struct Face
{
    const char *word;
    QRect label;
    QRect oval;
};

const Face codeFace{"Code", {24, 32, 97, 35}, QRect(QPoint(26, 35), QPoint(118, 65))};
const Face decodeFace{"Decode", {120, 32, 105, 35}, QRect(QPoint(126, 35), QPoint(218, 65))};
const Face randomFace{"Random", {232, 32, 97, 35}, QRect(QPoint(233, 35), QPoint(325, 65))};
const Face clearFace{"Clear", {336, 32, 97, 35}, QRect(QPoint(338, 35), QPoint(430, 65))};
const Face aboutFace{"About", {432, 32, 105, 35}, QRect(QPoint(438, 35), QPoint(530, 65))};
// 37 rows: the main window rounds the label's 36⅔ rows to the nearest pixel.
const Face exitFace{"Exit", {480, 426, 97, 37}, QRect(QPoint(483, 429), QPoint(575, 459))};
const Face *const faces[] = {&codeFace,  &decodeFace, &randomFace,
                             &clearFace, &aboutFace,  &exitFace};

// What puts up a message of the main window.
enum class MessageFrom { tabOutOfAlpha, codeFace, decodeFace };

// The main window's two dialogs.
enum class Dialog { changeCode, about };

// Points inside the three boxes, clear of any text they hold.
const QPoint textAreaPoint{290, 300};
const QPoint alphaPoint{400, 377};
const QPoint codePoint{400, 401};
// In the seven free columns between the Decode and Random labels.
const QPoint gapPoint{228, 50};
// Plain ground at the bottom left, where neither dialog covers the main window.
const QPoint groundPoint{30, 440};
// The Change Code dialog's field, in its client area.
const QPoint changeCodeFieldPoint{172, 33};

const QString mainName = QStringLiteral("^Vexlo$");
const QString changeCodeName = QStringLiteral("^Change Code$");
const QString aboutName = QStringLiteral("^About$");

QString nameOf(Dialog dialog)
{
    return dialog == Dialog::changeCode ? changeCodeName : aboutName;
}

// The access keys of the menu item that opens the dialog: Actions, Change Code, or
// Help, About.
QStringList openKeysOf(Dialog dialog)
{
    return dialog == Dialog::changeCode ? QStringList{QStringLiteral("alt+a"), QStringLiteral("c")}
                                        : QStringList{QStringLiteral("alt+h"), QStringLiteral("a")};
}

constexpr int commandMs = 5000;
constexpr int exitMs = 5000;

QString encoded(const QString &text)
{
    return substitute(lower_case(text), default_character_alphabet, default_code_alphabet);
}

QString decoded(const QString &text)
{
    return substitute(lower_case(text), default_code_alphabet, default_character_alphabet);
}

QList<QPoint> ring(const QRect &rect)
{
    QList<QPoint> points;
    for (int x = rect.left(); x <= rect.right(); ++x)
        points << QPoint(x, rect.top()) << QPoint(x, rect.bottom());
    for (int y = rect.top() + 1; y < rect.bottom(); ++y)
        points << QPoint(rect.left(), y) << QPoint(rect.right(), y);
    return points;
}

// How many of the points (picture coordinates) differ between the two screenshots.
int differing(const QImage &a, const QImage &b, const QList<QPoint> &points, QPoint origin)
{
    int count = 0;
    for (const QPoint &p : points)
        count += a.pixel(origin + p) != b.pixel(origin + p);
    return count;
}

QList<QPoint> area(const QRect &rect)
{
    QList<QPoint> points;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            points << QPoint(x, y);
    return points;
}

QList<int> numbers(const QString &property)
{
    QList<int> values;
    const QString list = property.section(u'=', 1);
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = item.trimmed().toUInt(&ok, 0);
        if (ok)
            values << int(value);
    }
    return values;
}

QSize sizeHint(const QString &hints, const QString &which)
{
    const QRegularExpression re(
        QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which));
    const auto match = re.match(hints);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

Q_DECLARE_METATYPE(MessageFrom)
Q_DECLARE_METATYPE(Dialog)

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsWithDefaultsAndFocusInTextArea();
    void mainWindowHintsAndPlace();
    void codeThenDecodeByTheFaces();
    void overlappingColumnsRunTheFrontLabel();
    void randomThenSetToDefaultThenClear();
    void tabMovesThroughTheBoxes();
    void unequalAlphabetsAreRefusedWithTheMessage();
    void pressedLookFollowsTheMouseButton_data();
    void pressedLookFollowsTheMouseButton();
    void changeCodeDialog();
    void aboutBox();
    void clickingTheMainWindowBringsItInFront_data();
    void clickingTheMainWindowBringsItInFront();
    void keyboardComesBackAfterAMessage_data();
    void keyboardComesBackAfterAMessage();
    void keyboardComesBackAfterADialog_data();
    void keyboardComesBackAfterADialog();
    void closeBoxDiscardsADialog_data();
    void closeBoxDiscardsADialog();
    void exitEndsEverything_data();
    void exitEndsEverything();
    void closeBoxOfTheMainWindowEndsTheProgram_data();
    void closeBoxOfTheMainWindowEndsTheProgram();
    void commandLineChangesNothing();

private:
    QPoint at(QPoint picturePoint) const { return vexlo->clientOrigin() + picturePoint; }
    bool clickFace(const Face &face) const { return session.click(at(face.oval.center())); }
    // The whole text of the box that has the keyboard focus, copied out through the
    // clipboard; nothing when the box copied nothing (it is empty, or the keys went astray).
    std::optional<QString> copyFocused();
    QString textOf(QPoint boxPoint);
    QString textOfFocused();
    // Waits until the window has the keyboard focus of the window manager.
    bool waitActive(WindowId window) const;
    WindowId waitForWindow(const QString &name) const;
    bool waitGone(const QString &name) const;
    // Keys for the main window, once it has the keyboard of its own accord.
    bool keysToMain(const QStringList &keys) const;
    // Opens the dialog by its menu item's access keys; its window once it is shown and has
    // the keyboard, else 0.
    WindowId openDialog(Dialog dialog) const;
    // As the user gets back to the main window while a dialog is shown: a click on it.
    bool clickMainWindow() const { return session.click(at(groundPoint)); }
    bool sameIcon(WindowId a, WindowId b) const;
    // Empty where the window's whole frame stands within 2 pixels of the screen's centre;
    // else where it stands.
    QString offCentre(WindowId window) const;
    // Empty where a dialog's window is as the program makes each of them: titled in both
    // of its names, on the task bar, with the main window's icon, centred; else what is not.
    QString dialogWindowFaults(WindowId dialog, const QString &title) const;
    bool pasteInto(QPoint boxPoint, const QString &text);

    XSession session;
    std::unique_ptr<RunningProgram> vexlo;
    int copies = 0;
};

void TestEndToEnd::initTestCase()
{
    const QStringList noServer = XSession::missingServerTools();
    if (!noServer.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + noServer.join(u' ')));
    const QStringList missing = XSession::missingTools();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing tools: ") + missing.join(u' ')));
    QString error;
    QVERIFY2(session.start(&error), qPrintable(error));
    QCOMPARE(session.screenSize(), QSize(1024, 768));
}

void TestEndToEnd::init()
{
    vexlo = std::make_unique<RunningProgram>(session, QStringLiteral(VEXLO_EXECUTABLE));
    QString error;
    QVERIFY2(vexlo->start(&error), qPrintable(error));
    // The main window takes the focus of its own accord at start, also under openbox,
    // which gives it to no new window that keeps off the task bar.
    QVERIFY2(waitActive(vexlo->mainWindow()), "the main window did not take the focus at start");
}

void TestEndToEnd::cleanup()
{
    const qint64 pid = vexlo->pid();
    vexlo.reset();
    // Whatever the test did, nothing of this run may stay on the server for the next.
    QVERIFY2(waitUntil([&] { return session.windows(QStringLiteral("."), pid, false).isEmpty(); },
                       exitMs),
             "a window of the program outlived it");
}

void TestEndToEnd::cleanupTestCase()
{
    vexlo.reset();
    session.stop();
}

std::optional<QString> TestEndToEnd::copyFocused()
{
    const QString sentinel = QStringLiteral("\u0001nothing copied %1").arg(++copies);
    if (!session.setClipboard(sentinel)
        || !session.keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}))
        return std::nullopt;
    std::optional<QString> copied;
    const bool changed = waitUntil(
        [&] {
            copied = session.clipboard();
            return copied && *copied != sentinel;
        },
        3000);
    return changed ? copied : std::nullopt;
}

QString TestEndToEnd::textOf(QPoint boxPoint)
{
    if (!session.click(at(boxPoint)))
        return QStringLiteral("<the click failed>");
    return textOfFocused();
}

QString TestEndToEnd::textOfFocused()
{
    return copyFocused().value_or(QStringLiteral("<nothing was copied>"));
}

bool TestEndToEnd::waitActive(WindowId window) const
{
    return waitUntil([&] { return session.activeWindow() == window; }, commandMs);
}

WindowId TestEndToEnd::waitForWindow(const QString &name) const
{
    WindowId found = 0;
    waitUntil(
        [&] {
            const QList<WindowId> shown = vexlo->windows(name);
            found = shown.isEmpty() ? 0 : shown.first();
            return found != 0;
        },
        commandMs);
    return found;
}

bool TestEndToEnd::sameIcon(WindowId a, WindowId b) const
{
    // xprop prints the icon's pixels after its name; the names differ, the pixels must not.
    const auto pixels = [this](WindowId window) {
        return session.property(window, QStringLiteral("_NET_WM_ICON")).section(u'=', 1).trimmed();
    };
    const QString icon = pixels(a);
    return !icon.isEmpty() && icon == pixels(b);
}

bool TestEndToEnd::waitGone(const QString &name) const
{
    return waitUntil([&] { return vexlo->windows(name).isEmpty(); }, commandMs);
}

bool TestEndToEnd::keysToMain(const QStringList &keys) const
{
    return waitActive(vexlo->mainWindow()) && session.keys(keys);
}

WindowId TestEndToEnd::openDialog(Dialog dialog) const
{
    if (!keysToMain(openKeysOf(dialog))) {
        qWarning("the main window did not take the keys");
        return 0;
    }
    const WindowId window = waitForWindow(nameOf(dialog));
    if (!window) {
        qWarning("no window %s", qPrintable(nameOf(dialog)));
        return 0;
    }
    if (!waitActive(window)) {
        qWarning("the window %s did not take the keyboard", qPrintable(nameOf(dialog)));
        return 0;
    }
    return window;
}

QString TestEndToEnd::offCentre(WindowId window) const
{
    const QRect own = session.geometry(window);
    const std::optional<FrameExtents> frame = session.frameExtents(window);
    if (!frame)
        return QStringLiteral("no frame extents");
    const QRect outer = own.adjusted(-frame->left, -frame->top, frame->right, frame->bottom);
    const QPoint off = outer.center() - QRect(QPoint(0, 0), session.screenSize()).center();
    if (qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2)
        return QString();
    return QStringLiteral("window at %1,%2 %3x%4, frame at %5,%6 %7x%8: %9,%10 off the centre")
        .arg(own.x())
        .arg(own.y())
        .arg(own.width())
        .arg(own.height())
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(off.x())
        .arg(off.y());
}

QString TestEndToEnd::dialogWindowFaults(WindowId dialog, const QString &title) const
{
    QStringList faults;
    const QString placed = offCentre(dialog);
    if (!placed.isEmpty())
        faults << placed;
    for (const QString &name : {QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")}) {
        const QString shown = session.property(dialog, name);
        const QString wanted = QStringLiteral("%1 = \"%2\"").arg(name, title);
        if (shown != wanted)
            faults << QStringLiteral("%1, not %2").arg(shown, wanted);
    }
    const QString state = session.property(dialog, QStringLiteral("_NET_WM_STATE"));
    if (state.contains(QStringLiteral("SKIP_TASKBAR")))
        faults << QStringLiteral("kept off the task bar: ") + state;
    if (!sameIcon(dialog, vexlo->mainWindow()))
        faults << QStringLiteral("the icon is not the main window's");
    return faults.join(QStringLiteral("; "));
}

// The whole text of a box replaced through the clipboard, as a user pastes a long text.
bool TestEndToEnd::pasteInto(QPoint boxPoint, const QString &text)
{
    return session.setClipboard(text) && session.click(at(boxPoint))
           && session.keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+v")});
}

void TestEndToEnd::startsWithDefaultsAndFocusInTextArea()
{
    // No click first: right after start the keys go to the text area.
    QVERIFY(session.type(QStringLiteral("Typed at start")));
    QCOMPARE(textOfFocused(), QStringLiteral("Typed at start"));
    QCOMPARE(textOf(alphaPoint), default_character_alphabet.toString());
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString());
    QCOMPARE(vexlo->windows(mainName).size(), 1);
    QVERIFY(vexlo->windows(changeCodeName, false).isEmpty());
    QVERIFY(vexlo->windows(aboutName, false).isEmpty());

    // The picture lies at the client origin: every face shows its blue where this test
    // will click it, and the ground between them is grey.
    const QImage shot = session.screenshot();
    QVERIFY(!shot.isNull());
    for (const Face *face : faces) {
        const QColor blue =
            shot.pixelColor(at(QPoint(face->oval.left() + 10, face->oval.center().y())));
        QVERIFY2(blue.blue() > blue.red() + 30,
                 qPrintable(QStringLiteral("no face under %1: %2").arg(face->word, blue.name())));
    }
    const QColor ground = shot.pixelColor(at(QPoint(228, 20)));
    QVERIFY2(qAbs(ground.red() - ground.blue()) < 40 && ground.red() > 150,
             qPrintable(ground.name()));
}

void TestEndToEnd::mainWindowHintsAndPlace()
{
    const WindowId main = vexlo->mainWindow();
    QCOMPARE(session.property(main, QStringLiteral("WM_NAME")),
             QStringLiteral("WM_NAME = \"Vexlo\""));
    QCOMPARE(session.property(main, QStringLiteral("_NET_WM_NAME")),
             QStringLiteral("_NET_WM_NAME = \"Vexlo\""));

    const QString state = session.property(main, QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
    QVERIFY2(session.property(main, QStringLiteral("_NET_WM_ICON"))
                 .contains(QStringLiteral("Icon (32 x 32)")),
             "no 32 by 32 icon");

    // Fixed size: the client area below a menu bar, and the same least and greatest size.
    const QRect window = session.geometry(main);
    QCOMPARE(window.width(), RunningProgram::clientSize.width());
    QVERIFY2(
        window.height() > RunningProgram::clientSize.height() + 10
            && window.height() < RunningProgram::clientSize.height() + 60,
        qPrintable(
            QStringLiteral("height %1: no menu bar above the client area?").arg(window.height())));
    const QString hints = session.property(main, QStringLiteral("WM_NORMAL_HINTS"));
    QCOMPARE(sizeHint(hints, QStringLiteral("minimum")), window.size());
    QCOMPARE(sizeHint(hints, QStringLiteral("maximum")), window.size());

    // Motif hints: bit 0 of flags says functions are given, bit 1 decorations; in either
    // list bit 0 ("all") turns the rest into exceptions.
    const QList<int> motif = numbers(session.property(main, QStringLiteral("_MOTIF_WM_HINTS")));
    QVERIFY2(motif.size() >= 3, "no _MOTIF_WM_HINTS");
    const auto effective = [](int list) { return (list & 1) ? ~list : list; };
    const int functions = effective(motif[1]), decorations = effective(motif[2]);
    QVERIFY2(motif[0] & 1, "the functions of the window are not restricted");
    QVERIFY2(!(functions & (8 | 16)), "minimise or maximise is allowed");
    QVERIFY2(functions & 32, "closing is not allowed");
    QVERIFY2(!(motif[0] & 2) || !(decorations & (32 | 64)),
             "a minimise or maximise button is asked for");

    // What the window manager made of it.
    const QString actions = session.property(main, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(actions));
    // openbox keeps minimising allowed whatever the hints say; it hides the button only.
    for (const char *refused :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(QString::fromLatin1(refused)), qPrintable(actions));

    // Centred: the whole window, frame included, as the window manager drew it round
    // the menu bar and the client area.
    const QString placed = offCentre(main);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));

    // A resize asked of the server directly is held back by the size hints.
    QVERIFY(
        session
            .run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(main),
                                             QStringLiteral("800"), QStringLiteral("600")})
            .ok);
    letItHappenIfItWould();
    QCOMPARE(session.geometry(main).size(), window.size());
}

void TestEndToEnd::codeThenDecodeByTheFaces()
{
    const QString typed = QStringLiteral("Meet me AT 10, by the Old Mill!");
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(typed));
    QVERIFY(clickFace(codeFace));
    const QString code = encoded(typed);
    QVERIFY(code != lower_case(typed));
    QCOMPARE(textOf(textAreaPoint), code);
    QVERIFY(clickFace(decodeFace));
    QCOMPARE(textOf(textAreaPoint), lower_case(typed));
    // Neither command touches the alphabets.
    QCOMPARE(textOf(alphaPoint), default_character_alphabet.toString());
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString());

    // Several lines: the line breaks pass through.
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    QVERIFY(session.type(QStringLiteral("one")));
    QVERIFY(session.keys({QStringLiteral("Return")}));
    QVERIFY(session.type(QStringLiteral("two")));
    QVERIFY(clickFace(codeFace));
    QCOMPARE(textOf(textAreaPoint), encoded(QStringLiteral("one\ntwo")));
}

void TestEndToEnd::overlappingColumnsRunTheFrontLabel()
{
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(QStringLiteral("abc")));
    // Column 120 is the last of the Code label and the first of the Decode label.
    QVERIFY(session.click(at(QPoint(120, 50))));
    QCOMPARE(textOf(textAreaPoint), decoded(QStringLiteral("abc")));
    // Column 432 is shared by Clear and About: the About box opens, the text stays.
    QVERIFY(session.click(at(QPoint(432, 50))));
    QVERIFY2(waitForWindow(aboutName), "no About box");
    QVERIFY(clickMainWindow());
    QCOMPARE(textOf(textAreaPoint), decoded(QStringLiteral("abc")));
    // The free columns between two labels run nothing.
    QVERIFY(session.click(at(gapPoint)));
    QCOMPARE(textOf(textAreaPoint), decoded(QStringLiteral("abc")));
}

void TestEndToEnd::randomThenSetToDefaultThenClear()
{
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(QStringLiteral("kept by Random")));
    QVERIFY(clickFace(randomFace));
    const QString random = textOf(codePoint);
    QCOMPARE(random.size(), rotation_source.size());
    QVERIFY2((rotation_source.toString() + rotation_source.toString()).contains(random),
             qPrintable(random));
    QVERIFY(random != rotation_source);
    QCOMPARE(textOf(alphaPoint), default_character_alphabet.toString());
    QCOMPARE(textOf(textAreaPoint), QStringLiteral("kept by Random"));

    // Actions, Set to default.
    QVERIFY(session.keys({QStringLiteral("alt+a"), QStringLiteral("s")}));
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString());

    // Clear empties the text area: what is typed next is all it holds.
    QVERIFY(clickFace(clearFace));
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(QStringLiteral("q")));
    QCOMPARE(textOfFocused(), QStringLiteral("q"));
    QCOMPARE(textOf(alphaPoint), default_character_alphabet.toString());
}

void TestEndToEnd::tabMovesThroughTheBoxes()
{
    QVERIFY(session.type(QStringLiteral("t")));
    QVERIFY(session.keys({QStringLiteral("Tab")}));
    QCOMPARE(textOfFocused(), default_code_alphabet.toString());
    QVERIFY(session.keys({QStringLiteral("Tab")}));
    QCOMPARE(textOfFocused(), default_character_alphabet.toString());
    QVERIFY(session.keys({QStringLiteral("Tab")}));
    QVERIFY(session.keys({QStringLiteral("ctrl+End")}));
    QVERIFY(session.type(QStringLiteral("u")));
    QCOMPARE(textOfFocused(), QStringLiteral("tu"));
    QVERIFY(session.keys({QStringLiteral("shift+Tab")}));
    QCOMPARE(textOfFocused(), default_character_alphabet.toString());
    QVERIFY(session.keys({QStringLiteral("shift+Tab")}));
    QCOMPARE(textOfFocused(), default_code_alphabet.toString());
}

void TestEndToEnd::unequalAlphabetsAreRefusedWithTheMessage()
{
    const auto messageShown = [this] { return vexlo->windows(mainName).size() == 2; };
    const auto messageGone = [this] { return vexlo->windows(mainName).size() == 1; };

    // One more character in code, then the focus leaves it: the message, titled Vexlo.
    QVERIFY(session.click(at(codePoint)));
    QVERIFY(session.keys({QStringLiteral("End")}));
    QVERIFY(session.type(QStringLiteral("x")));
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY2(waitUntil(messageShown, commandMs), "no message box when the focus left code");
    QVERIFY(session.keys({QStringLiteral("Return")}));
    QVERIFY2(waitUntil(messageGone, commandMs), "Enter did not close the message box");

    // Code refuses: the message again, and the text is not even lower-cased.
    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(QStringLiteral("AbC")));
    QVERIFY(clickFace(codeFace));
    QVERIFY2(waitUntil(messageShown, commandMs), "no message box at Code");
    QVERIFY(session.keys({QStringLiteral("Return")}));
    QVERIFY(waitUntil(messageGone, commandMs));
    QCOMPARE(textOf(textAreaPoint), QStringLiteral("AbC"));
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString() + QStringLiteral("x"));
}

void TestEndToEnd::pressedLookFollowsTheMouseButton_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseOffTheLabel");
    QTest::newRow("left button on Code") << 0 << 1 << false;
    QTest::newRow("right button on Random") << 2 << 3 << false;
    QTest::newRow("left button on Clear, released in a gap, runs nothing") << 3 << 1 << true;
}

void TestEndToEnd::pressedLookFollowsTheMouseButton()
{
    QFETCH(int, face);
    QFETCH(int, button);
    QFETCH(bool, releaseOffTheLabel);
    const Face &pressed = *faces[face];

    QVERIFY(session.click(at(textAreaPoint)));
    QVERIFY(session.type(QStringLiteral("Kept")));
    QVERIFY(session.moveTo(at(pressed.oval.center())));
    const QPoint origin = vexlo->clientOrigin();
    const QImage rest = session.screenshot();
    QVERIFY(!rest.isNull());
    const QList<QPoint> border = ring(pressed.label);

    QVERIFY(session.press(at(pressed.oval.center()), button));
    QImage down;
    const bool framed = waitUntil(
        [&] {
            down = session.screenshot();
            return differing(rest, down, border, origin) >= border.size() * 8 / 10;
        },
        commandMs);
    QVERIFY2(framed, qPrintable(QStringLiteral("%1 of %2 pixels of the label's edge changed")
                                    .arg(differing(rest, down, border, origin))
                                    .arg(border.size())));
    // The border alone: the face under it and the other labels do not change.
    QCOMPARE(differing(rest, down, area(pressed.oval), origin), 0);
    for (const Face *other : faces) {
        if (other == &pressed)
            continue;
        QList<QPoint> edge = ring(other->label);
        edge.removeIf([&](QPoint p) { return pressed.label.contains(p); }); // the shared columns
        QVERIFY2(differing(rest, down, edge, origin) == 0, other->word);
    }

    if (releaseOffTheLabel)
        QVERIFY(session.moveTo(at(gapPoint)));
    QVERIFY(session.release(button));
    QImage up;
    QVERIFY2(waitUntil(
                 [&] {
                     up = session.screenshot();
                     return differing(rest, up, border, origin) == 0;
                 },
                 commandMs),
             "the border stayed after the release");

    if (releaseOffTheLabel)
        QCOMPARE(textOf(textAreaPoint), QStringLiteral("Kept"));
}

void TestEndToEnd::changeCodeDialog()
{
    const WindowId dialog = openDialog(Dialog::changeCode);
    QVERIFY2(dialog, "no Change Code dialog with the keyboard");
    const QString faults = dialogWindowFaults(dialog, QStringLiteral("Change Code"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(vexlo->windows(mainName).size() == 1);

    // The field is empty and has the focus; Cancel hides the dialog and keeps its text.
    QVERIFY(session.type(QStringLiteral("hello")));
    // Neither Enter in the field nor Esc presses a button or closes the dialog.
    QVERIFY(session.keys({QStringLiteral("Return"), QStringLiteral("Escape")}));
    letItHappenIfItWould();
    QCOMPARE(vexlo->windows(changeCodeName), QList<WindowId>{dialog});
    QCOMPARE(textOfFocused(), QStringLiteral("hello"));
    QVERIFY(clickMainWindow());
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString());
    // The main window now hides the dialog; Change Code brings that one back in front.
    QCOMPARE(openDialog(Dialog::changeCode), dialog);
    QCOMPARE(vexlo->windows(changeCodeName, false), QList<WindowId>{dialog});
    QVERIFY(session.keys({QStringLiteral("alt+n")}));
    QVERIFY2(waitGone(changeCodeName), "Cancel did not hide it");
    QCOMPARE(vexlo->windows(changeCodeName, false), QList<WindowId>{dialog});
    QCOMPARE(textOf(codePoint), default_code_alphabet.toString());

    // Shown again: the same window with the same text; Default, then Apply.
    QCOMPARE(openDialog(Dialog::changeCode), dialog);
    QVERIFY(session.click(session.geometry(dialog).topLeft() + changeCodeFieldPoint));
    QCOMPARE(textOfFocused(), QStringLiteral("hello"));
    // An access key moves the focus to its button, which clicks a moment later.
    QVERIFY(session.keys({QStringLiteral("alt+d")}));
    QString builtIn;
    waitUntil([&] {
        builtIn = session.click(session.geometry(dialog).topLeft() + changeCodeFieldPoint)
                      ? textOfFocused()
                      : QString();
        return builtIn != QStringLiteral("hello");
    });
    QVERIFY2(builtIn.size() == 36, qPrintable(builtIn));
    QCOMPARE(builtIn.left(26), default_code_alphabet.left(26).toString());
    for (QChar c : builtIn.mid(26))
        QVERIFY2(!c.isLetterOrNumber() && !c.isSpace() && c.unicode() < 128, qPrintable(builtIn));
    QVERIFY(session.keys({QStringLiteral("alt+a")}));
    QVERIFY2(waitGone(changeCodeName), "Apply did not hide it");
    QCOMPARE(textOf(codePoint), builtIn);

    // Typed text reaches code exactly as typed, upper case included.
    QString typed = default_code_alphabet.toString().toUpper();
    std::reverse(typed.begin(), typed.end());
    QCOMPARE(openDialog(Dialog::changeCode), dialog);
    QVERIFY(session.click(session.geometry(dialog).topLeft() + changeCodeFieldPoint));
    QVERIFY(session.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    QVERIFY(session.type(typed));
    QVERIFY(session.keys({QStringLiteral("alt+a")}));
    QVERIFY(waitGone(changeCodeName));
    QCOMPARE(textOf(codePoint), typed);
}

void TestEndToEnd::aboutBox()
{
    const WindowId about = openDialog(Dialog::about);
    QVERIFY2(about, "no About box with the keyboard");
    const QString faults = dialogWindowFaults(about, QStringLiteral("About"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // The About face while the box is shown makes no second box, and brings this one back
    // in front with the keyboard.
    QVERIFY(clickFace(aboutFace));
    QVERIFY(waitActive(about));
    QCOMPARE(vexlo->windows(aboutName, false), QList<WindowId>{about});

    // The focus is on OK: Esc does nothing, Enter hides the box, which the next request
    // shows again.
    QVERIFY(session.keys({QStringLiteral("Escape")}));
    letItHappenIfItWould();
    QCOMPARE(vexlo->windows(aboutName), QList<WindowId>{about});
    QVERIFY(session.keys({QStringLiteral("Return")}));
    QVERIFY2(waitGone(aboutName), "Enter on OK did not hide it");
    QCOMPARE(vexlo->windows(aboutName, false), QList<WindowId>{about});
    QVERIFY(clickFace(aboutFace));
    QCOMPARE(waitForWindow(aboutName), about);
}

void TestEndToEnd::clickingTheMainWindowBringsItInFront_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::newRow("Change Code") << Dialog::changeCode;
    QTest::newRow("About") << Dialog::about;
}

void TestEndToEnd::clickingTheMainWindowBringsItInFront()
{
    QFETCH(Dialog, which);
    const WindowId main = vexlo->mainWindow();
    const WindowId dialog = openDialog(which);
    QVERIFY(dialog);
    const auto mainInFront = [&] {
        const QList<WindowId> stack = session.stacking();
        return stack.contains(dialog) && stack.indexOf(main) > stack.indexOf(dialog);
    };
    QVERIFY2(!mainInFront(), "the dialog opened behind the main window");

    QVERIFY(clickMainWindow());
    QVERIFY2(waitUntil(mainInFront, commandMs), "the main window stayed behind the dialog");
    QVERIFY(waitActive(main));
    // The dialog stays open behind it.
    QCOMPARE(vexlo->windows(nameOf(which)), QList<WindowId>{dialog});
}

void TestEndToEnd::keyboardComesBackAfterAMessage_data()
{
    QTest::addColumn<QString>("alphaText");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageFrom>("from");
    const QString longer = default_character_alphabet.toString() + QStringLiteral("x");
    const QString alphabet = default_character_alphabet.toString();
    const QString codeAlphabet = default_code_alphabet.toString();
    const QString text = QStringLiteral("AbC");
    QTest::newRow("length message, Tab out of alpha")
        << longer << codeAlphabet << text << MessageFrom::tabOutOfAlpha;
    QTest::newRow("length message at Code")
        << alphabet << codeAlphabet + u'x' << text << MessageFrom::codeFace;
    QTest::newRow("length message at Decode")
        << alphabet << codeAlphabet + u'x' << text << MessageFrom::decodeFace;
    QTest::newRow("over-length message at Code")
        << alphabet << codeAlphabet << QString(max_text_length + 1, u'Q') << MessageFrom::codeFace;
    // 1000 a's, each found 1001 times: a result of 1,001,000 characters.
    QTest::newRow("result-too-long message at Code")
        << QString(1001, u'a') << QString(1001, u'b') << QString(max_text_length, u'A')
        << MessageFrom::codeFace;
}

// Once the message has been answered, the keys go where the focus was, with no click: the
// text area, where the user had put it or where Tab out of alpha took it.
void TestEndToEnd::keyboardComesBackAfterAMessage()
{
    QFETCH(QString, alphaText);
    QFETCH(QString, codeText);
    QFETCH(QString, text);
    QFETCH(MessageFrom, from);
    QVERIFY(pasteInto(textAreaPoint, text));
    if (alphaText != default_character_alphabet)
        QVERIFY(pasteInto(alphaPoint, alphaText));
    if (codeText != default_code_alphabet) {
        // Through the Change Code dialog, which tests nothing: leaving the code box would
        // show the length message before both alphabets are in place.
        QVERIFY(openDialog(Dialog::changeCode));
        QVERIFY(session.setClipboard(codeText));
        QVERIFY(session.keys({QStringLiteral("ctrl+v"), QStringLiteral("alt+a")}));
        QVERIFY(waitGone(changeCodeName));
        QVERIFY(waitActive(vexlo->mainWindow()));
    }
    if (from == MessageFrom::tabOutOfAlpha) {
        QVERIFY(session.keys({QStringLiteral("Tab")}));
    } else {
        QVERIFY(session.click(at(textAreaPoint)));
        QVERIFY(session.keys({QStringLiteral("ctrl+End")}));
        QVERIFY(clickFace(from == MessageFrom::codeFace ? codeFace : decodeFace));
    }
    QVERIFY2(waitUntil([this] { return vexlo->windows(mainName).size() == 2; }, commandMs),
             "no message box");
    QVERIFY(session.keys({QStringLiteral("Return")}));
    QVERIFY2(waitUntil([this] { return vexlo->windows(mainName).size() == 1; }, commandMs),
             "OK did not close it");

    QVERIFY2(waitActive(vexlo->mainWindow()), "the main window did not get the keyboard back");
    QVERIFY(session.type(QStringLiteral("d")));
    // The text as it was, not even lower-cased: a refused command writes nothing.
    QCOMPARE(textOfFocused(), text + QStringLiteral("d"));
}

void TestEndToEnd::keyboardComesBackAfterADialog_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::addColumn<QString>("typed"); // into the dialog; the About box has no field
    QTest::addColumn<QStringList>("dismissKeys"); // none: the window manager's close request
    QTest::addColumn<QString>("codeAfter");
    const QString z = QStringLiteral("Z");
    const QString kept = default_code_alphabet.toString();
    QTest::newRow("Apply") << Dialog::changeCode << z << QStringList{QStringLiteral("alt+a")} << z;
    QTest::newRow("Cancel") << Dialog::changeCode << z << QStringList{QStringLiteral("alt+n")}
                            << kept;
    QTest::newRow("Change Code, Alt+F4")
        << Dialog::changeCode << z << QStringList{QStringLiteral("alt+F4")} << kept;
    QTest::newRow("Change Code, close request") << Dialog::changeCode << z << QStringList{} << kept;
    QTest::newRow("OK") << Dialog::about << QString() << QStringList{QStringLiteral("Return")}
                        << kept;
    QTest::newRow("About, Alt+F4")
        << Dialog::about << QString() << QStringList{QStringLiteral("alt+F4")} << kept;
    QTest::newRow("About, close request") << Dialog::about << QString() << QStringList{} << kept;
}

// The focus is in code when the dialog opens; once the dialog has gone the keys go there
// again, with no click.
void TestEndToEnd::keyboardComesBackAfterADialog()
{
    QFETCH(Dialog, which);
    QFETCH(QString, typed);
    QFETCH(QStringList, dismissKeys);
    QFETCH(QString, codeAfter);
    QVERIFY(session.click(at(codePoint)));
    QVERIFY(session.keys({QStringLiteral("End")}));
    const WindowId dialog = openDialog(which);
    QVERIFY(dialog);
    QVERIFY(session.type(typed));
    QVERIFY(dismissKeys.isEmpty() ? session.requestClose(dialog) : session.keys(dismissKeys));
    QVERIFY2(waitGone(nameOf(which)), "the dialog stayed on the screen");

    QVERIFY2(waitActive(vexlo->mainWindow()), "the main window did not get the keyboard back");
    QVERIFY(session.type(QStringLiteral("d")));
    QCOMPARE(textOfFocused(), codeAfter + QStringLiteral("d"));
}

void TestEndToEnd::closeBoxDiscardsADialog_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::addColumn<bool>("byAltF4");
    QTest::addColumn<bool>("withField"); // what is typed there goes with the window
    QTest::newRow("Change Code, Alt+F4") << Dialog::changeCode << true << true;
    QTest::newRow("Change Code, close request") << Dialog::changeCode << false << true;
    QTest::newRow("About, Alt+F4") << Dialog::about << true << false;
    QTest::newRow("About, close request") << Dialog::about << false << false;
}

void TestEndToEnd::closeBoxDiscardsADialog()
{
    QFETCH(Dialog, which);
    QFETCH(bool, byAltF4);
    QFETCH(bool, withField);

    const WindowId first = openDialog(which);
    QVERIFY2(first, "the dialog did not open");
    if (withField)
        QVERIFY(session.type(QStringLiteral("lost")));
    // Moved away first, so that only a rebuilt dialog stands in the middle again.
    QVERIFY(session.moveWindow(first, QPoint(20, 30)));
    QVERIFY(waitUntil([&] { return session.geometry(first).topLeft().x() < 100; }, commandMs));
    QVERIFY(byAltF4 ? session.keys({QStringLiteral("alt+F4")}) : session.requestClose(first));
    QVERIFY2(waitUntil([&] { return vexlo->windows(nameOf(which), false).isEmpty(); }, commandMs),
             "the dialog's window was kept");
    QVERIFY(vexlo->running());
    QCOMPARE(vexlo->windows(mainName).size(), 1);

    const WindowId second = openDialog(which);
    QVERIFY2(second, "the dialog did not open again");
    QVERIFY(second != first);
    const QString placed = offCentre(second);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    if (withField) {
        // Built afresh: the field is empty and has the focus.
        QVERIFY(session.type(QStringLiteral("k")));
        QCOMPARE(textOfFocused(), QStringLiteral("k"));
    }
}

void TestEndToEnd::exitEndsEverything_data()
{
    QTest::addColumn<bool>("byFace");
    QTest::addColumn<bool>("openDialogs");
    QTest::addColumn<bool>("hideDialogs");
    QTest::newRow("Exit face") << true << false << false;
    QTest::newRow("File, Exit by Alt+F X") << false << false << false;
    QTest::newRow("Exit face, both dialogs shown") << true << true << false;
    QTest::newRow("Alt+F X, both dialogs shown") << false << true << false;
    QTest::newRow("Alt+F X, both dialogs hidden by their buttons") << false << true << true;
}

void TestEndToEnd::exitEndsEverything()
{
    QFETCH(bool, byFace);
    QFETCH(bool, openDialogs);
    QFETCH(bool, hideDialogs);

    if (openDialogs) {
        QVERIFY(openDialog(Dialog::changeCode));
        QVERIFY(session.type(QStringLiteral("never applied")));
        if (hideDialogs)
            QVERIFY(session.keys({QStringLiteral("alt+n")}));
        else
            QVERIFY(clickMainWindow());
        QVERIFY(openDialog(Dialog::about));
        if (hideDialogs)
            QVERIFY(session.keys({QStringLiteral("Return")}));
        else
            QVERIFY(clickMainWindow());
        QVERIFY(waitUntil(
            [&] {
                return vexlo->windows(QStringLiteral("^(Change Code|About)$")).size()
                       == (hideDialogs ? 0 : 2);
            },
            commandMs));
    }

    QVERIFY(waitActive(vexlo->mainWindow()));
    QVERIFY(byFace ? clickFace(exitFace)
                   : session.keys({QStringLiteral("alt+f"), QStringLiteral("x")}));
    QVERIFY2(vexlo->waitForExit(exitMs), "the program did not end");
    QCOMPARE(vexlo->exitStatus(), QProcess::NormalExit);
    QCOMPARE(vexlo->exitCode(), 0);
    QVERIFY(session.windows(QStringLiteral("^(Vexlo|Change Code|About)$"), 0, false).isEmpty());
}

void TestEndToEnd::closeBoxOfTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<bool>("byAltF4");
    QTest::addColumn<bool>("aboutShown");
    QTest::newRow("close request") << false << false;
    QTest::newRow("Alt+F4") << true << false;
    // The program's choice where a dialog stays open: closing the main window ends it all.
    QTest::newRow("close request, About box shown") << false << true;
}

void TestEndToEnd::closeBoxOfTheMainWindowEndsTheProgram()
{
    QFETCH(bool, byAltF4);
    QFETCH(bool, aboutShown);
    if (aboutShown) {
        QVERIFY(openDialog(Dialog::about));
    }
    QVERIFY(byAltF4 ? session.keys({QStringLiteral("alt+F4")})
                    : session.requestClose(vexlo->mainWindow()));
    QVERIFY2(vexlo->waitForExit(exitMs), "the program did not end");
    QCOMPARE(vexlo->exitStatus(), QProcess::NormalExit);
    QCOMPARE(vexlo->exitCode(), 0);
    QVERIFY(session.windows(QStringLiteral("^(Vexlo|Change Code|About)$"), 0, false).isEmpty());
}

// Qt's own options among them: none may change the window's title, look or direction.
void TestEndToEnd::commandLineChangesNothing()
{
    // The menu bar and the alphabet boxes as a plain start shows them; the text area is
    // left out, since its caret blinks.
    const QRect menuBar(QPoint(0, 0), QSize(RunningProgram::clientSize.width(),
                                            session.geometry(vexlo->mainWindow()).height()
                                                - RunningProgram::clientSize.height()));
    const QRect boxes(QPoint(0, 360), QSize(RunningProgram::clientSize.width(), 60));
    const auto look = [this, &menuBar, &boxes] {
        const QImage shot = session.screenshot();
        const QPoint window = session.geometry(vexlo->mainWindow()).topLeft();
        return std::pair{shot.copy(menuBar.translated(window)),
                         shot.copy(boxes.translated(vexlo->clientOrigin()))};
    };
    const auto plain = look();
    const QRect plainPlace = session.geometry(vexlo->mainWindow());
    vexlo.reset();

    vexlo = std::make_unique<RunningProgram>(
        session, QStringLiteral(VEXLO_EXECUTABLE),
        QStringList{QStringLiteral("-style"), QStringLiteral("windows"), QStringLiteral("-reverse"),
                    QStringLiteral("-qwindowtitle"), QStringLiteral("Other"),
                    QStringLiteral("-geometry"), QStringLiteral("200x100+0+0"),
                    QStringLiteral("some file.txt")});
    QString error;
    QVERIFY2(vexlo->start(&error), qPrintable(error));
    QVERIFY(waitActive(vexlo->mainWindow()));
    QCOMPARE(session.property(vexlo->mainWindow(), QStringLiteral("WM_NAME")),
             QStringLiteral("WM_NAME = \"Vexlo\""));
    QCOMPARE(session.geometry(vexlo->mainWindow()), plainPlace);
    const auto given = look();
    QVERIFY2(given.first == plain.first, "the menu bar looks otherwise");
    QVERIFY2(given.second == plain.second, "the alphabet boxes look otherwise");
    QVERIFY(session.type(QStringLiteral("Typed")));
    QCOMPARE(textOfFocused(), QStringLiteral("Typed"));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
