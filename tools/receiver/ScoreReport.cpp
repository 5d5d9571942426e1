/*
 * Fills a ScoreReport by splitting the record and reading its mode and score lines; datagramDigest
 * is left for the caller to set.
 */
#include "receiver/ScoreReport.h"

namespace tallimo {

ScoreReport scoreReportOf(const QString& record, const QHostAddress& sender, quint16 senderPort,
                          const QDateTime& receivedAt)
{
    ScoreReport report;
    report.record = record;
    report.fields = splitScoreRecord(record);
    report.practiceMode = practiceModeOfModeLine(report.fields.modeLine);
    report.score = parseScoreLine(report.fields.scoreLine);
    report.sender = sender;
    report.senderPort = senderPort;
    // Whatever time zone the caller passes, the stored time is UTC.
    report.receivedAt = receivedAt.toUTC();
    return report;
}

} // namespace tallimo
