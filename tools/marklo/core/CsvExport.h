#pragma once

#include "StoreNames.h"
#include "StoredResult.h"

#include <QIODevice>
#include <vector>

namespace tallimo::marklo {

// Writes the results as CSV (RFC 4180, CRLF line endings), UTF-8 with a byte-order mark, one
// header line and a line per result. Control characters are written as their visible symbols,
// and fields a spreadsheet would run as formulas are neutralised.
bool writeResultsCsv(QIODevice& device, const std::vector<StoredResult>& results);

} // namespace tallimo::marklo
