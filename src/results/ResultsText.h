#pragma once

#include <QDateTime>
#include <QString>

namespace tallimo {

// The line ending the program writes into multi-line texts on this platform.
QString platformLineEnding();

// "Skill Level …" line of a practice mode; empty for a mode outside 1..5.
QString modeLine(int mode);

// "You scored <score> correct out of <total> questions."
QString scoreLine(int score, int total);

// The results window's text: mode line, platform line ending, score line.
QString resultsText(int mode, int score, int total);

// Short time, one blank, short date, in the system's formats.
QString timeAndDateText(const QDateTime& when);

} // namespace tallimo
