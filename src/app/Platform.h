#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tallimo {

// The few things the program asks of the operating system directly.

// The system version in hexadecimal digits (0x1070 is 10.7.0), where the system can tell.
std::optional<std::int32_t> systemVersion();

// The font family every window's text uses.
QString platformFontFamily();

} // namespace tallimo
