#include "change_code_dialog.h"
#include "dialog_test_support.h"
#include "let_it_happen.h"

#include "alphabets.h"
#include "dialog_holder.h"
#include "forms.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace dialog_test;

namespace {

enum class Action {
    clickApply,
    altA,
    enterOnApply,
    keypadEnterOnApply,
    clickCancel,
    altN,
    enterOnCancel,
    keypadEnterOnCancel,
    clickDefault,
    altD,
    enterOnDefault,
    keypadEnterOnDefault,
    enterInField,
    keypadEnterInField,
    escInField,
    escOnButton,
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestChangeCodeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRequestShowsCentredEmptyFieldWithFocus();
    void windowIsATopLevelOfItsOwn();
    void controlsKeepTheirRectangles_data();
    void controlsKeepTheirRectangles();
    void labelCaptionsShowWhole_data();
    void labelCaptionsShowWhole();
    void buttonCaptionsShowWhole_data();
    void buttonCaptionsShowWhole();
    void panelIsGreyWithOutlineAndLabelsOnIt();
    void tabOrder();
    void commandsAndKeys_data();
    void commandsAndKeys();
    void applyWritesTheFieldUnchanged_data();
    void applyWritesTheFieldUnchanged();
    void requestWhileShownMakesNoSecondDialog();
    void requestRestoresAMinimisedDialog();
    void hiddenDialogComesBackAsLeft_data();
    void hiddenDialogComesBackAsLeft();
    void closeBoxDiscardsAndNextRequestRebuilds();
    void requestRightAfterCloseBoxBuildsAfresh();
    void holderDeletesTheBuiltDialog();
    void dialogDefaultCodeHasItsForm();

private:
    ChangeCodeDialog *request();
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = holder->window() ? holder->window()->findChild<T *>(name) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }

    std::unique_ptr<forms::DialogHolder<ChangeCodeDialog>> holder;
    QStringList applied; // every text that Apply handed on, in order
};

void TestChangeCodeDialog::initTestCase()
{
    useProgramLook();
}

void TestChangeCodeDialog::init()
{
    applied.clear();
    holder = std::make_unique<forms::DialogHolder<ChangeCodeDialog>>([this] {
        auto *dialog = new ChangeCodeDialog;
        connect(dialog, &ChangeCodeDialog::codeApplied, this,
                [this](const QString &text) { applied << text; });
        return dialog;
    });
}

void TestChangeCodeDialog::cleanup()
{
    holder.reset();
    QTRY_VERIFY2(noWindowLeft(), "a window outlived its test");
}

ChangeCodeDialog *TestChangeCodeDialog::request()
{
    holder->show();
    ChangeCodeDialog *dialog = holder->window();
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        qWarning("the dialog did not become active");
    return dialog;
}

void TestChangeCodeDialog::firstRequestShowsCentredEmptyFieldWithFocus()
{
    QCOMPARE(holder->window(), nullptr);
    ChangeCodeDialog *dialog = request();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), "Form3");
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->size(), QSize(290, 151));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), control("Text1"));
}

void TestChangeCodeDialog::windowIsATopLevelOfItsOwn()
{
    ChangeCodeDialog *dialog = request();
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(dialog->windowType(), Qt::Window);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(dialog->minimumSize() != dialog->maximumSize());
    QCOMPARE(dialog->windowTitle(), "Change Code");
    QCOMPARE(dialog->windowHandle()->title(), "Change Code");
    QVERIFY(!dialog->windowIcon().isNull());
    QCOMPARE(dialog->palette().color(QPalette::Window), forms::colour(forms::buttonFace));
}

void TestChangeCodeDialog::controlsKeepTheirRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Shape1, the grey panel") << "Shape1"
                                            << "QFrame" << QRect(16, 8, 257, 73) << "";
    QTest::newRow("Label1") << "Label1"
                            << "QLabel" << QRect(16, 24, 57, 17) << " Type Code";
    QTest::newRow("Text1, the field") << "Text1"
                                      << "QLineEdit" << QRect(80, 24, 185, 19) << "";
    QTest::newRow("Label2, the note")
        << "Label2"
        << "QLabel" << QRect(24, 56, 209, 17) << "Note: Enter 26 Characters without spaces.";
    QTest::newRow("Command3, Default") << "Command3"
                                       << "QPushButton" << QRect(16, 88, 121, 25) << "&Default";
    QTest::newRow("Command1, Apply") << "Command1"
                                     << "QPushButton" << QRect(16, 120, 121, 25) << "&Apply";
    QTest::newRow("Command2, Cancel") << "Command2"
                                      << "QPushButton" << QRect(144, 120, 129, 25) << "Ca&ncel";
}

