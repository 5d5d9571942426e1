#pragma once

#include "AppTest.h"
#include "banks/Banks.h"

#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace tallimo::test {

// The bank's arrangement that a drill window of `mode` shows, found by its question and its four
// answers in order, so a test knows the right answer from the bank and not from the window.
inline const Arrangement& shownArrangement(QWidget* drill, int mode)
{
    const QString question = control<QLabel>(drill, QStringLiteral("StaticText1"))->text();
    QStringList answers;
    for (int position = 1; position <= 4; ++position)
        answers
            << control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position))->text();
    const Arrangement* found = nullptr;
    for (const ProblemRecord& problem : bankFor(mode).problems) {
        if (!question.startsWith(
                QString::fromUtf8(problem.question.data(), qsizetype(problem.question.size()))))
            continue;
        for (const Arrangement& arrangement : problem.arrangements) {
            QStringList texts;
            for (std::string_view text : arrangement.answers)
                texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
            if (texts != answers)
                continue;
            if (found && found->correctPosition != arrangement.correctPosition)
                qFatal("the answers shown belong to problems with different right answers");
            found = &arrangement;
        }
    }
    if (!found)
        qFatal("the drill window shows no problem of its bank");
    return *found;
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
