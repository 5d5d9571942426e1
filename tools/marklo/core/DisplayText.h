#pragma once

#include <QString>

namespace tallimo::marklo {

// A text from the network made safe to show or write out: control characters become their
// visible symbols (U+2400...), and a text longer than maxLength is cut with an ellipsis.
QString visibleText(const QString& text, qsizetype maxLength = 200);

} // namespace tallimo::marklo
