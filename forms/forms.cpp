#include "forms.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace forms {

QColor colour(quint32 stored)
{
    if (!(stored & 0x80000000u))
        return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
    const QPalette palette = QApplication::palette();
    switch (stored & 0xFF) {
    case windowBackground & 0xFF:
        return palette.color(QPalette::Base);
    case windowText & 0xFF:
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case highlightText & 0xFF:
        return palette.color(QPalette::HighlightedText);
    case buttonFace & 0xFF:
        return palette.color(QPalette::Button);
    case buttonText & 0xFF:
        return palette.color(QPalette::ButtonText);
    default:
        return QColor();
    }
}

void setForeColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void setBackColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
}

} // namespace forms