void TestChangeCodeDialog::controlsKeepTheirRectangles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);

    ChangeCodeDialog *dialog = request();
    QWidget *widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), dialog);
    QVERIFY2(widget->inherits(kind.toLatin1()), widget->metaObject()->className());
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), caption);

    QCOMPARE(widget->geometry(), rect);
    for (const QSize size : {QSize(640, 480), QSize(120, 60)}) {
        dialog->resize(size);
        QTRY_COMPARE(dialog->size(), size);
        QCOMPARE(widget->geometry(), rect);
    }
    dialog->showMaximized();
    QTRY_VERIFY(dialog->isMaximized());
    QCOMPARE(widget->geometry(), rect);
    dialog->showNormal();
    QCOMPARE(widget->geometry(), rect);
}

void TestChangeCodeDialog::labelCaptionsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Label1", "Label2"})
        QTest::newRow(name) << name;
}

void TestChangeCodeDialog::labelCaptionsShowWhole()
{
    QFETCH(QString, name);
    request();
    auto *label = control<QLabel>(name.toLatin1());
    QVERIFY(label);
    const QRect room = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(room, int(label->alignment()), label->text());
    QVERIFY2(room.contains(needed), qPrintable(QString("%1 needs %2 by %3")
                                                   .arg(label->text())
                                                   .arg(needed.width())
                                                   .arg(needed.height())));
}

void TestChangeCodeDialog::buttonCaptionsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Command3", "Command1", "Command2"})
        QTest::newRow(name) << name;
}

void TestChangeCodeDialog::buttonCaptionsShowWhole()
{
    QFETCH(QString, name);
    request();
    auto *button = control<QPushButton>(name.toLatin1());
    QVERIFY(button);
    QVERIFY2(captionFits(button), qPrintable(button->text()));
}

void TestChangeCodeDialog::panelIsGreyWithOutlineAndLabelsOnIt()
{
    ChangeCodeDialog *dialog = request();
    const QImage image = dialog->grab().toImage();
    const QColor grey(0xC0, 0xC0, 0xC0);
    const QColor outline = forms::colour(forms::windowText);
    QCOMPARE(image.pixelColor(16, 8), outline);
    QCOMPARE(image.pixelColor(272, 80), outline);
    QCOMPARE(image.pixelColor(17, 9), grey);
    QCOMPARE(image.pixelColor(150, 50), grey);
    // below the captions' letters, inside both labels: the labels paint no ground
    QCOMPARE(image.pixelColor(70, 40), grey);
    QCOMPARE(image.pixelColor(230, 72), grey);
    // beside the panel, the window's own ground
    QCOMPARE(image.pixelColor(280, 40), forms::colour(forms::buttonFace));
}

void TestChangeCodeDialog::tabOrder()
{
    request();
    for (const char *name : {"Shape1", "Label1", "Label2"})
        QCOMPARE(control(name)->focusPolicy(), Qt::NoFocus);
    QTRY_COMPARE(QApplication::focusWidget(), control("Text1"));
    for (const char *next : {"Command1", "Command2", "Command3", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control("Command3"));
}

void TestChangeCodeDialog::commandsAndKeys_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("stillShown");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("written");

    const QString typed = "Ab c";
    const QString ddc = dialog_default_code.toString();
    QTest::newRow("Apply writes the field and hides")
        << Action::clickApply << false << typed << QStringList{typed};
    QTest::newRow("Alt+A presses Apply") << Action::altA << false << typed << QStringList{typed};
    QTest::newRow("Enter on Apply presses it")
        << Action::enterOnApply << false << typed << QStringList{typed};
    QTest::newRow("keypad Enter on Apply presses it")
        << Action::keypadEnterOnApply << false << typed << QStringList{typed};
    QTest::newRow("Cancel hides and writes nothing")
        << Action::clickCancel << false << typed << QStringList{};
    QTest::newRow("Alt+N presses Cancel") << Action::altN << false << typed << QStringList{};
    QTest::newRow("Enter on Cancel presses it")
        << Action::enterOnCancel << false << typed << QStringList{};
    QTest::newRow("keypad Enter on Cancel presses it")
        << Action::keypadEnterOnCancel << false << typed << QStringList{};
    QTest::newRow("Default fills the field and stays")
        << Action::clickDefault << true << ddc << QStringList{};
    QTest::newRow("Alt+D presses Default") << Action::altD << true << ddc << QStringList{};
    QTest::newRow("Enter on Default presses it")
        << Action::enterOnDefault << true << ddc << QStringList{};
    QTest::newRow("keypad Enter on Default presses it")
        << Action::keypadEnterOnDefault << true << ddc << QStringList{};
    QTest::newRow("Enter in the field presses nothing")
        << Action::enterInField << true << typed << QStringList{};
    QTest::newRow("keypad Enter in the field presses nothing")
        << Action::keypadEnterInField << true << typed << QStringList{};
    QTest::newRow("Esc in the field closes nothing")
        << Action::escInField << true << typed << QStringList{};
    QTest::newRow("Esc on Apply presses nothing")
        << Action::escOnButton << true << typed << QStringList{};
}

