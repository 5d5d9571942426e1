#pragma once

#include "receiver/EscapedText.h"

#include <QString>
#include <cstdio>

namespace tallimo::collector {

using tallimo::escapeControlCharacters;

// Writes the message and a line feed to the stream in UTF-8 and flushes it. The message's own
// line feeds break lines; every other control character is escaped (escapeControlCharacters),
// so that nothing a sender put into a report can move the cursor, change colours or retitle the
// teacher's terminal.
void printLines(std::FILE* stream, const QString& message);

} // namespace tallimo::collector
