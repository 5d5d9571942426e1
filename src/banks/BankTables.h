#pragma once

// Used by the bank tables to mark whether the bank's suffix follows a problem's question.

namespace tallimo {

inline constexpr bool kSuffixed = true;
inline constexpr bool kPlain = false;

} // namespace tallimo
