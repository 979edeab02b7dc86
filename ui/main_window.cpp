#include "main_window.h"

#include "alphabets.h"
#include "application.h"
#include "forms.h"
#include "label_button.h"
#include "message_box.h"
#include "random_code.h"
#include "substitution.h"
#include "text_area.h"
#include "text_box.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include <utility>

namespace {

// Where each control stands, in twips; forms::twips rounds exit_button's 550 twips (36⅔
// pixels) to 37, which still holds the whole Exit face (rows 429 to 459).
namespace layout {
constexpr QSize client = forms::twips(0, 0, 8940, 6975).size();
constexpr QRect alpha = forms::twips(960, 5520, 7815, 285);
constexpr QRect code = forms::twips(960, 5880, 7815, 285);
constexpr QRect Text1 = forms::twips(360, 1200, 8055, 3855);
constexpr QRect about_button = forms::twips(6480, 480, 1575, 525);
constexpr QRect clear_button = forms::twips(5040, 480, 1455, 525);
constexpr QRect random_button = forms::twips(3480, 480, 1455, 525);
constexpr QRect decode_button = forms::twips(1800, 480, 1575, 525);
constexpr QRect exit_button = forms::twips(7200, 6390, 1455, 550);
constexpr QRect code_button = forms::twips(360, 480, 1455, 525);
constexpr QRect Label2 = forms::twips(120, 5520, 735, 255);
constexpr QRect Label1 = forms::twips(120, 5880, 495, 255);
} // namespace layout

namespace colours {
constexpr quint32 red = 0x000000FF;
constexpr quint32 green = 0x0000C000;
} // namespace colours

// The pressed look: a plain line round the label from its MouseDown to its MouseUp.
void show_pressed(forms::LabelButton &button)
{
    button.setBorderStyle(forms::LabelButton::BorderStyle::FixedSingle);
}

void show_released(forms::LabelButton &button)
{
    button.setBorderStyle(forms::LabelButton::BorderStyle::None);
}

forms::TextBox *alphabetBox(QWidget *parent, const char *name, const QRect &rectangle,
                            quint32 foreColour)
{
    auto *box = forms::place(new forms::TextBox(parent), name, rectangle);
    forms::setForeColour(box, forms::colour(foreColour));
    forms::setBackColour(box, forms::colour(forms::highlightText));
    return box;
}

forms::LabelButton *labelButton(QWidget *parent, const char *name, const QRect &rectangle)
{
    auto *button = forms::place(new forms::LabelButton(parent), name, rectangle);
    forms::setForeColour(button, forms::colour(forms::windowText));
    forms::setBackColour(button, forms::colour(forms::windowBackground));
    return button;
}

QFont textAreaFont()
{
    // Where "MS Sans Serif" is missing, DejaVu Sans keeps the size and weight and shows
    // Arabic script.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

MainWindow::MainWindow() : forms::FixedWindow(layout::client)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(application_title.toString());
    clientArea()->setPicture(QPixmap(QStringLiteral(":/main_background.bmp")));
    createControls();
    stackControls();
    createMenus();
    bindCommands();
    bindPressedLook();
    set_default_alphabets(*this);
}

// A built dialog goes with this window, after this destructor; deleting a dialog that
// holds the focus moves the focus, which must no longer reach followFocus by then.
MainWindow::~MainWindow()
{
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::followFocus);
}

void MainWindow::createControls()
{
    QWidget *area = clientArea();
    alpha = alphabetBox(area, "alpha", layout::alpha, colours::red);
    code = alphabetBox(area, "code", layout::code, colours::green);

    Text1 = forms::place(new forms::TextArea(area), "Text1", layout::Text1);
    Text1->setScrollBars(forms::TextArea::ScrollBars::Both);
    Text1->setFont(textAreaFont());
    forms::setForeColour(Text1, forms::colour(colours::green));
    forms::setBackColour(Text1, forms::colour(forms::windowBackground));

    about_button = labelButton(area, "about_button", layout::about_button);
    clear_button = labelButton(area, "clear_button", layout::clear_button);
    random_button = labelButton(area, "random_button", layout::random_button);
    decode_button = labelButton(area, "decode_button", layout::decode_button);
    exit_button = labelButton(area, "exit_button", layout::exit_button);
    code_button = labelButton(area, "code_button", layout::code_button);

    Label2 = forms::captionLabel(area, "Label2", layout::Label2, tr("Character"));
    Label1 = forms::captionLabel(area, "Label1", layout::Label1, tr("Code"));

    setTabOrder(Text1, code);
    setTabOrder(code, alpha);
    Text1->setFocus();
    focusedControl = Text1;
}

