/*
 * Builds a StoredResult from a received ScoreReport field by field, adding the classroom given and
 * the datagram digest as hex.
 */
#include "ResultFromRecord.h"

namespace tallimo::store {

StoredResult resultFromReport(const ScoreReport& report, const QString& classroom)
{
    StoredResult result;
    result.pupilName = report.fields.name;
    result.product = report.fields.product;
    result.modeLine = report.fields.modeLine;
    result.scoreLine = report.fields.scoreLine;
    result.timeText = report.fields.timeAndDate;
    result.mode = report.practiceMode.value_or(0);
    // Score and total are taken only with a positive total; otherwise they keep StoredResult's
    // defaults.
    if (report.score && report.score->total > 0) {
        result.score = report.score->score;
        result.total = report.score->total;
    }
    result.receivedUtc = report.receivedAt.toUTC();
    // A sender given as an IPv4-mapped IPv6 address is stored in plain dotted IPv4 form.
    bool mapped = false;
    const quint32 ipv4 = report.sender.toIPv4Address(&mapped);
    result.sender = mapped ? QHostAddress(ipv4).toString() : report.sender.toString();
    result.classroom = classroom;
    result.reportDigest = QString::fromLatin1(report.datagramDigest.toHex());
    return result;
}

} // namespace tallimo::store
