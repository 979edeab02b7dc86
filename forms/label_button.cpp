#include "label_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

LabelButton::LabelButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void LabelButton::setBorderStyle(BorderStyle style)
{
    if (style == border)
        return;
    border = style;
    // At once, not at the next idle moment: the pressed look must be gone before a
    // command that follows the release shows its message box.
    repaint();
}

void LabelButton::paintEvent(QPaintEvent *)
{
    if (border == BorderStyle::None)
        return;
    QPainter painter(this);
    drawBorder(painter);
}

void LabelButton::drawBorder(QPainter &painter) const
{
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LabelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void LabelButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton && leftPressed;
    if (event->button() == Qt::LeftButton)
        leftPressed = false;
    emit mouseUp(event->button(), event->modifiers(), position);
    if (click && rect().contains(position))
        emit clicked();
}

} // namespace forms
