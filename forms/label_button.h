// The label button: a caption-less, transparent label that lies over a face painted into
// its window's picture and takes the mouse for it.
#pragma once

#include <QWidget>

namespace forms {

// At rest it paints nothing, so the picture shows through; it takes the mouse over its
// whole rectangle and never the keyboard focus. It raises mouseDown for every button that
// goes down on it, mouseUp at the label that took the press wherever the pointer then is,
// and then clicked when a left button came up over it.
// A quick second press counts as a press of its own.
class LabelButton : public QWidget
{
    Q_OBJECT

public:
    enum class BorderStyle { None, FixedSingle };

    explicit LabelButton(QWidget *parent = nullptr);

    BorderStyle borderStyle() const { return border; }
    // Shown at once: the line lies on the label's outermost pixels, in its fore colour,
    // and taking it away lets the picture show again.
    void setBorderStyle(BorderStyle style);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawBorder(QPainter &painter) const;

    BorderStyle border = BorderStyle::None;
    bool leftPressed = false;
};

} // namespace forms
