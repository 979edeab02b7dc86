#include "text_area.h"

#include "forms.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <vector>

namespace forms {

namespace {

// A block's format records the break in front of it. QTextDocument keeps a block's
// format with the text that starts the block: splitting a block leaves the first half
// its format and gives the new block the one inserted, and joining two blocks keeps the
// first one's, so a break deleted takes its record with it, undo and redo included.
constexpr int breakProperty = QTextFormat::UserProperty + 1;

// Every character sequence that QTextCursor::insertText turns into a block boundary;
// the longest first, so that "\r\n" is one break and not two.
constexpr std::array<QStringView, 6> breaks = {
    u"\r\n", u"\r", u"\n", u"\u2029", u"\ufdd0", u"\ufdd1",
};
constexpr int typedBreak = 2; // "\n"

QTextBlockFormat blockAfter(int breakKind)
{
    QTextBlockFormat format;
    format.setProperty(breakProperty, breakKind);
    return format;
}

QStringView breakBefore(const QTextBlock &block)
{
    const QVariant kind = block.blockFormat().property(breakProperty);
    const int index = kind.isValid() ? kind.toInt() : typedBreak;
    return index >= 0 && index < int(breaks.size()) ? breaks[index] : breaks[typedBreak];
}

// The break at text[at], as an index into breaks, or -1.
int breakAt(QStringView text, qsizetype at)
{
    for (int kind = 0; kind < int(breaks.size()); ++kind) {
        if (text.sliced(at).startsWith(breaks[kind]))
            return kind;
    }
    return -1;
}

} // namespace

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves the focus on instead of typing a tab.
    setTabChangesFocus(true);
    setScrollBars(ScrollBars::None);
}

QString TextArea::text() const
{
    return textBetween(0, document()->characterCount() - 1);
}

qsizetype TextArea::textLength() const
{
    // The document counts every break as one character and ends with one more
    // separator; only a recorded "\r\n" is longer in the text. Blocks share a handful
    // of formats, so the break of each format is looked up once.
    const QTextDocument *doc = document();
    qsizetype length = doc->characterCount() - 1;
    std::vector<qint8> extraOfFormat;
    for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next()) {
        const int format = block.blockFormatIndex();
        if (format < 0) {
            length += breakBefore(block).size() - 1;
            continue;
        }
        const auto index = std::size_t(format);
        if (index >= extraOfFormat.size())
            extraOfFormat.resize(index + 1, -1);
        if (extraOfFormat[index] < 0)
            extraOfFormat[index] = qint8(breakBefore(block).size() - 1);
        length += extraOfFormat[index];
    }
    return length;
}

// The text between two cursor positions, each break as the block records it: a cursor
// counts every break as one position, whatever its length in the text.
QString TextArea::textBetween(int from, int to) const
{
    QString result;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from)
            result += breakBefore(block);
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        result += QStringView(block.text()).sliced(start, end - start);
    }
    return result;
}

// Copying, cutting and dragging take the selection as the box holds it, line breaks and
// no-break spaces included, where Qt would give "\n" for every break and a blank for a
// no-break space.
QMimeData *TextArea::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void TextArea::setText(const QString &text)
{
    QTextDocument *doc = document();
    const bool undoable = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    insertWithBreaks(cursor, text);
    doc->setUndoRedoEnabled(undoable);
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

void TextArea::insertWithBreaks(QTextCursor &cursor, QStringView text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int kind = breakAt(text, at);
        if (kind < 0) {
            ++at;
            continue;
        }
        cursor.insertText(text.sliced(start, at - start).toString());
        cursor.insertBlock(blockAfter(kind));
        at += breaks[kind].size();
        start = at;
    }
    cursor.insertText(text.sliced(start).toString());
    cursor.endEditBlock();
}

void TextArea::setScrollBars(ScrollBars bars)
{
    this->bars = bars;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    setLineWrapMode(horizontal ? NoWrap : WidgetWidth);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (isAccessKey(event)) {
        event->ignore();
        return;
    }
    // Qt would copy the current block's format into the new block, and Shift+Enter
    // would put U+2028 into the text; here both keys start a new line.
    const bool newLine = event->matches(QKeySequence::InsertParagraphSeparator)
                         || event->matches(QKeySequence::InsertLineSeparator);
    if (newLine && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(blockAfter(typedBreak));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    insertWithBreaks(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace forms
