#pragma once

#include <QString>

namespace tallimo {

// Whether the scrambled record fits in one group message (see kMaxGroupMessageSize).
bool scoreReportFits(const QString& scrambledRecord);

// Sends the scrambled score record to the collector of the program id: one datagram, command
// 510, to the program id's group on port 5563, through a socket that lives only for this call.
// The datagram has been handed to the network when this returns. Nothing waits for an answer.
// Returns false, having sent nothing, when the record does not fit in one datagram or the
// port cannot be bound or the group cannot be joined.
bool sendScoreReport(const QString& programId, const QString& scrambledRecord);

} // namespace tallimo
