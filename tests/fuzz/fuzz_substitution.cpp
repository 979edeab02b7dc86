// Feeds any UTF-16 text and any alphabets, lone surrogates and NULs included, to the
// pure rules, and checks what must hold for every input:
// - lower_case keeps the length and is settled after one pass;
// - substitute gives what a plain per-unit reference gives, hence the length of the
//   text whenever no search character repeats;
// - substitute_capped gives that same result when it is no longer than the limit and
//   refuses exactly when it is longer, at the result's own length, one unit short of it,
//   a limit taken from the input and the limit of Code and Decode;
// - Decode after Code gives the lower-cased text back for a bijective pair of
//   alphabets that lower-casing leaves as they are.
#include "substitution.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {
void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

QString reference(QStringView text, QStringView search, QStringView output)
{
    QString result;
    for (const QChar c : text) {
        bool matched = false;
        for (qsizetype j = 0; j < search.size(); ++j) {
            if (search[j] == c) {
                result.append(output[j]);
                matched = true;
            }
        }
        if (!matched)
            result.append(c);
    }
    return result;
}

bool repeatsAUnit(QStringView alphabet)
{
    QSet<char16_t> seen;
    for (const QChar c : alphabet) {
        if (seen.contains(c.unicode()))
            return true;
        seen.insert(c.unicode());
    }
    return false;
}

// Distinct units that lower-casing leaves alone; surrogates are left out, since a unit
// emitted next to another could pair with it and be lowered as part of a new character.
QString settledAlphabet(QStringView units)
{
    QString alphabet;
    QSet<char16_t> seen;
    for (const QChar c : units) {
        const char16_t u = c.unicode();
        if (c.isSurrogate() || seen.contains(u)
            || lower_case(QStringView(&u, 1)) != QStringView(&u, 1))
            continue;
        seen.insert(u);
        alphabet.append(c);
    }
    return alphabet;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The first byte splits the input: that many units (at most) form the alphabets,
    // the rest is the text.
    const std::size_t split = data[0];
    const std::size_t unitCount = (size - 1) / 2;
    QList<char16_t> units(static_cast<qsizetype>(unitCount));
    std::memcpy(units.data(), data + 1, unitCount * 2);
    const QStringView all(units.constData(), units.size());

    const qsizetype alphabetUnits = std::min<qsizetype>(qsizetype(split), all.size());
    const qsizetype half = alphabetUnits / 2;
    const QStringView search = all.first(half);
    const QStringView output = all.sliced(half, half);
    const QStringView text = all.sliced(alphabetUnits);

    const QString lowered = lower_case(text);
    check(lowered.size() == text.size(), "lower_case keeps the length");
    check(lower_case(lowered) == lowered, "lower_case is settled after one pass");

    const QString substituted = substitute(text, search, output);
    check(substituted == reference(text, search, output), "substitute matches the reference");
    if (!repeatsAUnit(search))
        check(substituted.size() == text.size(), "no repeat in search keeps the length");

    const qsizetype inputLimit = qsizetype(data[size - 1]) * text.size() / 64;
    for (const qsizetype limit :
         {substituted.size(), substituted.size() - 1, inputLimit, max_result_length}) {
        if (limit < 0)
            continue;
        const std::optional<QString> capped = substitute_capped(text, search, output, limit);
        check(capped.has_value() == (substituted.size() <= limit),
              "substitute_capped refuses exactly when the result is longer than the limit");
        if (capped)
            check(*capped == substituted,
                  "substitute_capped within the limit gives the whole result");
    }

    // A bijective pair: a settled alphabet and a rotation of it by an amount from the input.
    const QString character = settledAlphabet(all.first(alphabetUnits));
    if (!character.isEmpty()) {
        const qsizetype places = qsizetype(split) % character.size();
        const QString code = character.sliced(places) + character.first(places);
        const QString coded = substitute(lowered, character, code);
        const QString decoded = substitute(lower_case(coded), code, character);
        check(decoded == lowered, "Decode after Code gives the lower-cased text");
    }
    return 0;
}
