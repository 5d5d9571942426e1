#include "ResultFromRecord.h"

#include "ScoreRecordFields.h"
#include "results/ResultsText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tallimo::marklo {

int modeOfLine(const QString& line)
{
    for (int mode = 1; mode <= 5; ++mode) {
        if (line == modeLine(mode))
            return mode;
    }
    return 0;
}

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

StoredResult resultFromRecord(const QString& record, const QHostAddress& sender,
                              const QDateTime& receivedUtc, const QString& classroom)
{
    const collector::ScoreRecordFields fields = collector::splitScoreRecord(record);
    StoredResult result;
    result.pupilName = fields.name;
    result.product = fields.product;
    result.modeLine = fields.modeLine;
    result.scoreLine = fields.scoreLine;
    result.timeText = fields.timeAndDate;
    result.mode = modeOfLine(fields.modeLine);
    static const QRegularExpression score(
        QStringLiteral("^You scored (\\d{1,9}) correct out of (\\d{1,9}) questions\\.$"));
    const QRegularExpressionMatch match = score.match(fields.scoreLine);
    if (match.hasMatch()) {
        result.score = match.captured(1).toInt();
        result.total = match.captured(2).toInt();
    }
    result.receivedUtc = receivedUtc.toUTC();
    QHostAddress plain(sender);
    bool mapped = false;
    const quint32 ipv4 = plain.toIPv4Address(&mapped);
    result.sender = mapped ? QHostAddress(ipv4).toString() : plain.toString();
    result.classroom = classroom;
    return result;
}

} // namespace tallimo::marklo
