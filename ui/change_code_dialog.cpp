#include "change_code_dialog.h"

#include "command_button.h"
#include "forms.h"
#include "text_box.h"

#include <QFrame>
#include <QLabel>

namespace {

// Where each control stands, in twips (left, top, width, height), from the back-most
// control forward.
constexpr QSize clientSize = forms::twips(0, 0, 4350, 2265).size();
constexpr QRect shape1Rect = forms::twips(240, 120, 3855, 1095);
constexpr QRect label1Rect = forms::twips(240, 360, 855, 255);
constexpr QRect text1Rect = forms::twips(1200, 360, 2775, 285);
constexpr QRect label2Rect = forms::twips(360, 840, 3135, 255);
constexpr QRect command3Rect = forms::twips(240, 1320, 1815, 375);
constexpr QRect command1Rect = forms::twips(240, 1800, 1815, 375);
constexpr QRect command2Rect = forms::twips(2160, 1800, 1935, 375);

constexpr quint32 panelGrey = 0x00C0C0C0;

} // namespace

ChangeCodeDialog::ChangeCodeDialog()
{
    forms::setUpDialog(this, "Form3", tr("Change Code"), clientSize);
    createControls();
    bindCommands();
}

void ChangeCodeDialog::createControls()
{
    // Made back to front, since a later sibling stands in front of an earlier one.
    Shape1 = forms::place(new QFrame(this), "Shape1", shape1Rect);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setAutoFillBackground(true);
    forms::setBackColour(Shape1, forms::colour(panelGrey));
    forms::setForeColour(Shape1, forms::colour(forms::windowText));

    Label1 = forms::captionLabel(this, "Label1", label1Rect, tr(" Type Code"));
    Text1 = forms::place(new forms::TextBox(this), "Text1", text1Rect);
    Label2 = forms::captionLabel(this, "Label2", label2Rect,
                                 tr("Note: Enter 26 Characters without spaces."));
    Command3 =
        forms::place(new forms::CommandButton(tr("&Default"), this), "Command3", command3Rect);
    Command1 = forms::place(new forms::CommandButton(tr("&Apply"), this), "Command1", command1Rect);
    Command2 =
        forms::place(new forms::CommandButton(tr("Ca&ncel"), this), "Command2", command2Rect);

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
