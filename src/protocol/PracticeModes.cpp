#include "protocol/PracticeModes.h"

#include "protocol/ResultsLines.h"

#include <QCoreApplication>
#include <algorithm>

namespace tallimo {

static_assert(
    [] {
        auto shown = kPracticeModesAsShown;
        std::sort(shown.begin(), shown.end());
        return shown == kPracticeModes;
    }(),
    "the modes as shown are every mode once");

namespace {

struct ModeWords {
    int skillLevel;
    // Marked for translation in the context "PracticeMode"; the mode line keeps the source text.
    const char* name;
};

constexpr std::array<ModeWords, kPracticeModes.size()> kModeWords{{
    {1, QT_TRANSLATE_NOOP("PracticeMode", "Simple Recognition")},
    {4, QT_TRANSLATE_NOOP("PracticeMode", "Addition Practice")},
    {4, QT_TRANSLATE_NOOP("PracticeMode", "Subtraction Practice")},
    {3, QT_TRANSLATE_NOOP("PracticeMode", "Reduce Fractions")},
    {2, QT_TRANSLATE_NOOP("PracticeMode", "Estimate Fractional Values")},
}};

const ModeWords* wordsOf(int mode)
{
    return isPracticeMode(mode) ? &kModeWords[static_cast<std::size_t>(mode - 1)] : nullptr;
}

} // namespace

QString modeName(int mode)
{
    const ModeWords* words = wordsOf(mode);
    return words ? QCoreApplication::translate("PracticeMode", words->name)
                 : QCoreApplication::translate("PracticeMode", "Unknown mode");
}

int skillLevel(int mode)
{
    const ModeWords* words = wordsOf(mode);
    return words ? words->skillLevel : 0;
}

QString modeLine(int mode)
{
    const ModeWords* words = wordsOf(mode);
    if (!words)
        return QString();
    return QStringLiteral("Skill Level %1: %2")
        .arg(words->skillLevel)
        .arg(QLatin1String(words->name));
}

std::optional<int> practiceModeOfModeLine(const QString& line)
{
    for (PracticeMode mode : kPracticeModes) {
        if (line == modeLine(mode))
            return mode;
    }
    return std::nullopt;
}

} // namespace tallimo
