#include "drill/DrillWindow.h"

#include "app/Announce.h"
#include "app/App.h"
#include "app/Appearance.h"
#include "app/ArrowKeyChoice.h"
#include "app/Canvas.h"
#include "app/FixedLayout.h"
#include "app/Services.h"
#include "app/SoundWait.h"
#include "app/TextFit.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "platform/ResourceNames.h"
#include "platform/Wait.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace tallimo {
namespace {
const QString kContinue = QString::fromLatin1(ResourceNames::kContinueSound);
const QString kCorrect = QString::fromLatin1(ResourceNames::kCorrectSound);
const QString kWrong = QString::fromLatin1(ResourceNames::kWrongSound);

constexpr int kSlideSteps = 100;
constexpr std::chrono::microseconds kSlidePause{3500};

constexpr int kAnswerLefts[] = {64, 156, 245, 334};
} // namespace

DrillWindow::DrillWindow(const DrillDesign& design)
    : TallimoWindow(QString::fromLatin1(design.windowClass), {design.layout.width, 400},
                    Frame::NoCloseBox, Placement::CentredOnScreen),
      m_mode(design.mode), m_layout(design.layout), m_selector(bankFor(design.mode).size()),
      m_answerGroup(new QButtonGroup(this))
{
    setWindowTitle(QCoreApplication::translate("DrillWindow", design.windowTitle));
    placeProblem();
    placeScore();
    placeAnswers();
    placeEnterAndOk();
    setKeyboardOrder();
    placeDividers();
    followEndThisRound();
}

void DrillWindow::placeProblem()
{
    m_illustration = new Canvas(QStringLiteral("Canvas1"), {5, 59, 343, 272}, content());
    m_illustration->setAccessibleName(tr("Illustration"));
    m_question = placeText(QStringLiteral("StaticText1"), tr("Question goes here."),
                           {m_layout.questionLeft, m_layout.questionTop, 214, 174},
                           m_layout.questionSize, "#000000", content());
    m_question->setWordWrap(true);
}

void DrillWindow::placeScore()
{
    m_score = placeText(QStringLiteral("StaticText2"), tr("Score: -"), {55, 11, 200, 20}, 18,
                        "#ED181E", content());
    m_remaining = placeText(QStringLiteral("StaticText3"), tr("Questions Remaining: -"),
                            {337, 11, 225, 20}, 18, "#2F8B20", content());
}

void DrillWindow::placeAnswers()
{
    for (int i = 0; i < 4; ++i) {
        m_answers[i] =
            placeRadioButton(QStringLiteral("RadioButton%1").arg(i + 1), QStringLiteral("-/-"),
                             {kAnswerLefts[i], m_layout.answersTop, 80, 20}, 18, content());
        m_answerGroup->addButton(m_answers[i], i + 1);
    }
    connect(m_answerGroup, &QButtonGroup::idToggled, this, [this](int position, bool checked) {
        if (checked)
            RadioButtonAction(position);
    });
}

// Enter, then the line that tells the right answer and OK, both shown only after a wrong answer.
void DrillWindow::placeEnterAndOk()
{
    m_enter = placeButton(QStringLiteral("PushButton1"), tr("Enter"),
                          {429, m_layout.enterTop, 76, 24}, 18, content());
    m_feedback = placeText(QStringLiteral("StaticText4"), tr("The correct answer was -/-."),
                           {55, m_layout.feedbackTop, 360, 20}, 18, "#000000", content());
    m_feedback->hide();
    m_ok = placeButton(QStringLiteral("PushButton2"), tr("OK"), {429, m_layout.okTop, 76, 24}, 18,
                       content());
    m_ok->hide();
    m_ok->setEnabled(false);
    connect(m_enter, &QPushButton::clicked, this, &DrillWindow::PushButton1_Action);
    connect(m_ok, &QPushButton::clicked, this, &DrillWindow::PushButton2_Action);
    setDefaultButtons({m_enter, m_ok});
}

void DrillWindow::setKeyboardOrder()
{
    QList<QWidget*> focusOrder(m_answers.begin(), m_answers.end());
    focusOrder << m_enter << m_ok;
    setFocusOrder(focusOrder);
    new ArrowKeyChoice(QList<QAbstractButton*>(m_answers.begin(), m_answers.end()), this);
}

void DrillWindow::placeDividers()
{
    const QString divider = QString::fromLatin1(ResourceNames::kDividerPicture);
    m_topDivider = placePicture(QStringLiteral("Canvas2"), {2, 37, 585, 15}, divider, content());
    m_bottomDivider = placePicture(QStringLiteral("Canvas3"), {2, m_layout.dividerHomeTop, 585, 15},
                                   divider, content());
    for (Canvas* strip : {m_topDivider, m_bottomDivider}) {
        strip->setAccessibleRole(QAccessible::Separator);
        strip->setAccessibleName(tr("Divider"));
    }
}

void DrillWindow::followEndThisRound()
{
    if (App* app = App::instance()) {
        connect(app->menu().item(MenuItem::FileEndThisRound), &QAction::triggered, this, [this] {
            if (QApplication::activeWindow() == this)
                _FileEndThisRound_Action();
        });
    }
}

void DrillWindow::Event_Open()
{
    mAppearanceUpdate();
    showScore();
    mGlobals::iQuestionsRemaining = mGlobals::iTotalQuestions;
    showRemaining();
    mSelectProblem();
}

void DrillWindow::Event_EnableMenuItems()
{
    if (App* app = App::instance())
        app->menu().item(MenuItem::FileEndThisRound)->setEnabled(true);
}

