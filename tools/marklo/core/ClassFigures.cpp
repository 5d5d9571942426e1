#include "ClassFigures.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <numeric>

namespace tallimo::marklo {

bool StrugglingRule::isStruggling(const std::vector<double>& percents) const
{
    if (percents.empty() || lastRounds < 1)
        return false;
    const auto count = std::min<size_t>(percents.size(), static_cast<size_t>(lastRounds));
    const double sum =
        std::accumulate(percents.end() - static_cast<std::ptrdiff_t>(count), percents.end(), 0.0);
    return sum / static_cast<double>(count) < belowPercent;
}

QString StrugglingRule::describe() const
{
    const QString below = QString::number(belowPercent, 'f', 0);
    if (lastRounds == 1)
        return QCoreApplication::translate("marklo", "the last round of a mode below %1 %")
            .arg(below);
    return QCoreApplication::translate("marklo",
                                       "an average below %1 % over the last %2 rounds of a mode")
        .arg(below)
        .arg(lastRounds);
}

Trend trendOf(const std::vector<double>& percents)
{
    const auto n = std::min<size_t>(percents.size(), kTrendRounds);
    if (n < 2)
        return Trend::None;
    const auto first = percents.end() - static_cast<std::ptrdiff_t>(n);
    double meanX = (static_cast<double>(n) - 1) / 2;
    double meanY = std::accumulate(first, percents.end(), 0.0) / static_cast<double>(n);
    double covariance = 0;
    double variance = 0;
    for (size_t i = 0; i < n; ++i) {
        covariance +=
            (static_cast<double>(i) - meanX) * (first[static_cast<std::ptrdiff_t>(i)] - meanY);
        variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    const double change = covariance / variance * (static_cast<double>(n) - 1);
    if (change > 10)
        return Trend::Up;
    if (change < -10)
        return Trend::Down;
    return Trend::Flat;
}

QString trendArrow(Trend trend)
{
    switch (trend) {
    case Trend::Up:
        return QStringLiteral("\u2197");
    case Trend::Down:
        return QStringLiteral("\u2198");
    case Trend::Flat:
        return QStringLiteral("\u2192");
    case Trend::None:
        break;
    }
    return {};
}

qint64 pupilOf(const StoredResult& result, const ClassList& list)
{
    return result.classroom == list.classroom() ? list.match(result.pupilName) : 0;
}

std::vector<PupilRounds> roundsPerPupil(const std::vector<StoredResult>& results,
                                        const ClassList& list)
{
    std::vector<PupilRounds> pupils;
    QHash<qint64, size_t> entryOfPupil;
    for (const ClassPupil& pupil : list.pupils()) {
        entryOfPupil.insert(pupil.id, pupils.size());
        pupils.push_back({pupil.id, pupil.name, {}});
    }
    std::vector<PupilRounds> unmatched;
    QHash<QString, size_t> entryOfName;
    for (const StoredResult& result : results) {
        const qint64 pupilId = pupilOf(result, list);
        if (pupilId != 0) {
            pupils[entryOfPupil.value(pupilId)].rounds.push_back(result);
            continue;
        }
        const QString key = normalisedName(result.pupilName);
        auto entry = entryOfName.find(key);
        if (entry == entryOfName.end()) {
            entry = entryOfName.insert(key, unmatched.size());
            unmatched.push_back({0, result.pupilName, {}});
        }
        unmatched[*entry].rounds.push_back(result);
    }
    std::sort(unmatched.begin(), unmatched.end(), [](const PupilRounds& a, const PupilRounds& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    pupils.insert(pupils.end(), std::make_move_iterator(unmatched.begin()),
                  std::make_move_iterator(unmatched.end()));
    return pupils;
}

} // namespace tallimo::marklo
