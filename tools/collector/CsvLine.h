#pragma once

#include <QString>
#include <QStringList>

namespace tallimo::collector {

// One CSV record (RFC 4180), without its line ending: a field holding a comma, a double
// quote, CR or LF is enclosed in double quotes, with its double quotes doubled.
QString csvLine(const QStringList& fields);

// The line ending between CSV records (RFC 4180).
inline constexpr char kCsvLineEnding[] = "\r\n";

} // namespace tallimo::collector