void DrillWindow::mAppearanceUpdate()
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_question), static_cast<QWidget*>(m_score),
          static_cast<QWidget*>(m_remaining), static_cast<QWidget*>(m_feedback),
          static_cast<QWidget*>(m_answers[0]), static_cast<QWidget*>(m_answers[1]),
          static_cast<QWidget*>(m_answers[2]), static_cast<QWidget*>(m_answers[3]),
          static_cast<QWidget*>(m_enter), static_cast<QWidget*>(m_ok)})
        applyPlatformFont(control);
}

void DrillWindow::mSelectProblem()
{
    sQuestionString.clear();
    const ProblemDraw drawn = m_selector.draw(*services().random);
    const Bank& bank = bankFor(m_mode);
    const ProblemRecord& problem = bank.problem(drawn.problemNumber);
    const Arrangement& arrangement = problem.arrangements[drawn.arrangement - 1];

    const QString question = shownQuestion(bank, problem);
    std::array<QString, 4> answers;
    for (int i = 0; i < 4; ++i)
        answers[i] = QString::fromUtf8(arrangement.answers[i].data(),
                                       qsizetype(arrangement.answers[i].size()));

    // A picture that cannot be loaded ends the program; nothing of the problem is shown then.
    if (!mGlobals::mSetPicture(problem.illustrationId))
        return;

    sQuestionString = question;
    sAns = answers;
    iCorrectAnswerIs = arrangement.correctPosition;
    m_illustration->setBackdrop(*mGlobals::pillustration);
    m_illustration->setAccessibleDescription(mGlobals::sIllustrationDescription);
    m_question->setText(sQuestionString);
    for (int i = 0; i < 4; ++i)
        m_answers[i]->setText(sAns[i]);
    sCorrectAnswerString = tr("The correct answer was %1.").arg(sAns[iCorrectAnswerIs - 1]);
    m_selector.markAsked(drawn.problemNumber);
    fitTexts(content());
    // Each new problem starts the keyboard at its first answer.
    m_answers[0]->setFocus();
}

void DrillWindow::RadioButtonAction(int position)
{
    if (!m_answers[position - 1]->isChecked())
        return;
    playSound(kContinue);
    iMyAnswer = position;
}

void DrillWindow::PushButton1_Action()
{
    if (m_busy || !m_enter->isEnabled())
        return;
    if (!m_answerGroup->checkedButton()) {
        QApplication::beep();
        return;
    }
    if (iMyAnswer == iCorrectAnswerIs) {
        playSound(kCorrect);
        ++mGlobals::iScore;
        showScore();
        --mGlobals::iQuestionsRemaining;
        showRemaining();
        clearAnswers();
        if (mGlobals::iQuestionsRemaining > 0)
            mSelectProblem();
        else
            endRound({kCorrect, kWrong});
        return;
    }

    playSound(kWrong);
    if (!slideDivider(+1))
        return;
    m_bottomDivider->hide();
    setAnswersEnabled(false);
    m_feedback->setText(sCorrectAnswerString);
    fitText(m_feedback);
    m_ok->setEnabled(true);
    m_feedback->show();
    announceAlert(m_feedback);
    m_ok->show();
    m_enter->setEnabled(false);
    m_ok->setFocus();
}

void DrillWindow::PushButton2_Action()
{
    if (m_busy || !m_ok->isEnabled())
        return;
    --mGlobals::iQuestionsRemaining;
    showRemaining();
    if (mGlobals::iQuestionsRemaining < 1) {
        endRound({kContinue, kWrong, kCorrect});
        return;
    }
    playSound(kContinue);
    m_bottomDivider->show();
    m_feedback->hide();
    m_ok->hide();
    m_ok->setEnabled(false);
    if (!slideDivider(-1))
        return;
    setAnswersEnabled(true);
    clearAnswers();
    m_enter->setEnabled(true);
    mSelectProblem();
}

bool DrillWindow::_FileEndThisRound_Action()
{
    WindowHandOver::showChooser();
    close();
    return false;
}

bool DrillWindow::slideDivider(int step)
{
    const QPointer<DrillWindow> self(this);
    const auto abandoned = [&] { return !self || isClosed() || services().quitting; };
    m_busy = true;
    for (int i = 0; i < kSlideSteps; ++i) {
        m_bottomDivider->move(m_bottomDivider->x(), m_bottomDivider->y() + step);
        m_bottomDivider->repaint();
        if (!pause(services().fullSpeedAnimations ? std::chrono::microseconds(0) : kSlidePause,
                   abandoned))
            return false;
    }
    m_busy = false;
    return true;
}

void DrillWindow::endRound(const QStringList& soundsToAwait)
{
    m_busy = true;
    if (!waitForSounds(this, soundsToAwait))
        return;
    WindowHandOver::showResultsWindow();
    close();
}

void DrillWindow::setAnswersEnabled(bool enabled)
{
    for (QRadioButton* answer : m_answers)
        answer->setEnabled(enabled);
}

void DrillWindow::clearAnswers()
{
    m_answerGroup->setExclusive(false);
    for (QRadioButton* answer : m_answers)
        answer->setChecked(false);
    m_answerGroup->setExclusive(true);
}

void DrillWindow::showScore()
{
    m_score->setText(tr("Score: %1").arg(mGlobals::iScore));
    fitText(m_score);
    announceChange(m_score);
}

void DrillWindow::showRemaining()
{
    m_remaining->setText(tr("Questions Remaining: %1").arg(mGlobals::iQuestionsRemaining));
    fitText(m_remaining);
    announceChange(m_remaining);
}

} // namespace tallimo
