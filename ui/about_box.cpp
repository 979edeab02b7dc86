#include "about_box.h"

#include "command_button.h"
#include "forms.h"
#include "text_area.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Where each control stands, in twips (left, top, width, height), from the back-most
// control forward.
constexpr QSize clientSize = forms::twips(0, 0, 6480, 3150).size();
constexpr QRect text1Rect = forms::twips(120, 240, 6255, 2055);
constexpr QRect command1Rect = forms::twips(2280, 2640, 1815, 375);
// The logo box takes the size of its picture; only its corner is placed.
constexpr QPoint picture1Corner = forms::twips(2880, 360, 0, 0).topLeft();

constexpr quint32 creditsPeach = 0x00C0E0FF;

} // namespace

AboutBox::AboutBox()
{
    forms::setUpDialog(this, "Form2", tr("About"), clientSize);
    createControls();
    bindCommands();
}

void AboutBox::createControls()
{
    // Made back to front, since a later sibling stands in front of an earlier one.
    Text1 = forms::place(new forms::TextArea(this), "Text1", text1Rect);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setScrollBars(forms::TextArea::ScrollBars::None);
    Text1->setLocked(true);
    forms::setBackColour(Text1, forms::colour(creditsPeach));
    forms::setForeColour(Text1, forms::colour(forms::windowText));
    Text1->setText(creditsText.toString());

    Command1 = forms::place(new forms::CommandButton(tr("OK"), this), "Command1", command1Rect);

    const QPixmap logo(":/about_logo.jpg");
    Picture1 = forms::place(new QLabel(this), "Picture1", QRect(picture1Corner, logo.size()));
    Picture1->setPixmap(logo);

    setTabOrder(Command1, Text1);
    Command1->setFocus();
}

void AboutBox::bindCommands()
{
    connect(Command1, &QPushButton::clicked, this, &AboutBox::hide_about);
}

void AboutBox::hide_about()
{
    hide();
}
