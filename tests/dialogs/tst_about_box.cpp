#include "about_box.h"
#include "dialog_test_support.h"

#include "dialog_holder.h"
#include "forms.h"
#include "text_area.h"

#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace dialog_test;

namespace {

enum class Key { typing, backspace, del, enter, pasting, cutting };

} // namespace

Q_DECLARE_METATYPE(Key)

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRequestShowsCentredWithFocusOnOk();
    void windowIsATopLevelOfItsOwn();
    void controlsKeepTheirRectangles_data();
    void controlsKeepTheirRectangles();
    void logoStandsInFrontAtItsNaturalSize();
    void okCaptionShowsWhole();
    void creditsTextHasItsFourLines();
    void creditsStandClearOfTheLogo();
    void creditsBoxLooksAsDesigned();
    void creditsCannotBeChanged_data();
    void creditsCannotBeChanged();
    void creditsCanBeSelectedAndCopied();
    void okAndItsKeys_data();
    void okAndItsKeys();
    void enterWhileTheFocusIsElsewherePressesNothing();
    void tabOrder();
    void requestWhileShownMakesNoSecondBox();
    void hiddenBoxComesBackWhereAndAsItWasLeft();
    void closeBoxDiscardsAndNextRequestRebuilds();

private:
    AboutBox *request();
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return holder->window() ? holder->window()->findChild<T *>(name) : nullptr;
    }

    std::unique_ptr<forms::DialogHolder<AboutBox>> holder;
};

void TestAboutBox::initTestCase()
{
    useProgramLook();
}

void TestAboutBox::init()
{
    holder = std::make_unique<forms::DialogHolder<AboutBox>>();
}

void TestAboutBox::cleanup()
{
    holder.reset();
    QTRY_VERIFY2(noWindowLeft(), "a window outlived its test");
}

AboutBox *TestAboutBox::request()
{
    holder->show();
    AboutBox *box = holder->window();
    if (box && !QTest::qWaitForWindowActive(box))
        qWarning("the About box did not become active");
    return box;
}

void TestAboutBox::firstRequestShowsCentredWithFocusOnOk()
{
    QCOMPARE(holder->window(), nullptr);
    AboutBox *box = request();
    QVERIFY(box);
    QCOMPARE(box->objectName(), "Form2");
    QVERIFY(box->isVisible());
    QCOMPARE(box->size(), QSize(432, 210));
    QTRY_COMPARE(QApplication::focusWidget(), control("Command1"));
}

void TestAboutBox::windowIsATopLevelOfItsOwn()
{
    AboutBox *box = request();
    QVERIFY(box->isWindow());
    QCOMPARE(box->parentWidget(), nullptr);
    QCOMPARE(box->windowType(), Qt::Window);
    QCOMPARE(box->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(box->minimumSize() != box->maximumSize());
    QCOMPARE(box->windowTitle(), "About");
    QCOMPARE(box->windowHandle()->title(), "About");
    QVERIFY(!box->windowIcon().isNull());
    QCOMPARE(box->palette().color(QPalette::Window), forms::colour(forms::buttonFace));
}

void TestAboutBox::controlsKeepTheirRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("Picture1, the logo box") << "Picture1"
                                            << "QLabel" << QRect(192, 24, 226, 100);
    QTest::newRow("Command1, OK") << "Command1"
                                  << "QPushButton" << QRect(152, 176, 121, 25);
    QTest::newRow("Text1, the credits box") << "Text1"
                                            << "forms::TextArea" << QRect(8, 16, 417, 137);
}

void TestAboutBox::controlsKeepTheirRectangles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);

    AboutBox *box = request();
    QWidget *widget = control(name.toLatin1());
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), box);
    QVERIFY2(widget->inherits(kind.toLatin1()), widget->metaObject()->className());
    QCOMPARE(widget->geometry(), rect);
    for (const QSize size : {QSize(700, 500), QSize(150, 80)}) {
        box->resize(size);
        QTRY_COMPARE(box->size(), size);
        QCOMPARE(widget->geometry(), rect);
    }
    box->showMaximized();
    QTRY_VERIFY(box->isMaximized());
    QCOMPARE(widget->geometry(), rect);
    box->showNormal();
    QCOMPARE(widget->geometry(), rect);
}

