/*
 * Decides how dates are shown from the language Marklo runs in. English gets ISO dates; any other
 * language gets the short format of teachersLocale, which keeps the system locale only when its
 * language matches.
 */
#include "LocalDates.h"

#include "platform/Languages.h"

namespace tallimo::marklo {
namespace {
bool speaksEnglish()
{
    return Languages::current() == QLatin1String("en");
}
} // namespace

QLocale teachersLocale()
{
    const QLocale own = QLocale::system();
    const QLocale spoken(Languages::current());
    // Only the languages are compared, so a system locale of de_AT with German spoken keeps its
    // Austrian conventions.
    return own.language() == spoken.language() ? own : spoken;
}

QString shownDateTime(const QDateTime& local, bool withSeconds)
{
    const QString time =
        local.time().toString(withSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    return shownDate(local.date()) + QLatin1Char(' ') + time;
}

QString shownDate(QDate date)
{
    return speaksEnglish() ? date.toString(Qt::ISODate)
                           : teachersLocale().toString(date, QLocale::ShortFormat);
}

QString dateFieldFormat()
{
    return speaksEnglish() ? QStringLiteral("yyyy-MM-dd")
                           : teachersLocale().dateFormat(QLocale::ShortFormat);
}

} // namespace tallimo::marklo
