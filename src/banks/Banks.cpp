#include "banks/Banks.h"

#include "banks/PracticeModes.h"

#include <cstdlib>

namespace tallimo {

const Bank& bankFor(int mode)
{
    const PracticeModeInfo* info = findPracticeMode(mode);
    // No drill window exists without a chosen mode, so this is never reached in a working program.
    if (!info)
        std::abort();
    return info->bank();
}

std::string questionText(const Bank& bank, const ProblemRecord& problem)
{
    std::string text(problem.question);
    if (problem.hasSuffix)
        text += bank.suffix;
    return text;
}

} // namespace tallimo