void TestAboutBox::logoStandsInFrontAtItsNaturalSize()
{
    AboutBox *box = request();
    auto *logo = control<QLabel>("Picture1");
    QVERIFY(logo);
    const QPixmap picture = logo->pixmap();
    QCOMPARE(picture.size(), QSize(226, 100));
    QVERIFY(!logo->hasScaledContents());
    QCOMPARE(logo->size(), picture.size());
    QCOMPARE(logo->frameWidth(), 0);
    // wholly inside the credits box, on its right part
    const QRect credits = control("Text1")->geometry();
    QVERIFY(credits.contains(logo->geometry()));
    QCOMPARE(logo->x() - credits.x(), 184);
    QCOMPARE(logo->y() - credits.y(), 8);
    QCOMPARE(credits.right() - logo->geometry().right(), 7);
    QCOMPARE(box->childAt(300, 70), logo);
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void TestAboutBox::okCaptionShowsWhole()
{
    request();
    auto *ok = control<QPushButton>("Command1");
    QCOMPARE(ok->text(), "OK");
    QVERIFY(captionFits(ok));
    QVERIFY(!ok->isDefault());
    QVERIFY(!ok->autoDefault());
}

void TestAboutBox::creditsTextHasItsFourLines()
{
    request();
    const QString text = control<forms::TextArea>("Text1")->text();
    QCOMPARE(text, AboutBox::creditsText.toString());
    QVERIFY(text.endsWith("\r\n"));
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 5); // four lines, each ended by CR LF
    QCOMPARE(lines.last(), QString());
    for (const QString &line : lines.first(4)) {
        QVERIFY2(!line.isEmpty(), "an empty line");
        QVERIFY2(!line.contains('\r') && !line.contains('\n'), "a lone CR or LF");
    }
    QCOMPARE(lines[3], "Product Name: Vexlo V2.0");
}

void TestAboutBox::creditsStandClearOfTheLogo()
{
    request();
    auto *credits = control<forms::TextArea>("Text1");
    const int logoLeft = control("Picture1")->x() - credits->x();
    const int textLeft = int(credits->document()->documentMargin()) + credits->frameWidth();
    const QFontMetrics metrics(credits->font());
    for (const QString &line : AboutBox::creditsText.toString().split("\r\n", Qt::SkipEmptyParts)) {
        const int right = textLeft + metrics.horizontalAdvance(line);
        QVERIFY2(right < logoLeft, qPrintable(QString("\"%1\" reaches %2").arg(line).arg(right)));
    }
}

