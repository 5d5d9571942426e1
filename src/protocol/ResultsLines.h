#pragma once

#include <QString>
#include <optional>

namespace tallimo {

// The two lines of the results text, which travel inside every score record.

// "Skill Level …" line of a practice mode; empty for a mode outside 1..5. It travels in every
// score record and the teacher's receivers read it, so it stays the same in every language.
QString modeLine(int mode);

// The practice mode (1..5) whose mode line this is; nothing for any other text.
std::optional<int> practiceModeOfModeLine(const QString& line);

// "You scored <score> correct out of <total> questions."
QString scoreLine(int score, int total);

// The fixed text before the score and after the total, by which a receiver finds the score line.
QString scoreLineStart(); // "You scored "
QString scoreLineEnd();   // " questions."

struct ScoreLineValues {
    int score = 0;
    int total = 0;
};

// The numbers of a score line exactly as scoreLine writes it; nothing for any other text.
std::optional<ScoreLineValues> parseScoreLine(const QString& line);

} // namespace tallimo
