// The multi-line text box.
#pragma once

#include <QPlainTextEdit>

namespace forms {

// A multi-line text box whose text comes back exactly as it was put in or typed.
// QTextDocument keeps no line break of its own: it turns "\r\n", "\r", "\n", U+2029
// and its frame marks U+FDD0/U+FDD1 alike into block boundaries, and
// QPlainTextEdit::toPlainText() turns a no-break space into a blank. So each block
// records the break that ended it, text() joins the raw block texts with those breaks,
// and a break typed with Enter (or Shift+Enter) is "\n".
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Without a horizontal scroll bar lines wrap at the box's right edge; with one they
    // never wrap, and a long line scrolls sideways.
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit TextArea(QWidget *parent = nullptr);

    QString text() const;
    // The length of text() in UTF-16 units, breaks counted as text() holds them, found
    // without assembling the text.
    qsizetype textLength() const;
    // Replaces the whole text; runs no handler of the program and leaves the undo
    // history empty.
    void setText(const QString &text);

    void setScrollBars(ScrollBars bars);
    ScrollBars scrollBars() const { return bars; }

    // A locked box is read-only, yet the caret can still be placed and the text selected
    // and copied; typing, pasting and cutting change nothing.
    void setLocked(bool locked);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString textBetween(int from, int to) const;
    void insertWithBreaks(QTextCursor &cursor, QStringView text);

    ScrollBars bars = ScrollBars::None;
};

} // namespace forms
