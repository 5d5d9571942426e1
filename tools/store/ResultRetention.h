#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tallimo::store {

class ResultStore;

// The oldest a result may be when results are kept for `months` months: the same day and time
// that many months before now (the last day of a shorter month). Invalid for 0 months: keep all.
QDateTime retentionCutoff(const QDateTime& nowUtc, int months);

// Removes every result and removed result received before the cutoff, in one transaction. How
// many rows went, or nothing with *error; then nothing is removed.
std::optional<qint64> removeResultsReceivedBefore(ResultStore& store, const QDateTime& cutoffUtc,
                                                  QString* error);

} // namespace tallimo::store
