#pragma once

#include "app/TallimoWindow.h"
#include "banks/ProblemSelection.h"
#include "protocol/PracticeModes.h"

#include <QStringList>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tallimo {

class Canvas;

// What one practice mode's drill window changes in the shared design, in layout pixels.
struct DrillLayout {
    int width;        // content width; the height is 400 in every mode
    int questionLeft; // StaticText1
    int questionTop;
    int questionSize;   // text size of the question
    int answersTop;     // RadioButton1..4
    int enterTop;       // PushButton1
    int feedbackTop;    // StaticText4
    int okTop;          // PushButton2
    int dividerHomeTop; // Canvas3 at rest
};

// The layout that most modes keep as it is.
inline constexpr DrillLayout kStandardDrillLayout{.width = 589,
                                                  .questionLeft = 352,
                                                  .questionTop = 116,
                                                  .questionSize = 18,
                                                  .answersTop = 336,
                                                  .enterTop = 335,
                                                  .feedbackTop = 368,
                                                  .okTop = 367,
                                                  .dividerHomeTop = 370};

// Everything that tells one practice mode's drill window from another.
struct DrillDesign {
    PracticeMode mode;
    const char* windowClass; // also the window's object name
    const char* windowTitle; // marked for translation in the context "DrillWindow"
    DrillLayout layout;
};

// The one drill window design that all five practice modes share: a round of problems, each an
// illustration, a question and four answers, scored and counted down.
//
// Two states: Answering (Enter enabled, the bottom divider covering the feedback line) and
// Correction (after a wrong answer: the divider slid away, the correct answer and OK shown).
class DrillWindow : public TallimoWindow {
    Q_OBJECT
public:
    explicit DrillWindow(const DrillDesign& design);

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void mAppearanceUpdate();
    void mSelectProblem();

    void RadioButtonAction(int position); // RadioButton1_Action .. RadioButton4_Action
    void PushButton1_Action();            // Enter
    void PushButton2_Action();            // OK
    bool _FileEndThisRound_Action();

private:
    // The constructor's steps, in the order the controls are made.
    void placeProblem();
    void placeScore();
    void placeAnswers();
    void placeEnterAndOk();
    void setKeyboardOrder();
    void placeDividers();
    void followEndThisRound();

    int iCorrectAnswerIs = 0;
    std::array<QString, 4> sAns; // sAns1..sAns4
    int iMyAnswer = 0;
    QString sQuestionString;
    QString sCorrectAnswerString;

    // The divider moves 100 one-pixel steps, redrawn at once, with a short pause after each.
    // Returns false when the window closed or the program quit meanwhile.
    bool slideDivider(int step);
    void endRound(const QStringList& soundsToAwait);
    void setAnswersEnabled(bool enabled);
    void clearAnswers();
    void showScore();
    void showRemaining();

    const PracticeMode m_mode;
    const DrillLayout& m_layout;
    ProblemSelector m_selector;
    Canvas* m_illustration = nullptr;
    QLabel* m_question = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_remaining = nullptr;
    std::array<QRadioButton*, 4> m_answers{};
    QButtonGroup* m_answerGroup;
    QPushButton* m_enter = nullptr;
    QLabel* m_feedback = nullptr;
    QPushButton* m_ok = nullptr;
    Canvas* m_topDivider = nullptr;
    Canvas* m_bottomDivider = nullptr;
    bool m_busy = false; // a handler is inside a slide or a wait
};

} // namespace tallimo
