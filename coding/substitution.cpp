#include "substitution.h"

#include "alphabets.h"

#include <algorithm>
#include <limits>
#include <utility>

const QStringView text_too_long_message =
    u"The text is longer than 1000 characters: Code and Decode take at most 1000.";
const QStringView result_too_long_message =
    u"The result would be longer than 1000000 characters: Code and Decode make at most 1000000.";

QString lower_case(QStringView text)
{
    const qsizetype n = text.size();
    QString result(n, Qt::Uninitialized);
    const char16_t *in = text.utf16();
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = in[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(unit, in[i + 1]));
            // A pair may only become another pair, or the length would change.
            if (QChar::requiresSurrogates(lower)) {
                out[i] = QChar::highSurrogate(lower);
                out[i + 1] = QChar::lowSurrogate(lower);
            } else {
                out[i] = unit;
                out[i + 1] = in[i + 1];
            }
            ++i;
            continue;
        }
        // Qt declines the dotted capital I, whose full lower-case form is two units;
        // its simple form, i, keeps the length. Lone surrogates are left to themselves
        // by QChar::toLower, and a unit whose lower-case form would need two units
        // keeps its own.
        const char32_t lower = unit == u'\u0130' ? U'i' : QChar::toLower(char32_t(unit));
        out[i] = QChar::requiresSurrogates(lower) ? unit : char16_t(lower);
    }
    return result;
}

namespace {
// The scan compares every position of the search alphabet with every character of the
// text, a block at a time without a branch, so that the compiler can vectorise it; only a
// block that holds a match is walked again, to append its characters in position order.
constexpr qsizetype scan_block = 64;

bool block_holds(const char16_t *search, qsizetype count, char16_t c)
{
    unsigned found = 0;
    for (qsizetype j = 0; j < count; ++j)
        found |= unsigned(search[j] == c);
    return found != 0;
}

// The result grows past the text's length only where the search alphabet repeats a
// character, so it starts at that length. It never grows past the limit: the unit that
// would go beyond it is refused instead.
class ResultWriter
{
public:
    ResultWriter(qsizetype expected, qsizetype limit)
        : result(std::min(std::max<qsizetype>(expected, 16), limit), Qt::Uninitialized),
          limit(limit)
    {
        out = reinterpret_cast<char16_t *>(result.data());
    }

    // False, and nothing written, when the result already holds limit units.
    bool put(char16_t unit)
    {
        if (used == result.size() && !grow())
            return false;
        out[used++] = unit;
        return true;
    }
    QString take()
    {
        result.truncate(used);
        return std::move(result);
    }

private:
    bool grow()
    {
        if (result.size() >= limit)
            return false;
        result.resize(std::min(std::max<qsizetype>(2 * result.size(), 16), limit));
        out = reinterpret_cast<char16_t *>(result.data());
        return true;
    }

    QString result;
    qsizetype limit;
    char16_t *out = nullptr;
    qsizetype used = 0;
};
} // namespace

std::optional<QString> substitute_capped(QStringView text, QStringView search, QStringView output,
                                         qsizetype limit)
{
    Q_ASSERT_X(search.size() == output.size(), "substitute", "the alphabets differ in length");
    const qsizetype m = std::min(search.size(), output.size());
    const char16_t *s = search.utf16();
    const char16_t *e = output.utf16();

    ResultWriter writer(text.size(), std::max<qsizetype>(limit, 0));
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        bool matched = false;
        for (qsizetype start = 0; start < m; start += scan_block) {
            const qsizetype count = std::min(scan_block, m - start);
            if (!block_holds(s + start, count, c))
                continue;
            for (qsizetype j = start; j < start + count; ++j) {
                if (s[j] == c && !writer.put(e[j]))
                    return std::nullopt;
            }
            matched = true;
        }
        if (!matched && !writer.put(c))
            return std::nullopt;
    }
    return writer.take();
}

QString substitute(QStringView text, QStringView search, QStringView output)
{
    return *substitute_capped(text, search, output, std::numeric_limits<qsizetype>::max());
}

namespace {
void substitute_text(Boxes &boxes, Boxes::Box searchBox, Boxes::Box emitBox)
{
    if (!check_alphabet_lengths(boxes))
        return;
    // Measured before it is read, so that a text refused for its length is never
    // assembled; lower-casing keeps the length, so it is the text as the user typed it.
    if (boxes.length(Boxes::Text1) > max_text_length) {
        boxes.inform(text_too_long_message.toString());
        return;
    }
    const QString lowered = lower_case(boxes.text(Boxes::Text1));
    // Nothing changes the boxes during a run, so the alphabets can be read before the
    // first write, and the result made before it: a refused result leaves the text
    // exactly as the user typed it.
    const QString search = boxes.text(searchBox);
    const QString output = boxes.text(emitBox);
    const std::optional<QString> result = substitute_capped(lowered, search, output);
    if (!result) {
        boxes.inform(result_too_long_message.toString());
        return;
    }
    boxes.setText(Boxes::Text1, lowered);
    boxes.setText(Boxes::Text1, QString());
    boxes.setText(Boxes::Text1, *result);
}
} // namespace

void encode_text(Boxes &boxes)
{
    substitute_text(boxes, Boxes::alpha, Boxes::code);
}

void decode_text(Boxes &boxes)
{
    substitute_text(boxes, Boxes::code, Boxes::alpha);
}
