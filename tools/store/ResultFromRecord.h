#pragma once

#include "StoredResult.h"
#include "protocol/PracticeModes.h"
#include "receiver/ScoreReport.h"

namespace tallimo::store {

// A received report as Marklo stores it: the record's fields as sent, the practice mode and score
// read from them (0 and -1 when unreadable), the receive time and the sender.
StoredResult resultFromReport(const ScoreReport& report, const QString& classroom);

} // namespace tallimo::store
