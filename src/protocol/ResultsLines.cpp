#include "protocol/ResultsLines.h"

#include <QRegularExpression>

namespace tallimo {

namespace {

const QString kScoreLinePattern = QStringLiteral("You scored %1 correct out of %2 questions.");

} // namespace

QString modeLine(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("Skill Level 1: Simple Recognition");
    case 2:
        return QStringLiteral("Skill Level 4: Addition Practice");
    case 3:
        return QStringLiteral("Skill Level 4: Subtraction Practice");
    case 4:
        return QStringLiteral("Skill Level 3: Reduce Fractions");
    case 5:
        return QStringLiteral("Skill Level 2: Estimate Fractional Values");
    default:
        return {};
    }
}

std::optional<int> practiceModeOfModeLine(const QString& line)
{
    for (int mode = 1; mode <= 5; ++mode) {
        if (line == modeLine(mode))
            return mode;
    }
    return std::nullopt;
}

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
