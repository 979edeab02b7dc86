// The rules of Vexlo: the alphabet pair, Code and Decode, and Random.
// Nothing in coding/ includes a widget header. The rules reach the main window's
// three boxes and its message box only through Boxes, which the main window
// implements with its real widgets and the tests with plain strings.
#pragma once

#include <QString>

class Boxes
{
public:
    // Named as the main window names its controls.
    enum Box { Text1, alpha, code };

    virtual ~Boxes() = default;

    // The whole text of a box, exactly as the box holds it.
    virtual QString text(Box box) const = 0;
    // The length of that text in UTF-16 units. A box that can tell it without
    // assembling its whole text overrides this.
    virtual qsizetype length(Box box) const { return text(box).size(); }
    // Replaces the whole text of a box; runs no handler and moves no focus.
    virtual void setText(Box box, const QString &text) = 0;
    // An information message box with one OK button, captioned with the
    // application's title; returns once the user has closed it.
    virtual void inform(const QString &message) = 0;
};
