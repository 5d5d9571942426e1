#pragma once

#include "StoredResult.h"

#include <QHostAddress>

namespace tallimo::marklo {

// Reads an unscrambled score record into a result: its fields as sent, the practice mode named
// by its mode line and the score and total of its score line.
StoredResult resultFromRecord(const QString& record, const QHostAddress& sender,
                              const QDateTime& receivedUtc, const QString& classroom);

// The practice mode (1..5) whose mode line this is; 0 for any other text.
int modeOfLine(const QString& modeLine);

// A short name for a practice mode, for tables and charts.
QString modeName(int mode);

} // namespace tallimo::marklo
