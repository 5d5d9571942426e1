#pragma once

#include "protocol/ResultsLines.h"

#include <QDateTime>
#include <QString>

namespace tallimo {

// The line ending the program writes into multi-line texts on this platform.
QString platformLineEnding();

// The results text of the score record: mode line, platform line ending, score line, in English
// in every language.
QString resultsText(int mode, int score, int total);

// The same lines as the results window shows them, in the program's language.
QString shownResultsText(int mode, int score, int total);

// Short time, one blank, short date, in the system's formats.
QString timeAndDateText(const QDateTime& when);

} // namespace tallimo
