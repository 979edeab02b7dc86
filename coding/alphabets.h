// The alphabet pair: the built-in alphabets and the equal-length rule.
#pragma once

#include "boxes.h"

#include <QStringView>

// Each holds the 26 lower-case letters and the ten digits once, in orders of their own.
extern const QStringView default_character_alphabet;
extern const QStringView default_code_alphabet;

// The message of the equal-length rule: the leading blank and the missing full stop are the
// text's own.
extern const QStringView alphabet_length_message;

void set_default_alphabets(Boxes &boxes);
void reset_code_alphabet(Boxes &boxes);
// True when alpha and code have the same length in UTF-16 units; otherwise shows
// alphabet_length_message and gives false once the message box has been closed.
bool check_alphabet_lengths(Boxes &boxes);
