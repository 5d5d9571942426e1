#include "protocol/ScoreRecord.h"

#include "protocol/ResultsLines.h"

#include <QStringList>
#include <optional>

namespace tallimo {

QString buildScoreRecord(const QString& name, const QString& resultsText,
                         const QString& timeAndDate)
{
    const QString separator = QStringLiteral(",");
    return (name.isEmpty() ? QStringLiteral("NoName") : name) + separator +
           QLatin1String(kScoreRecordProduct) + separator + resultsText + separator + timeAndDate;
}

namespace {

// Where the line break that ends the mode line starts, given the start of the score line.
std::optional<qsizetype> lineBreakBefore(const QString& record, qsizetype scoreStart)
{
    if (scoreStart < 1)
        return std::nullopt;
    if (record[scoreStart - 1] == QLatin1Char('\r'))
        return scoreStart - 1;
    if (record[scoreStart - 1] != QLatin1Char('\n'))
        return std::nullopt;
    if (scoreStart >= 2 && record[scoreStart - 2] == QLatin1Char('\r'))
        return scoreStart - 2;
    return scoreStart - 1;
}

std::optional<ScoreRecordFields> splitFromEnd(const QString& record)
{
    const QString start = scoreLineStart();
    const QString end = scoreLineEnd();
    const qsizetype scoreEndComma = record.lastIndexOf(end + QLatin1Char(','));
    if (scoreEndComma < 0)
        return std::nullopt;
    const qsizetype resultsEnd = scoreEndComma + end.size();
    const qsizetype scoreStart = record.lastIndexOf(start, scoreEndComma);
    const std::optional<qsizetype> lineBreak = lineBreakBefore(record, scoreStart);
    if (!lineBreak || *lineBreak < 1)
        return std::nullopt;
    const qsizetype modeComma = record.lastIndexOf(QLatin1Char(','), *lineBreak - 1);
    if (modeComma < 1)
        return std::nullopt;
    const qsizetype productComma = record.lastIndexOf(QLatin1Char(','), modeComma - 1);
    if (productComma < 0)
        return std::nullopt;
    ScoreRecordFields fields;
    fields.name = record.left(productComma);
    fields.product = record.mid(productComma + 1, modeComma - productComma - 1);
    fields.modeLine = record.mid(modeComma + 1, *lineBreak - modeComma - 1);
    fields.scoreLine = record.mid(scoreStart, resultsEnd - scoreStart);
    fields.timeAndDate = record.mid(resultsEnd + 1);
    return fields;
}

ScoreRecordFields splitAtFirstCommas(const QString& record)
{
    const QStringList parts = record.split(QLatin1Char(','));
    ScoreRecordFields fields;
    fields.name = parts.value(0);
    fields.product = parts.value(1);
    const QString results = parts.value(2);
    fields.timeAndDate = parts.mid(3).join(QLatin1Char(','));
    const qsizetype lf = results.indexOf(QLatin1Char('\n'));
    const qsizetype cr = results.indexOf(QLatin1Char('\r'));
    const qsizetype lineBreak = (cr >= 0 && (lf < 0 || cr < lf)) ? cr : lf;
    if (lineBreak < 0) {
        fields.modeLine = results;
        return fields;
    }
    fields.modeLine = results.left(lineBreak);
    const bool crlf = results.mid(lineBreak, 2) == QStringLiteral("\r\n");
    fields.scoreLine = results.mid(lineBreak + (crlf ? 2 : 1));
    return fields;
}

} // namespace

ScoreRecordFields splitScoreRecord(const QString& record)
{
    if (const std::optional<ScoreRecordFields> fields = splitFromEnd(record))
        return *fields;
    return splitAtFirstCommas(record);
}

} // namespace tallimo
