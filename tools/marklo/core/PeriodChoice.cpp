/*
 * Builds the ordered entries of a period chooser. An "everything" entry comes first, then each
 * classroom's lessons under a heading, then the days, newest first, under their own heading.
 * Lesson entries carry the lesson id and day entries the date; headings and the first entry carry
 * neither.
 */
#include "PeriodChoice.h"

#include "DisplayText.h"
#include "LocalDates.h"

#include <algorithm>
#include <map>

namespace tallimo::marklo {

namespace {
bool startedLater(const Lesson& a, const Lesson& b)
{
    // Newest start first; equal starts fall back to the higher id, so no two distinct lessons tie.
    return a.startedUtc != b.startedUtc ? a.startedUtc > b.startedUtc : a.id > b.id;
}
} // namespace

std::vector<PeriodChoice> PeriodChoice::listFor(const std::vector<Lesson>& lessons,
                                                const std::set<QDate>& days,
                                                const QString& ownClassroom)
{
    // The fields are, in order: the kind, the day, the lesson id and the shown text.
    std::vector<PeriodChoice> choices{{Kind::Everything, {}, 0, tr("Every lesson and day")}};

    std::map<QString, std::vector<Lesson>> byClassroom;
    for (const Lesson& lesson : lessons)
        byClassroom[lesson.classroom].push_back(lesson);
    std::vector<std::vector<Lesson>> groups;
    // std::map hands out the groups in classroom name order. The stable sort below then puts the
    // own classroom first and orders the rest by their newest lesson.
    for (auto& [classroom, group] : byClassroom) {
        std::sort(group.begin(), group.end(), startedLater);
        groups.push_back(std::move(group));
    }
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        // Every group holds at least one lesson, so front() always has an element.
        const bool aOwn = a.front().classroom == ownClassroom;
        const bool bOwn = b.front().classroom == ownClassroom;
        if (aOwn != bOwn)
            return aOwn;
        return startedLater(a.front(), b.front());
    });
    for (const std::vector<Lesson>& group : groups) {
        choices.push_back({Kind::Heading,
                           {},
                           0,
                           tr("Lessons in %1").arg(visibleText(group.front().classroom, 40))});
        for (const Lesson& lesson : group)
            choices.push_back(
                {Kind::Lesson,
                 {},
                 lesson.id,
                 // Under its heading; the teacher's name often says "Lesson"
                 // itself.
                 QStringLiteral("%1 (%2)").arg(visibleText(lesson.name, 40),
                                               shownDateTime(lesson.startedUtc.toLocalTime()))});
    }
    if (!days.empty()) {
        choices.push_back({Kind::Heading, {}, 0, tr("Days")});
        // std::set keeps the days ascending, so walking it in reverse lists the newest day first.
        for (auto day = days.rbegin(); day != days.rend(); ++day)
            choices.push_back({Kind::Day, *day, 0, tr("Day %1").arg(shownDate(*day))});
    }
    return choices;
}

} // namespace tallimo::marklo
