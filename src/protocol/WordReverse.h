#pragma once

#include <QString>

namespace tallimo {

// The score record's scramble: each ASCII letter and digit is replaced through a fixed
// substitution table (lower case to lower case, upper case to upper case, digit to digit);
// every other character passes through. The result has as many characters as the input.
// The collector undoes it with decodeWordReverse, so the table must never change.
QString mEncodeWordReverse(const QString& text);

// The inverse of mEncodeWordReverse.
QString decodeWordReverse(const QString& text);

} // namespace tallimo
