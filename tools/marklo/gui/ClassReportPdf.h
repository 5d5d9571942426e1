#pragma once

#include "StoredResult.h"

#include <QString>
#include <vector>

namespace tallimo::marklo {

// A printable class report: a title, a chart of the score distribution for each practice mode
// played, then the table of results, on as many A4 pages as it takes.
bool writeClassReportPdf(const QString& path, const QString& title,
                         const std::vector<StoredResult>& results, QString* error);

} // namespace tallimo::marklo
