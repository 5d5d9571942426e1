#pragma once

#include <QString>

namespace tallimo::marklo {

// A text from the network made safe to show or write out: control characters are written out
// as "\n", "\x1b", "\u009b" and the like (which every font draws, unlike the U+2400 control
// pictures), and a text longer than maxLength characters is cut with an ellipsis. An escape is
// never cut in half.
QString visibleText(const QString& text, qsizetype maxLength = 200);

} // namespace tallimo::marklo
