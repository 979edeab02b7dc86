/*
 * Writes the built-in alphabets into the alpha and code boxes, and compares the lengths of
 * whatever those boxes hold, a check that Code and Decode make before they read the text.
 */
#include "alphabets.h"

// Positions pair the two defaults so that Code moves every letter and every digit.
const QStringView default_character_alphabet = u"fqoaxykhigwjtnspedbvuczmrl2691340587";
const QStringView default_code_alphabet = u"inlbectormxhysdwvkqgjufapz1968435270";

const QStringView alphabet_length_message =
    u" Characters in Alphabetic Characters are not Equal to that in Vexlo";

void set_default_alphabets(Boxes &boxes)
{
    boxes.setText(Boxes::alpha, default_character_alphabet.toString());
    boxes.setText(Boxes::code, default_code_alphabet.toString());
}

void reset_code_alphabet(Boxes &boxes)
{
    boxes.setText(Boxes::code, default_code_alphabet.toString());
}

bool check_alphabet_lengths(Boxes &boxes)
{
    // Only sizes count: two empty boxes pass, and so does a repeated character.
    const qsizetype codeLength = boxes.text(Boxes::code).size();
    const qsizetype alphaLength = boxes.text(Boxes::alpha).size();
    if (codeLength == alphaLength)
        return true;
    boxes.inform(alphabet_length_message.toString());
    return false;
}
