#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <optional>

namespace tallimo::mGlobals {

// Program-wide state through which the windows talk to each other. Everything starts at its
// zero value when the program loads; nothing resets it as a group.
inline std::int32_t iPracticeMode = 0; // 1..5 once chosen, never reset afterwards
inline std::int32_t iTotalQuestions = 0;
inline std::int32_t iScore = 0;
inline std::int32_t iQuestionsRemaining = 0;
inline std::optional<QPixmap> pillustration; // the current problem's illustration, or none
inline QString sIllustrationDescription;     // pillustration in words, for screen readers
inline QString sTheFont;                     // the platform font family
inline std::int32_t iTheFontSize = 0;        // the base text size, in layout pixels
inline bool bMarkloActive = false;           // score collection is on for this run
inline QString sMarkloProgID;                // the collector's program id, from its key file

// Loads illustration `id` from the bundle's picture store into pillustration, and its description
// into sIllustrationDescription. On failure it hands the numbered message to the services'
// fatal-error handler, which shows it and quits the program, and returns false so the caller
// stops at once.
bool mSetPicture(std::int32_t id);

// Scrambles a score record before it is sent.
QString mEncodeWordReverse(const QString& text);

} // namespace tallimo::mGlobals
