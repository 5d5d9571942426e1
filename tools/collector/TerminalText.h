#pragma once

#include <QString>
#include <cstdio>

namespace tallimo::collector {

// The text with every control character made visible, so that nothing a sender put into a
// report can move the cursor, change colours or retitle the teacher's terminal: C0 (U+0000 to
// U+001F), DEL (U+007F) and C1 (U+0080 to U+009F) become "\n", "\r", "\t", "\x1b", "\u009b" and
// the like. Everything else is kept.
QString escapeControlCharacters(const QString& text);

// Writes the message and a line feed to the stream in UTF-8 and flushes it. The message's own
// line feeds break lines; every other control character is escaped.
void printLines(std::FILE* stream, const QString& message);

} // namespace tallimo::collector
