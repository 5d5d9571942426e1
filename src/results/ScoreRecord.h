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

} // namespace tallimo