void TestAboutBox::creditsBoxLooksAsDesigned()
{
    AboutBox *box = request();
    auto *credits = control<forms::TextArea>("Text1");
    QVERIFY(credits->isReadOnly());
    QCOMPARE(credits->frameShape(), QFrame::NoFrame);
    QCOMPARE(credits->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(credits->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(credits->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QColor peach(255, 224, 192);
    QCOMPARE(credits->palette().color(QPalette::Base), peach);
    QCOMPARE(credits->palette().color(QPalette::Text), forms::colour(forms::windowText));

    const QImage image = box->grab().toImage();
    QCOMPARE(image.pixelColor(9, 17), peach); // the credits box's corner: no border
    QCOMPARE(image.pixelColor(300, 140), peach); // below the logo
    QCOMPARE(image.pixelColor(424, 152), peach); // the far corner: no scroll bar
    QCOMPARE(image.pixelColor(4, 4), forms::colour(forms::buttonFace));
}

void TestAboutBox::creditsCannotBeChanged_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("typing") << Key::typing;
    QTest::newRow("Backspace") << Key::backspace;
    QTest::newRow("Delete") << Key::del;
    QTest::newRow("Enter") << Key::enter;
    QTest::newRow("pasting") << Key::pasting;
    QTest::newRow("cutting") << Key::cutting;
}

void TestAboutBox::creditsCannotBeChanged()
{
    QFETCH(Key, key);
    AboutBox *box = request();
    auto *credits = control<forms::TextArea>("Text1");
    QTest::mouseClick(credits->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
    QTRY_COMPARE(QApplication::focusWidget(), credits);
    QApplication::clipboard()->setText("pasted");
    switch (key) {
    case Key::typing:
        QTest::keyClicks(credits, "typed");
        break;
    case Key::backspace:
        QTest::keyClick(credits, Qt::Key_Backspace);
        break;
    case Key::del:
        QTest::keyClick(credits, Qt::Key_Delete);
        break;
    case Key::enter:
        QTest::keyClick(credits, Qt::Key_Return);
        break;
    case Key::pasting:
        QTest::keySequence(credits, QKeySequence::Paste);
        break;
    case Key::cutting:
        QTest::keySequence(credits, QKeySequence::SelectAll);
        QTest::keySequence(credits, QKeySequence::Cut);
        break;
    }
    QCOMPARE(credits->text(), AboutBox::creditsText.toString());
    QVERIFY(box->isVisible());
}

void TestAboutBox::creditsCanBeSelectedAndCopied()
{
    request();
    auto *credits = control<forms::TextArea>("Text1");
    credits->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), credits);
    QApplication::clipboard()->clear();
    QTest::keyClick(credits, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(credits, Qt::Key_Down);
    QTest::keyClick(credits, Qt::Key_End, Qt::ShiftModifier);
    QTest::keySequence(credits, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), "Graphics: the Vexlo authors");

    QTest::keySequence(credits, QKeySequence::SelectAll);
    QTest::keySequence(credits, QKeySequence::Copy);
    QVERIFY(QApplication::clipboard()->text().contains("Product Name: Vexlo V2.0"));
}

void TestAboutBox::okAndItsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stillShown");
    const int none = Qt::NoModifier;
    QTest::newRow("Enter on OK hides the box") << int(Qt::Key_Return) << none << false;
    // The keypad's Enter comes with the keypad modifier.
    QTest::newRow("keypad Enter on OK hides the box")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Space on OK hides the box") << int(Qt::Key_Space) << none << false;
    QTest::newRow("Esc leaves the box open") << int(Qt::Key_Escape) << none << true;
}

void TestAboutBox::okAndItsKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, stillShown);
    QPointer<AboutBox> box = request();
    QWidget *ok = control("Command1");
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->isVisible(), stillShown);
    QCOMPARE(holder->window(), box.data()); // hidden, not closed
}

void TestAboutBox::enterWhileTheFocusIsElsewherePressesNothing()
{
    AboutBox *box = request();
    auto *credits = control<forms::TextArea>("Text1");
    QTest::mouseClick(credits->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
    QTRY_COMPARE(QApplication::focusWidget(), credits);
    QTest::keyClick(credits, Qt::Key_Return);
    QTest::keyClick(credits, Qt::Key_Escape);
    QVERIFY(box->isVisible());

    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QVERIFY(!box->isVisible());
}

void TestAboutBox::tabOrder()
{
    request();
    QTRY_COMPARE(QApplication::focusWidget(), control("Command1"));
    // the credits box is a stop of the Tab key, the logo box is not
    for (const char *next : {"Text1", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(next));
    }
}

void TestAboutBox::requestWhileShownMakesNoSecondBox()
{
    AboutBox *box = request();
    holder->show();
    QCOMPARE(holder->window(), box);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QVERIFY(box->isVisible());
}

void TestAboutBox::hiddenBoxComesBackWhereAndAsItWasLeft()
{
    AboutBox *box = request();
    box->move(20, 30);
    box->resize(500, 260);
    QTRY_COMPARE(box->pos(), QPoint(20, 30));
    const QRect left = box->geometry();
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QVERIFY(!box->isVisible());

    request();
    QCOMPARE(holder->window(), box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->geometry(), left);
}

void TestAboutBox::closeBoxDiscardsAndNextRequestRebuilds()
{
    QPointer<AboutBox> first = request();
    first->move(10, 10);
    first->resize(600, 300);
    pressCloseBox(first);
    QCOMPARE(holder->window(), nullptr);
    QTRY_VERIFY(first.isNull());

    AboutBox *second = request();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->size(), QSize(432, 210));
    QTRY_COMPARE(QApplication::focusWidget(), control("Command1"));
}

QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
