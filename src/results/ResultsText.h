#pragma once

#include "protocol/ResultsLines.h"

#include <QDateTime>
#include <QString>

namespace tallimo {

// The line ending the program writes into multi-line texts on this platform.
QString platformLineEnding();

// The results window's text: mode line, platform line ending, score line.
QString resultsText(int mode, int score, int total);

// Short time, one blank, short date, in the system's formats.
QString timeAndDateText(const QDateTime& when);

} // namespace tallimo
