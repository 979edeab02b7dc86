#include "change_code_dialog.h"

#include "command_button.h"
#include "forms.h"
#include "text_box.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>

namespace {

// The design in twips (left, top, width, height), from the back-most control forward.
constexpr QSize clientSize = forms::twips(0, 0, 4350, 2265).size();
constexpr QRect shape1Rect = forms::twips(240, 120, 3855, 1095);
constexpr QRect label1Rect = forms::twips(240, 360, 855, 255);
constexpr QRect text1Rect = forms::twips(1200, 360, 2775, 285);
constexpr QRect label2Rect = forms::twips(360, 840, 3135, 255);
constexpr QRect command3Rect = forms::twips(240, 1320, 1815, 375);
constexpr QRect command1Rect = forms::twips(240, 1800, 1815, 375);
constexpr QRect command2Rect = forms::twips(2160, 1800, 1935, 375);

constexpr quint32 panelGrey = 0x00C0C0C0;

// A caption on a transparent ground, at the top left of its rectangle as the runtime
// draws a label.
QLabel *makeLabel(const QString &caption, const QRect &rect, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    forms::setForeColour(label, forms::colour(forms::buttonText));
    return label;
}

} // namespace

ChangeCodeDialog::ChangeCodeDialog()
{
    setObjectName("Form3");
    setWindowTitle(tr("Change Code"));
    setWindowIcon(QIcon(":/app_icon.ico"));
    forms::setBackColour(this, forms::colour(forms::buttonFace));
    resize(clientSize);
    createControls();
    bindCommands();
}

void ChangeCodeDialog::createControls()
{
    // Made back to front, since a later sibling stands in front of an earlier one.
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setAutoFillBackground(true);
    forms::setBackColour(Shape1, forms::colour(panelGrey));
    forms::setForeColour(Shape1, forms::colour(forms::windowText));
    Shape1->setGeometry(shape1Rect);

    Label1 = makeLabel(tr(" Type Code"), label1Rect, this);
    Label1->setObjectName("Label1");

    Text1 = new forms::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(text1Rect);

    Label2 = makeLabel(tr("Note: Enter 26 Characters without spaces."), label2Rect, this);
    Label2->setObjectName("Label2");

    Command3 = new forms::CommandButton(tr("&Default"), this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(command3Rect);

    Command1 = new forms::CommandButton(tr("&Apply"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(command1Rect);

    Command2 = new forms::CommandButton(tr("Ca&ncel"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(command2Rect);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    Text1->setFocus();
}

void ChangeCodeDialog::bindCommands()
{
    connect(Command1, &QPushButton::clicked, this, &ChangeCodeDialog::apply_code);
    connect(Command2, &QPushButton::clicked, this, &ChangeCodeDialog::cancel_code);
    connect(Command3, &QPushButton::clicked, this, &ChangeCodeDialog::fill_default_code);
}

void ChangeCodeDialog::apply_code()
{
    emit codeApplied(Text1->text());
    hide();
}

void ChangeCodeDialog::cancel_code()
{
    hide();
}

void ChangeCodeDialog::fill_default_code()
{
    Text1->setText(dialog_default_code.toString());
}
