// The single-line text box.
#pragma once

#include "forms.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

namespace forms {

// A text box takes a text of any length and gives it back exactly as it was put in or
// typed: QLineEdit would otherwise cut it at 32767 characters.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr) : QLineEdit(parent)
    {
        setMaxLength(std::numeric_limits<int>::max());
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isAccessKey(event))
            event->ignore();
        else
            QLineEdit::keyPressEvent(event);
    }
};

} // namespace forms
