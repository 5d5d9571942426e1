#include "report/ResultsText.h"

#include "protocol/PracticeModes.h"

#include <QCoreApplication>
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

QString resultsText(int mode, int score, int total)
{
    return modeLine(mode) + platformLineEnding() + scoreLine(score, total);
}

QString shownResultsText(int mode, int score, int total)
{
    const QString modeText = isPracticeMode(mode)
                                 ? QCoreApplication::translate("ResultsText", "Skill Level %1: %2")
                                       .arg(skillLevel(mode))
                                       .arg(modeName(mode))
                                 : QString();
    return modeText + platformLineEnding() +
           QCoreApplication::translate("ResultsText", "You scored %1 correct out of %2 questions.")
               .arg(score)
               .arg(total);
}

QString timeAndDateText(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.time(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.date(), QLocale::ShortFormat);
}

} // namespace tallimo
