// Boxes held as plain strings, recording every write and every message in order,
// so that a test can check what an operation changed and in which sequence.
#pragma once

#include "boxes.h"

#include <QList>
#include <QString>

struct BoxEvent
{
    enum Kind { Write, Inform };
    Kind kind;
    Boxes::Box box; // Write only
    QString text; // the text written, or the message shown

    static BoxEvent write(Boxes::Box box, const QString &text) { return {Write, box, text}; }
    static BoxEvent inform(const QString &message) { return {Inform, Boxes::Text1, message}; }

    friend bool operator==(const BoxEvent &, const BoxEvent &) = default;
};

class FakeBoxes : public Boxes
{
public:
    FakeBoxes(const QString &text, const QString &alphaText, const QString &codeText)
        : held{text, alphaText, codeText}
    {
    }

    QString text(Box box) const override
    {
        ++reads[box];
        return held[box];
    }
    void setText(Box box, const QString &text) override
    {
        held[box] = text;
        events.append(BoxEvent::write(box, text));
    }
    void inform(const QString &message) override { events.append(BoxEvent::inform(message)); }

    QString held[3];
    QList<BoxEvent> events;
    // How often each box's whole text was read.
    mutable int reads[3] = {};
};

// Readable failures when two event lists differ.
inline char *toString(const BoxEvent &event)
{
    static const char *const names[] = {"Text1", "alpha", "code"};
    const QString shown =
        event.kind == BoxEvent::Write
            ? QStringLiteral("write %1 \"%2\"").arg(QLatin1String(names[event.box]), event.text)
            : QStringLiteral("inform \"%1\"").arg(event.text);
    return qstrdup(shown.toUtf8().constData());
}
