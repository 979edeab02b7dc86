// The characters of a text in order of their code units, so that two texts compare as
// the same set of characters whatever order each holds them in.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

inline QString sorted(QStringView text)
{
    QString copy = text.toString();
    std::sort(copy.begin(), copy.end());
    return copy;
}