void MainWindow::stackControls()
{
    // Lowering each in turn, front first, leaves the first in front: the text boxes over
    // the labels, decode_button over code_button and about_button over clear_button.
    QWidget *const frontFirst[] = {alpha,        code,          Text1,         about_button,
                                   clear_button, random_button, decode_button, exit_button,
                                   code_button,  Label2,        Label1};
    for (QWidget *control : frontFirst)
        control->lower();
}

void MainWindow::createMenus()
{
    fmnu = forms::named(menuBar()->addMenu(tr("&File")), "fmnu");
    fx = forms::named(fmnu->addAction(tr("E&xit")), "fx");

    amnu = forms::named(menuBar()->addMenu(tr("&Actions")), "amnu");
    sa = forms::named(amnu->addAction(tr("&Set to default")), "sa");
    cmnu = forms::named(amnu->addAction(tr("&Change Code")), "cmnu");

    hmnu = forms::named(menuBar()->addMenu(tr("&Help")), "hmnu");
    ha = forms::named(hmnu->addAction(tr("&About")), "ha");
}

void MainWindow::bindCommands()
{
    connect(code_button, &forms::LabelButton::clicked, this, [this] { encode_text(*this); });
    connect(decode_button, &forms::LabelButton::clicked, this, [this] { decode_text(*this); });
    connect(random_button, &forms::LabelButton::clicked, this, [this] { set_random_code(*this); });
    connect(clear_button, &forms::LabelButton::clicked, this, &MainWindow::clear_text);
    connect(sa, &QAction::triggered, this, [this] { reset_code_alphabet(*this); });
    connect(exit_button, &forms::LabelButton::clicked, this, &exit_program);
    connect(fx, &QAction::triggered, this, &exit_program);
    connect(cmnu, &QAction::triggered, this, &MainWindow::show_change_code);
    connect(about_button, &forms::LabelButton::clicked, this, &MainWindow::show_about);
    connect(ha, &QAction::triggered, this, &MainWindow::show_about);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::followFocus);
}

void MainWindow::bindPressedLook()
{
    for (forms::LabelButton *button :
         {code_button, decode_button, random_button, clear_button, about_button, exit_button}) {
        connect(button, &forms::LabelButton::mouseDown, button,
                [button] { show_pressed(*button); });
        connect(button, &forms::LabelButton::mouseUp, button, [button] { show_released(*button); });
    }
}

// Moves to the menu bar, to a message box, to a dialog or to another application are
// no moves between this window's controls, and neither is the way back to the control
// that had the focus; so opening a menu runs no test, and the message box of one test
// can never set off another.
void MainWindow::followFocus(QWidget *, QWidget *now)
{
    if (!now || !clientArea()->isAncestorOf(now))
        return;
    QWidget *left = std::exchange(focusedControl, now);
    if (left == now || (left != alpha && left != code))
        return;
    // Once the move has been handled to its end, after the focus has arrived: the message
    // box never opens inside the focus change itself.
    QMetaObject::invokeMethod(
        this, [this] { check_alphabet_lengths(*this); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    exit_program();
    forms::FixedWindow::closeEvent(event);
}

void MainWindow::clear_text()
{
    Text1->setText(QString());
}

void MainWindow::show_change_code()
{
    changeCodeDialog.show();
}

void MainWindow::show_about()
{
    aboutBox.show();
}

// Apply writes the field into code exactly as it stands, and tests nothing.
ChangeCodeDialog *MainWindow::makeChangeCodeDialog()
{
    auto *dialog = new ChangeCodeDialog;
    connect(dialog, &ChangeCodeDialog::codeApplied, code, &forms::TextBox::setText);
    return dialog;
}

QString MainWindow::text(Box box) const
{
    switch (box) {
    case Boxes::Text1:
        return Text1->text();
    case Boxes::alpha:
        return alpha->text();
    case Boxes::code:
        return code->text();
    }
    return QString();
}

// The text area tells its length without joining its lines into one text.
qsizetype MainWindow::length(Box box) const
{
    return box == Boxes::Text1 ? Text1->textLength() : Boxes::length(box);
}

void MainWindow::setText(Box box, const QString &text)
{
    switch (box) {
    case Boxes::Text1:
        Text1->setText(text);
        break;
    case Boxes::alpha:
        alpha->setText(text);
        break;
    case Boxes::code:
        code->setText(text);
        break;
    }
}

void MainWindow::inform(const QString &message)
{
    forms::inform(this, message);
}
