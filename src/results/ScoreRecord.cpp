#include "results/ScoreRecord.h"

namespace tallimo {

QString buildScoreRecord(const QString& name, const QString& resultsText,
                         const QString& timeAndDate)
{
    const QString separator = QStringLiteral(",");
    return (name.isEmpty() ? QStringLiteral("NoName") : name) + separator +
           QLatin1String(kScoreRecordProduct) + separator + resultsText + separator + timeAndDate;
}

} // namespace tallimo
