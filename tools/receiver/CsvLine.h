#pragma once

#include <QString>
#include <QStringList>

namespace tallimo {

// A field that a spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a tab
// or a carriage return) gets a leading apostrophe, so the spreadsheet shows it as text; any
// other field is returned unchanged. The text stays readable: "'=1+1".
QString neutraliseFormula(const QString& field);

// One CSV record (RFC 4180), without its line ending. Every field is first neutralised against
// formulas (the fields come from the network); then a field holding a comma, a double quote,
// CR or LF is enclosed in double quotes, with its double quotes doubled.
QString csvLine(const QStringList& fields);

// The line ending between CSV records (RFC 4180).
inline constexpr char kCsvLineEnding[] = "\r\n";

} // namespace tallimo
