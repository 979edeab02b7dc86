#include "random_code.h"

#include "alphabets.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

// Letters and digits mixed, so that no rotation of it can equal an alphabet whose
// letters fill positions 1 to 26.
const QStringView rotation_source = u"fkx6zrbv7owdy8p2temun0c5i9aj3g14lsqh";

namespace {
// Both fixed by the rotation's form: the count of characters written and the wrap point.
constexpr int rotation_length = 36;
} // namespace

float draw_from_clock()
{
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    std::mt19937 generator(seed);
    // 24 bits fill a float's significand exactly, so the largest draw is 1 - 2^-24 and
    // never 1, which would give back rotation_source unrotated.
    return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

QString rotated_code(float v)
{
    Q_ASSERT_X(v >= 0.0f && v < 1.0f, "rotated_code", "the draw must lie in [0, 1)");
    const auto n = static_cast<double>(rotation_source.size());
    int p = static_cast<int>(std::floor(n * static_cast<double>(v)));
    // The unrotated source would map every character of the default pair to itself.
    if (p == 0)
        p = 1;

    QString result;
    result.reserve(rotation_length);
    for (int count = 0; count < rotation_length; ++count) {
        if (p < rotation_length)
            ++p;
        else
            p = 1;
        result.append(rotation_source[p - 1]);
    }
    return result;
}

void set_random_code(Boxes &boxes)
{
    set_random_code(boxes, draw_from_clock);
}

void set_random_code(Boxes &boxes, const std::function<float()> &draw)
{
    boxes.setText(Boxes::code, rotated_code(draw()));
    boxes.setText(Boxes::alpha, default_character_alphabet.toString());
}