void TestChangeCodeDialog::commandsAndKeys()
{
    QFETCH(Action, action);
    QFETCH(bool, stillShown);
    QFETCH(QString, field);
    QFETCH(QStringList, written);

    QPointer<ChangeCodeDialog> dialog = request();
    auto *text1 = control<QLineEdit>("Text1");
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    QTest::keyClicks(text1, "Ab c");

    const auto enterOn = [](QWidget *button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    };
    // The keypad's Enter comes with the keypad modifier.
    const auto keypadEnterOn = [](QWidget *button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    };
    switch (action) {
    case Action::clickApply:
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
        break;
    case Action::altA:
        QTest::keyClick(text1, Qt::Key_A, Qt::AltModifier);
        break;
    case Action::enterOnApply:
        enterOn(control("Command1"));
        break;
    case Action::keypadEnterOnApply:
        keypadEnterOn(control("Command1"));
        break;
    case Action::clickCancel:
        QTest::mouseClick(control("Command2"), Qt::LeftButton);
        break;
    case Action::altN:
        QTest::keyClick(text1, Qt::Key_N, Qt::AltModifier);
        break;
    case Action::enterOnCancel:
        enterOn(control("Command2"));
        break;
    case Action::keypadEnterOnCancel:
        keypadEnterOn(control("Command2"));
        break;
    case Action::clickDefault:
        QTest::mouseClick(control("Command3"), Qt::LeftButton);
        break;
    case Action::altD:
        QTest::keyClick(text1, Qt::Key_D, Qt::AltModifier);
        break;
    case Action::enterOnDefault:
        enterOn(control("Command3"));
        break;
    case Action::keypadEnterOnDefault:
        keypadEnterOn(control("Command3"));
        break;
    case Action::enterInField:
        QTest::keyClick(text1, Qt::Key_Return);
        break;
    case Action::keypadEnterInField:
        QTest::keyClick(text1, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Action::escInField:
        QTest::keyClick(text1, Qt::Key_Escape);
        break;
    case Action::escOnButton:
        control("Command1")->setFocus();
        QTest::keyClick(control("Command1"), Qt::Key_Escape);
        break;
    }

    // An access key clicks after a short animation: what the click does is waited for,
    // and then a while longer, for a late click to undo what the case expects.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->isVisible(), stillShown, 1000);
    QTRY_COMPARE(text1->text(), field);
    letItHappenIfItWould();
    QCOMPARE(dialog->isVisible(), stillShown);
    QCOMPARE(text1->text(), field);
    QCOMPARE(applied, written);
    // Its own buttons only hide it: still the one dialog, not discarded.
    QVERIFY(dialog);
    QCOMPARE(holder->window(), dialog.data());
}

void TestChangeCodeDialog::applyWritesTheFieldUnchanged_data()
{
    QTest::addColumn<QString>("text");
    // QTest types ASCII only, and a long text slowly; the rest goes in as a paste would.
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("26 letters, as the note asks") << "abcdefghijklmnopqrstuvwxyz" << true;
    QTest::newRow("blanks, upper case and repeats") << "  A a  AA b " << true;
    QTest::newRow("beyond ASCII") << QString::fromUtf8("äöü ΩЖ ﺏ") << false;
    QTest::newRow("40000 characters, cut nowhere") << QString("0123456789").repeated(4000) << false;
}

void TestChangeCodeDialog::applyWritesTheFieldUnchanged()
{
    QFETCH(QString, text);
    QFETCH(bool, byKeys);
    request();
    auto *text1 = control<QLineEdit>("Text1");
    if (byKeys)
        QTest::keyClicks(text1, text);
    else
        text1->setText(text);
    QCOMPARE(text1->text(), text);
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QCOMPARE(applied, QStringList{text});
    QCOMPARE(text1->text(), text);
}

void TestChangeCodeDialog::requestWhileShownMakesNoSecondDialog()
{
    ChangeCodeDialog *dialog = request();
    QTest::keyClicks(control("Text1"), "typed");
    holder->show();
    QCOMPARE(holder->window(), dialog);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QVERIFY(dialog->isVisible());
    QCOMPARE(control<QLineEdit>("Text1")->text(), "typed");
}

void TestChangeCodeDialog::requestRestoresAMinimisedDialog()
{
    ChangeCodeDialog *dialog = request();
    dialog->showMinimized();
    QTRY_VERIFY(dialog->isMinimized());
    holder->show();
    QTRY_VERIFY(!dialog->isMinimized());
    QCOMPARE(holder->window(), dialog);
    QVERIFY(dialog->isVisible());
}

void TestChangeCodeDialog::hiddenDialogComesBackAsLeft_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("hidden by Cancel") << "Command2";
    QTest::newRow("hidden by Apply") << "Command1";
}

