// Random: a rotation of rotation_source, never the unrotated one, as the code alphabet.
#pragma once

#include "boxes.h"

#include <QStringView>
#include <functional>

// The 36 characters of the default alphabets in an order of its own; no rotation of it
// equals either default.
extern const QStringView rotation_source;

// One draw v with 0 <= v < 1, from a generator freshly seeded from the system clock.
float draw_from_clock();

// rotation_source rotated left by the number of places that the draw v selects, 1 to 35;
// v must lie in [0, 1), since a draw of 1 would give rotation_source back unrotated.
QString rotated_code(float v);

void set_random_code(Boxes &boxes);
void set_random_code(Boxes &boxes, const std::function<float()> &draw);
