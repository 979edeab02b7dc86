/*
 * Turns stored colours into QColor values, sets them on widgets through one palette role at a
 * time, and builds labels and dialogs from those steps. A system colour is read from the
 * application palette at the call, so a widget coloured here keeps that value if the palette
 * changes later.
 */
#include "forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

namespace forms {

QColor colour(quint32 stored)
{
    // Without the top bit, red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
    if (!(stored & 0x80000000u))
        return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
    const QPalette palette = QApplication::palette();
    // Only the low byte selects the system colour; the bits between it and the top bit are
    // ignored.
    switch (stored & 0xFF) {
    case windowBackground & 0xFF:
        return palette.color(QPalette::Base);
    case windowText & 0xFF:
        return palette.color(QPalette::Text);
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

namespace {

// A text box draws its text and ground in the Text and Base roles, a label in WindowText
// and Window; setting only its own roles keeps a box's scroll bars in the system colours.
bool isTextBox(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control)
           || qobject_cast<const QPlainTextEdit *>(control);
}

void setRole(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    // Starting from the control's current palette keeps a colour set earlier in another role, so
    // fore and back colours can be set in either order.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace

void setForeColour(QWidget *control, const QColor &colour)
{
    setRole(control, isTextBox(control) ? QPalette::Text : QPalette::WindowText, colour);
}

void setBackColour(QWidget *control, const QColor &colour)
{
    setRole(control, isTextBox(control) ? QPalette::Base : QPalette::Window, colour);
}

QLabel *captionLabel(QWidget *parent, const char *name, const QRect &rectangle,
                     const QString &caption)
{
    auto *label = place(new QLabel(caption, parent), name, rectangle);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeColour(label, colour(buttonText));
    return label;
}

void setUpDialog(QWidget *dialog, const char *name, const QString &caption, QSize size)
{
    named(dialog, name)->setWindowTitle(caption);
    setBackColour(dialog, colour(buttonFace));
    dialog->resize(size);
}

bool isAccessKey(const QKeyEvent *event)
{
    // Further modifiers may be held as well. Alt with a key that gives no text, or a control
    // character such as Enter's, does not count.
    return (event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()
           && event->text().front().isPrint();
}

} // namespace forms
