#pragma once

#include "StoredResult.h"

#include <QIODevice>
#include <vector>

namespace tallimo::marklo {

// A field that a spreadsheet would read as a formula (it begins with =, +, -, @, a tab or a
// carriage return) gets a leading apostrophe, so it is shown as the text it is.
QString neutralisedCsvField(const QString& field);

// Writes the results as CSV (RFC 4180, CRLF line endings), UTF-8 with a byte-order mark, one
// header line and a line per result. Control characters are written as their visible symbols.
bool writeResultsCsv(QIODevice& device, const std::vector<StoredResult>& results);

} // namespace tallimo::marklo
