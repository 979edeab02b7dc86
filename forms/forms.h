// forms/: the small forms runtime that Vexlo's windows are built from, on Qt Widgets.
// It knows nothing of the program: no window of Vexlo, no rule of coding/. Its units and
// colour values read as the layout tables of the windows give them.
#pragma once

#include <QColor>
#include <QRect>
#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace forms {

inline constexpr int twipsPerPixel = 15; // at 96 dots per inch

// Rounded to the nearest pixel: 550 twips, 36⅔ pixels, make 37.
constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

// A rectangle as the layout tables give it: left, top, width, height in twips.
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// A colour as the runtime stores it: 0x00BBGGRR is that colour; 0x800000NN is system
// colour NN, taken from the application's palette when called. A system colour that the
// runtime does not know gives an invalid QColor.
QColor colour(quint32 stored);

// The runtime's system colours that Vexlo's windows use.
enum SystemColour : quint32 {
    windowBackground = 0x80000005,
    windowText = 0x80000008,
    highlightText = 0x8000000E,
    buttonFace = 0x8000000F,
    buttonText = 0x80000012,
};

// A control's fore colour (its text) and back colour (its ground), as the runtime sets them
// on a text box or a label alike.
void setForeColour(QWidget *control, const QColor &colour);
void setBackColour(QWidget *control, const QColor &colour);

// Alt with a character is an access key in the runtime: it types nothing, also where no
// menu or button answers it (X11 would hand it to a text box as typing).
bool isAccessKey(const QKeyEvent *event);

} // namespace forms
