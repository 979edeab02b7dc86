// forms/: the small layer on Qt Widgets that Vexlo's windows are built from: the boxes,
// label buttons, command buttons and message box, the fixed main window, the holder of a
// modeless dialog, and where a window stands and who has the keyboard. It knows nothing
// of the program: no window of Vexlo, no rule of coding/. Rectangles are measured in
// twips and colours given as stored colours (below).
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QKeyEvent;
class QLabel;
class QWidget;

namespace forms {

inline constexpr int twipsPerPixel = 15; // at 96 dots per inch

// Rounded to the nearest pixel: 550 twips, 36⅔ pixels, make 37.
constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

// A rectangle in twips: left, top, width, height.
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// A stored colour: 0x00BBGGRR is that colour; 0x800000NN is system colour NN, taken
// from the application's palette when called. A system colour not among those below gives
// an invalid QColor.
QColor colour(quint32 stored);

// The system colours that Vexlo's windows use, by their numbers.
enum SystemColour : quint32 {
    windowBackground = 0x80000005,
    windowText = 0x80000008,
    highlightText = 0x8000000E,
    buttonFace = 0x8000000F,
    buttonText = 0x80000012,
};

// A control's fore colour (its text) and back colour (its ground), set the same way on a
// text box or a label.
void setForeColour(QWidget *control, const QColor &colour);
void setBackColour(QWidget *control, const QColor &colour);

// Gives a control, menu or menu item its name, by which it can be found.
template <typename Object>
Object *named(Object *object, const char *name)
{
    object->setObjectName(QLatin1StringView(name));
    return object;
}

// Names a control and puts it at its rectangle, in its parent's coordinates.
template <typename Control>
Control *place(Control *control, const char *name, const QRect &rectangle)
{
    named(control, name)->setGeometry(rectangle);
    return control;
}

// A caption on a transparent ground, at the top left of its rectangle, in the button-text
// colour.
QLabel *captionLabel(QWidget *parent, const char *name, const QRect &rectangle,
                     const QString &caption);

// What each dialog sets first: its name, its caption, the button-face ground and its size.
void setUpDialog(QWidget *dialog, const char *name, const QString &caption, QSize size);

// Alt with a character is an access key: it types nothing, also where no menu or button
// answers it (X11 would hand it to a text box as typing).
bool isAccessKey(const QKeyEvent *event);

} // namespace forms
