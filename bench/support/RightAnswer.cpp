/*
 * Finds the right answer's position in a drill window by matching its question text and all four
 * answer texts, in order, against each problem and arrangement of the mode's bank.
 */
#include "RightAnswer.h"

#include "banks/Banks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace tallimo::bench {

int rightAnswerShown(const QWidget& drillWindow, int mode)
{
    const auto* question = drillWindow.findChild<QLabel*>(QStringLiteral("StaticText1"));
    // A missing label or radio button gives 0, the same result as no match.
    if (!question)
        return 0;
    const QString shownQuestion = question->text();
    QString shownAnswers[4];
    for (int i = 0; i < 4; ++i) {
        const auto* answer =
            drillWindow.findChild<QAbstractButton*>(QStringLiteral("RadioButton%1").arg(i + 1));
        if (!answer)
            return 0;
        shownAnswers[i] = answer->text();
    }
    const Bank& bank = bankFor(mode);
    for (const ProblemRecord& problem : bank.problems) {
        // A problem whose question matches but none of whose arrangements match does not end the
        // search; later problems are still tried.
        if (QString::fromStdString(questionText(bank, problem)) != shownQuestion)
            continue;
        for (const Arrangement& arrangement : problem.arrangements) {
            bool same = true;
            // The loop stops at the first answer that differs.
            for (int i = 0; i < 4 && same; ++i)
                same =
                    QString::fromUtf8(arrangement.answers[i].data(),
                                      qsizetype(arrangement.answers[i].size())) == shownAnswers[i];
            if (same)
                return arrangement.correctPosition;
        }
    }
    return 0;
}

} // namespace tallimo::bench
