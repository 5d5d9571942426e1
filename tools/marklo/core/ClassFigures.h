#pragma once

#include "ClassList.h"
#include "StoreNames.h"
#include "StoredResult.h"

#include <QString>
#include <vector>

namespace tallimo::marklo {

// When a pupil counts as struggling in a practice mode: the average of the last few rounds of
// that mode (fewer when fewer were played) is below a percentage.
struct StrugglingRule {
    double belowPercent = 50;
    int lastRounds = 3;

    // percents: the mode's rounds, oldest first.
    bool isStruggling(const std::vector<double>& percents) const;
    // "an average below 50 % over the last 3 rounds of a mode"
    QString describe() const;
    bool operator==(const StrugglingRule&) const = default;
};

// Which way the last five rounds go: the change along a straight line fitted through them,
// Flat within ten points. None below two rounds.
enum class Trend { None, Up, Flat, Down };
constexpr int kTrendRounds = 5;
Trend trendOf(const std::vector<double>& percents);
QString trendArrow(Trend trend);

// The pupil a result belongs to on this class list: 0 for a result of another classroom or a
// name on nobody's list.
qint64 pupilOf(const StoredResult& result, const ClassList& list);

// The rounds of one pupil of the class list, or of one name that is on nobody's list.
struct PupilRounds {
    qint64 pupilId = 0;               // 0 for a name on nobody's list
    QString name;                     // the pupil's name, or the first spelling received
    std::vector<StoredResult> rounds; // oldest first
};

// One entry per pupil of the list in its order, then one per unmatched name (spellings that
// normalise alike together) in alphabetical order.
std::vector<PupilRounds> roundsPerPupil(const std::vector<StoredResult>& results,
                                        const ClassList& list);

} // namespace tallimo::marklo
