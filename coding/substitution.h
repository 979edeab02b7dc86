// Code and Decode: substitution of the text through the alphabet pair.
#pragma once

#include "boxes.h"

#include <QString>
#include <QStringView>

// The most UTF-16 units of text that Code and Decode take.
inline constexpr qsizetype max_text_length = 1000;
extern const QStringView text_too_long_message;

// Lower-cases unit by unit (a surrogate pair as one character), so the length never changes.
QString lower_case(QStringView text);

// Every character of text found at positions j1 < j2 < ... of search brings output's
// characters at those positions; a character found nowhere passes through. search and
// output (the emit alphabet; `emit` itself is a Qt keyword) must have the same length.
// Pure: it reads no box and does not lower-case.
QString substitute(QStringView text, QStringView search, QStringView output);

void encode_text(Boxes &boxes);
void decode_text(Boxes &boxes);
