#pragma once

#include <QString>

namespace tallimo::collector {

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

} // namespace tallimo::collector
