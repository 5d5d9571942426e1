#include "ResultFromRecord.h"

#include <QCoreApplication>

namespace tallimo::marklo {

QString modeName(int mode)
{
    switch (mode) {
    case 1:
        return QCoreApplication::translate("marklo", "Simple Recognition");
    case 2:
        return QCoreApplication::translate("marklo", "Addition");
    case 3:
        return QCoreApplication::translate("marklo", "Subtraction");
    case 4:
        return QCoreApplication::translate("marklo", "Reduce Fractions");
    case 5:
        return QCoreApplication::translate("marklo", "Estimate Values");
    default:
        return QCoreApplication::translate("marklo", "Unknown mode");
    }
}

StoredResult resultFromReport(const ScoreReport& report, const QString& classroom)
{
    StoredResult result;
    result.pupilName = report.fields.name;
    result.product = report.fields.product;
    result.modeLine = report.fields.modeLine;
    result.scoreLine = report.fields.scoreLine;
    result.timeText = report.fields.timeAndDate;
    result.mode = report.practiceMode.value_or(0);
    if (report.score && report.score->total > 0) {
        result.score = report.score->score;
        result.total = report.score->total;
    }
    result.receivedUtc = report.receivedAt.toUTC();
    bool mapped = false;
    const quint32 ipv4 = report.sender.toIPv4Address(&mapped);
    result.sender = mapped ? QHostAddress(ipv4).toString() : report.sender.toString();
    result.classroom = classroom;
    result.reportDigest = QString::fromLatin1(report.datagramDigest.toHex());
    return result;
}

} // namespace tallimo::marklo
