// Code and Decode: substitution of the text through the alphabet pair.
#pragma once

#include "boxes.h"

#include <QString>
#include <QStringView>

#include <optional>

// The most UTF-16 units of text that Code and Decode take.
inline constexpr qsizetype max_text_length = 1000;
extern const QStringView text_too_long_message;

// The most UTF-16 units of result that Code and Decode make: a search alphabet that
// repeats a character can make the result far longer than the text, longer than the
// text area can show.
inline constexpr qsizetype max_result_length = 1000000;
extern const QStringView result_too_long_message;

// Lower-cases unit by unit (a surrogate pair as one character), so the length never changes.
QString lower_case(QStringView text);

// Every character of text found at positions j1 < j2 < ... of search brings output's
// characters at those positions; a character found nowhere passes through. search and
// output (the emit alphabet; `emit` itself is a Qt keyword) must have the same length.
// Pure: it reads no box and does not lower-case.
QString substitute(QStringView text, QStringView search, QStringView output);
// The same substitution, given up at the first unit past limit: no result then, and
// nothing longer than limit is ever built.
std::optional<QString> substitute_capped(QStringView text, QStringView search, QStringView output,
                                         qsizetype limit = max_result_length);

void encode_text(Boxes &boxes);
void decode_text(Boxes &boxes);
