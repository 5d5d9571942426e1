#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tallimo::marklo {

// The locale Marklo's dates are shown in: the teacher's own when it is of the language Marklo
// speaks, else that language's (LANGUAGE=fr with LANG=C.UTF-8 still gives French dates).
QLocale teachersLocale();

// Dates and times as the teacher reads them. In English as Marklo has always written them
// (2026-12-14 09:05), which reads the same in every English-speaking school; in another language
// in its locale's short form (14.12.26 09:05).
QString shownDateTime(const QDateTime& local, bool withSeconds = false);
QString shownDate(QDate date);
// The format of a date field (QDateEdit::setDisplayFormat).
QString dateFieldFormat();

} // namespace tallimo::marklo
