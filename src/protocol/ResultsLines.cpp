#include "protocol/ResultsLines.h"

#include <QRegularExpression>

namespace tallimo {

namespace {

const QString kScoreLinePattern = QStringLiteral("You scored %1 correct out of %2 questions.");

} // namespace

QString scoreLine(int score, int total)
{
    return kScoreLinePattern.arg(score).arg(total);
}

QString scoreLineStart()
{
    return kScoreLinePattern.left(kScoreLinePattern.indexOf(QLatin1String("%1")));
}

QString scoreLineEnd()
{
    return kScoreLinePattern.mid(kScoreLinePattern.indexOf(QLatin1String("%2")) + 2);
}

std::optional<ScoreLineValues> parseScoreLine(const QString& line)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kScoreLinePattern)
            .replace(QRegularExpression::escape(QStringLiteral("%1")), QStringLiteral("(-?[0-9]+)"))
            .replace(QRegularExpression::escape(QStringLiteral("%2")),
                     QStringLiteral("(-?[0-9]+)"))));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool scoreOk = false;
    bool totalOk = false;
    const ScoreLineValues values{match.captured(1).toInt(&scoreOk),
                                 match.captured(2).toInt(&totalOk)};
    // Only the text scoreLine writes: no leading zeros or signs, no numbers out of range.
    if (!scoreOk || !totalOk || scoreLine(values.score, values.total) != line)
        return std::nullopt;
    return values;
}

} // namespace tallimo
