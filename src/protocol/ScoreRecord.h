#pragma once

#include <QString>

namespace tallimo {

// The product field of every score record.
inline constexpr char kScoreRecordProduct[] = "Vumo Tallimo 2.2";

// name,product,results,time and date: the name as typed ("NoName" when empty; a name of
// blanks is kept), "Vumo Tallimo 2.2", the results window's text and the time-and-date text.
// Nothing is escaped, and there is no comma or line ending at the end.
QString buildScoreRecord(const QString& name, const QString& resultsText,
                         const QString& timeAndDate);

struct ScoreRecordFields {
    QString name;
    QString product;
    QString modeLine;
    QString scoreLine;
    QString timeAndDate;
};

// Splits a score record into its fields. Nothing in the record is escaped, so a name may
// itself hold commas and line breaks: the record is read from its end, where the score line
// (" questions." followed by the comma before the time and date) and the line break before
// "You scored " are fixed. A text without that shape is split at its first three commas, the
// results at their first line break, so no text is lost.
ScoreRecordFields splitScoreRecord(const QString& record);

} // namespace tallimo
