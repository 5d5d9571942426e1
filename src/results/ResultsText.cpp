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
