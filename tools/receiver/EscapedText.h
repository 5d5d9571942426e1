#pragma once

#include <QString>

namespace tallimo {

// The text with every control character written out, so that nothing a sender put into a report
// can move a terminal's cursor, change its colours or retitle its window, and so that every
// font draws it: C0 (U+0000 to U+001F), DEL (U+007F) and C1 (U+0080 to U+009F) become "\n",
// "\r", "\t", "\x1b", "\u009b" and the like. Everything else is kept.
QString escapeControlCharacters(const QString& text);

// Whether escapeControlCharacters() writes this character out.
bool isControlCharacter(char16_t c);

} // namespace tallimo
