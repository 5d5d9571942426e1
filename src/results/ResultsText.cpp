#include "results/ResultsText.h"

#include <QLocale>

namespace tallimo {

QString platformLineEnding()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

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

QString scoreLine(int score, int total)
{
    return QStringLiteral("You scored ") + QString::number(score) +
           QStringLiteral(" correct out of ") + QString::number(total) +
           QStringLiteral(" questions.");
}

QString resultsText(int mode, int score, int total)
{
    return modeLine(mode) + platformLineEnding() + scoreLine(score, total);
}

QString timeAndDateText(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.time(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.date(), QLocale::ShortFormat);
}

} // namespace tallimo
