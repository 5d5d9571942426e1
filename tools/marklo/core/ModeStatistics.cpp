/*
 * Turns scored results into percentages and gathers them per mode in one pass; results without a
 * score are skipped.
 */
#include "ModeStatistics.h"

#include <algorithm>
#include <cmath>

namespace tallimo::marklo {

double percentOf(const StoredResult& result)
{
    if (!result.hasScore())
        return 0;
    // Clamped so a score above its total counts as 100 and a negative score as 0. For example, 7
    // of 8 gives 87.5.
    return std::clamp(100.0 * result.score / result.total, 0.0, 100.0);
}

std::map<int, ModeFigures> figuresPerMode(const std::vector<StoredResult>& results)
{
    std::map<int, ModeFigures> figures;
    std::map<int, double> sums;
    for (const StoredResult& result : results) {
        if (!result.hasScore())
            continue;
        const double percent = percentOf(result);
        ModeFigures& mode = figures[result.mode];
        // A mode's first round sets its best outright.
        mode.bestPercent = mode.rounds == 0 ? percent : std::max(mode.bestPercent, percent);
        mode.lastPercent = percent;
        ++mode.rounds;
        sums[result.mode] += percent;
        mode.trend.push_back(percent);
        // Buckets by tenths, with 100 alone in bucket 10. The 1e-9 moves a value that division
        // leaves a hair under a boundary into the higher bucket, and min keeps everything at most
        // 10.
        ++mode.distribution[std::min(10, static_cast<int>(std::floor(percent / 10.0 + 1e-9)))];
    }
    for (auto& [mode, modeFigures] : figures)
        modeFigures.averagePercent = sums[mode] / modeFigures.rounds;
    return figures;
}

} // namespace tallimo::marklo