void TestChangeCodeDialog::hiddenDialogComesBackAsLeft()
{
    QFETCH(QString, button);
    ChangeCodeDialog *dialog = request();
    QTest::keyClicks(control("Text1"), "never applied");
    dialog->move(40, 50);
    dialog->resize(400, 220);
    QTRY_COMPARE(dialog->pos(), QPoint(40, 50));
    const QRect left = dialog->geometry();

    QTest::mouseClick(control(button.toLatin1()), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    request();
    QCOMPARE(holder->window(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->geometry(), left);
    QCOMPARE(control<QLineEdit>("Text1")->text(), "never applied");
}

void TestChangeCodeDialog::closeBoxDiscardsAndNextRequestRebuilds()
{
    QPointer<ChangeCodeDialog> first = request();
    QTest::keyClicks(control("Text1"), "lost with the close box");
    first->move(30, 30);
    control("Command2")->setFocus();

    pressCloseBox(first);
    QCOMPARE(holder->window(), nullptr);
    QTRY_VERIFY(first.isNull());
    QVERIFY(noWindowLeft());
    QVERIFY(applied.isEmpty());

    ChangeCodeDialog *second = request();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->size(), QSize(290, 151));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), control("Text1"));
}

void TestChangeCodeDialog::requestRightAfterCloseBoxBuildsAfresh()
{
    QPointer<ChangeCodeDialog> first = request();
    QTest::keyClicks(control("Text1"), "typed");
    pressCloseBox(first);
    // before the event loop has deleted the closed one
    holder->show();
    ChangeCodeDialog *second = holder->window();
    QVERIFY(second);
    QVERIFY(second != first.data());
    QVERIFY(second->isVisible());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
}

void TestChangeCodeDialog::holderDeletesTheBuiltDialog()
{
    QPointer<ChangeCodeDialog> shown = request();
    holder.reset();
    QVERIFY(shown.isNull());
    QVERIFY(noWindowLeft());
}

void TestChangeCodeDialog::dialogDefaultCodeHasItsForm()
{
    const QString code = dialog_default_code.toString();
    QCOMPARE(code.size(), 36);
    QCOMPARE(QSet<QChar>(code.begin(), code.end()).size(), 36);
    for (QChar c : code)
        QVERIFY2(c.unicode() < 0x80, "not ASCII");

    QString letters;
    for (QChar c : default_code_alphabet) {
        if (c.isLetter())
            letters += c;
    }
    QCOMPARE(letters.size(), 26);
    QCOMPARE(code.first(26), letters);
    QVERIFY(letters != "abcdefghijklmnopqrstuvwxyz");

    for (QChar c : code.sliced(26)) {
        QVERIFY2(c.isPunct() || c.isSymbol(), qPrintable(QString(c)));
        QVERIFY2(!default_code_alphabet.contains(c), qPrintable(QString(c)));
    }
    QVERIFY(code != default_code_alphabet);
}

QTEST_MAIN(TestChangeCodeDialog)
#include "tst_change_code_dialog.moc"
