#pragma once

#include "AppTest.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "pictures/IllustrationLoader.h"

#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace tallimo::test {

// The bank's arrangement that a drill window of `mode` shows, found by its question and its four
// answers in order, so a test knows the right answer from the bank and not from the window. Where
// problems share their texts but not their right answer, the illustration's description tells them
// apart.
inline const Arrangement& shownArrangement(QWidget* drill, int mode)
{
    const QString question = control<QLabel>(drill, QStringLiteral("StaticText1"))->text();
    QStringList answers;
    for (int position = 1; position <= 4; ++position)
        answers
            << control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position))->text();
    std::vector<std::pair<const ProblemRecord*, const Arrangement*>> matches;
    for (const ProblemRecord& problem : bankFor(mode).problems) {
        if (!question.startsWith(
                QString::fromUtf8(problem.question.data(), qsizetype(problem.question.size()))))
            continue;
        for (const Arrangement& arrangement : problem.arrangements) {
            QStringList texts;
            for (std::string_view text : arrangement.answers)
                texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
            if (texts == answers)
                matches.emplace_back(&problem, &arrangement);
        }
    }
    if (matches.empty())
        qFatal("the drill window shows no problem of its bank");
    const auto sameRightAnswer = [&matches] {
        return std::all_of(matches.begin(), matches.end(), [&matches](const auto& match) {
            return match.second->correctPosition == matches.front().second->correctPosition;
        });
    };
    if (!sameRightAnswer()) {
        std::erase_if(matches, [](const auto& match) {
            return loadIllustration(match.first->illustrationId).description() !=
                   mGlobals::sIllustrationDescription;
        });
        if (matches.empty() || !sameRightAnswer())
            qFatal("the answers shown belong to problems with different right answers");
    }
    return *matches.front().second;
}

inline int rightPosition(QWidget* drill, int mode)
{
    return shownArrangement(drill, mode).correctPosition;
}

inline QString rightAnswer(QWidget* drill, int mode)
{
    const Arrangement& arrangement = shownArrangement(drill, mode);
    const std::string_view text = arrangement.answers[arrangement.correctPosition - 1];
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace tallimo::test
