#include "drill/DrillWindow.h"

#include "AppTest.h"
#include "DrillRound.h"
#include "ScriptedRandom.h"
#include "TestBundle.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "chooser/wChooseLevel.h"
#include "results/wResults.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

using namespace tallimo;
using tallimo::test::closeEveryWindow;
using tallimo::test::control;

namespace {
// A problem as the test has the round pose it: its number in the bank and its arrangement 1..3.
struct Posed {
    int problem;
    int arrangement;
};

// Makes the next drill window of `mode` pose these problems, in this order.
void script(int mode, std::initializer_list<Posed> round)
{
    auto random = std::make_unique<test::ScriptedRandom>();
    for (const Posed& posed : round)
        random->addDraw(posed.problem, posed.arrangement, bankFor(mode).size());
    services().random = std::move(random);
}

const ProblemRecord& record(int mode, Posed posed)
{
    return bankFor(mode).problem(posed.problem);
}

const Arrangement& arrangement(int mode, Posed posed)
{
    return record(mode, posed).arrangements[posed.arrangement - 1];
}

int rightPosition(int mode, Posed posed)
{
    return arrangement(mode, posed).correctPosition;
}

int wrongPosition(int mode, Posed posed)
{
    return rightPosition(mode, posed) % 4 + 1;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString text(QWidget* window, const char* name)
{
    return control<QLabel>(window, name)->text();
}

QRadioButton* answer(DrillWindow* drill, int position)
{
    return control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position));
}

QPushButton* enter(DrillWindow* drill)
{
    return control<QPushButton>(drill, "PushButton1");
}

QPushButton* ok(DrillWindow* drill)
{
    return control<QPushButton>(drill, "PushButton2");
}

Canvas* bottomDivider(DrillWindow* drill)
{
    return control<Canvas>(drill, "Canvas3");
}

void choose(DrillWindow* drill, int position)
{
    QRadioButton* button = answer(drill, position);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QVERIFY(button->isChecked());
}

DrillWindow* startRound(int mode, std::initializer_list<Posed> round)
{
    script(mode, round);
    return test::startRound(mode);
}

// Where the bottom divider rests in each mode, 1..5, as the layout gives it.
int dividerHomeTop(int mode)
{
    constexpr int kHomeTops[] = {371, 370, 370, 369, 370};
    return kHomeTops[mode - 1];
}

void verifyAnswering(DrillWindow* drill)
{
    for (int position = 1; position <= 4; ++position) {
        QVERIFY(answer(drill, position)->isEnabled());
        QVERIFY(!answer(drill, position)->isChecked());
    }
    QVERIFY(enter(drill)->isVisible() && enter(drill)->isEnabled());
    QVERIFY(ok(drill)->isHidden() && !ok(drill)->isEnabled());
    QVERIFY(control<QLabel>(drill, "StaticText4")->isHidden());
    QVERIFY(bottomDivider(drill)->isVisible());
    QCOMPARE(bottomDivider(drill)->y(), dividerHomeTop(mGlobals::iPracticeMode));
}

// The window shows the bank's record of the posed problem in the posed arrangement.
void verifyProblemShown(DrillWindow* drill, int mode, Posed posed)
{
    const Bank& bank = bankFor(mode);
    const ProblemRecord& problem = record(mode, posed);
    const QString question =
        fromView(problem.question) + (problem.hasSuffix ? fromView(bank.suffix) : QString());
    QCOMPARE(text(drill, "StaticText1"), question);
    for (int position = 1; position <= 4; ++position)
        QCOMPARE(answer(drill, position)->text(),
                 fromView(arrangement(mode, posed).answers[position - 1]));
    const QPixmap& picture = control<Canvas>(drill, "Canvas1")->backdrop();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(343, 272));
    // Held at the screen's own scale, not at the store's 2×.
    QCOMPARE(picture.devicePixelRatio(), qApp->devicePixelRatio());
    QCOMPARE(mGlobals::pillustration->toImage(), picture.toImage());
}

// A key press and release from the window system, queued as a real keyboard would deliver them.
void queueKeyFromWindowSystem(QWidget* window, Qt::Key key, const QString& text)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), type, key, Qt::NoModifier, text);
}

void answerRight(DrillWindow* drill, int mode, Posed posed)
{
    choose(drill, rightPosition(mode, posed));
    enter(drill)->click();
}

void answerWrongAndConfirm(DrillWindow* drill, int mode, Posed posed)
{
    choose(drill, wrongPosition(mode, posed));
    enter(drill)->click();
    ok(drill)->click();
}
} // namespace

class DrillWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        test::sendReportsThrough([](const QString&, const QString&) { return true; });
    }
    void cleanup() { closeEveryWindow(); }

    void freshRound_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("question");
        QTest::addColumn<int>("questionSize");
        QTest::addColumn<int>("answersTop");
        QTest::newRow("1") << 1 << "Recognition Practice" << 589 << QPoint(353, 117) << 24 << 336;
        QTest::newRow("2") << 2 << "Addition Practice" << 589 << QPoint(352, 116) << 18 << 336;
        QTest::newRow("3") << 3 << "Subtraction Practice" << 589 << QPoint(352, 116) << 18 << 336;
        QTest::newRow("4") << 4 << "Reduce Fractions" << 589 << QPoint(353, 117) << 18 << 337;
        QTest::newRow("5") << 5 << "Estimation Practice" << 589 << QPoint(352, 116) << 18 << 336;
    }

    void freshRound()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(QPoint, question);
        QFETCH(int, questionSize);
        QFETCH(int, answersTop);
        const Posed first{7, 2};
        DrillWindow* drill = startRound(mode, {first});
        QVERIFY(drill);
        QCOMPARE(drill->windowTitle(), title);
        QCOMPARE(drill->content()->size(), QSize(width, 400));
        QCOMPARE(control<QLabel>(drill, "StaticText1")->pos(), question);
        QCOMPARE(control<QLabel>(drill, "StaticText1")->font().pixelSize(), questionSize);
        QCOMPARE(answer(drill, 1)->y(), answersTop);
        QCOMPARE(bottomDivider(drill)->y(), dividerHomeTop(mode));
        QCOMPARE(text(drill, "StaticText2"), QString("Score: 0"));
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 10"));
        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        QCOMPARE(answer(drill, 1)->font().family(), mGlobals::sTheFont);
        verifyAnswering(drill);
        verifyProblemShown(drill, mode, first);
    }

    void enterWithNothingChosenChangesNothing()
    {
        const Posed first{5, 1};
        DrillWindow* drill = startRound(1, {first});
        enter(drill)->click();
        QCOMPARE(mGlobals::iScore, 0);
        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        verifyProblemShown(drill, 1, first);
        verifyAnswering(drill);
    }

    void rightAnswerScoresAndPosesTheNext()
    {
        const Posed first{3, 1};
        const Posed second{9, 3};
        DrillWindow* drill = startRound(1, {first, second});
        answerRight(drill, 1, first);
        QCOMPARE(text(drill, "StaticText2"), QString("Score: 1"));
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 9"));
        verifyAnswering(drill);
        verifyProblemShown(drill, 1, second);
        // The buttons are clear again, so Enter has nothing to judge until a new choice.
        enter(drill)->click();
        QCOMPARE(mGlobals::iScore, 1);
    }

    // Mode 1's problems 23 and 26 in arrangement 3, as the bank gives them: the right answer
    // first and last.
    void wrongAnswerShowsTheCorrectionUntilOk_data()
    {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("correction");
        QTest::newRow("23") << 23 << "The correct answer was 1/12.";
        QTest::newRow("26") << 26 << "The correct answer was 2/5.";
    }

    void wrongAnswerShowsTheCorrectionUntilOk()
    {
        QFETCH(int, problem);
        QFETCH(QString, correction);
        const Posed first{problem, 3};
        const Posed second{1, 1};
        DrillWindow* drill = startRound(1, {first, second});
        const int wrong = wrongPosition(1, first);
        choose(drill, wrong);
        enter(drill)->click();

        QCOMPARE(mGlobals::iScore, 0);
        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        for (int position = 1; position <= 4; ++position)
            QVERIFY(!answer(drill, position)->isEnabled());
        QVERIFY(answer(drill, wrong)->isChecked());
        QVERIFY(!enter(drill)->isEnabled());
        QVERIFY(ok(drill)->isVisible() && ok(drill)->isEnabled());
        QCOMPARE(text(drill, "StaticText4"), correction);
        QVERIFY(control<QLabel>(drill, "StaticText4")->isVisible());
        QVERIFY(bottomDivider(drill)->isHidden());
        QCOMPARE(bottomDivider(drill)->y(), dividerHomeTop(1) + 100);

        ok(drill)->click();
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 9"));
        verifyAnswering(drill);
        verifyProblemShown(drill, 1, second);
    }

    void returnPressesEnterThenOk()
    {
        const Posed first{4, 1};
        const Posed second{8, 2};
        DrillWindow* drill = startRound(3, {first, second, {12, 3}});
        QVERIFY(QTest::qWaitForWindowActive(drill));
        choose(drill, rightPosition(3, first));
        QTest::keyClick(drill, Qt::Key_Return);
        QCOMPARE(mGlobals::iScore, 1);
        QCOMPARE(mGlobals::iQuestionsRemaining, 9);
        verifyAnswering(drill);

        choose(drill, wrongPosition(3, second));
        QTest::keyClick(drill, Qt::Key_Return);
        QVERIFY(ok(drill)->isVisible() && ok(drill)->isEnabled());
        QCOMPARE(mGlobals::iQuestionsRemaining, 9);

        QTest::keyClick(drill, Qt::Key_Return);
        QCOMPARE(mGlobals::iQuestionsRemaining, 8);
        QCOMPARE(mGlobals::iScore, 1);
        verifyAnswering(drill);
    }

    void returnDuringTheSlideIsDropped()
    {
        const test::SlidesAtRealSpeed slides;
        const Posed first{23, 3};
        DrillWindow* drill = startRound(1, {first, {1, 1}});
        QVERIFY(QTest::qWaitForWindowActive(drill));
        choose(drill, wrongPosition(1, first));
        // A second Return arrives while the divider slides, as from a quick double press.
        bool queuedDuringSlide = false;
        QTimer::singleShot(50, drill, [&] {
            queuedDuringSlide = bottomDivider(drill)->y() > dividerHomeTop(1);
            queueKeyFromWindowSystem(drill, Qt::Key_Return, QStringLiteral("\r"));
        });
        QTest::keyClick(drill, Qt::Key_Return);
        QVERIFY(queuedDuringSlide);
        QTest::qWait(50); // time for a key held back to act

        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        QVERIFY(ok(drill)->isVisible() && ok(drill)->isEnabled());
        QVERIFY(control<QLabel>(drill, "StaticText4")->isVisible());
        QCOMPARE(text(drill, "StaticText4"), QString("The correct answer was 1/12."));

        // Input after the slide is handled again.
        QTest::keyClick(drill, Qt::Key_Return);
        QCOMPARE(mGlobals::iQuestionsRemaining, 9);
    }

    void dividerReturnsHomeInEveryMode_data() { test::addModeRows(); }

    void dividerReturnsHomeInEveryMode()
    {
        QFETCH(int, mode);
        const Posed first{1, 1};
        const Posed second{2, 2};
        DrillWindow* drill = startRound(mode, {first, second, {3, 3}});
        answerWrongAndConfirm(drill, mode, first);
        answerWrongAndConfirm(drill, mode, second);
        QCOMPARE(mGlobals::iQuestionsRemaining, 8);
        verifyAnswering(drill);
    }

    void fullRoundReachesTheResults_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("wrongAnswers"); // the last ones of the round
        QTest::addColumn<QString>("results");
        QTest::newRow("ten right")
            << 4 << 0
            << "Skill Level 3: Reduce Fractions\nYou scored 10 correct out of 10 questions.";
        QTest::newRow("last wrong")
            << 1 << 1
            << "Skill Level 1: Simple Recognition\nYou scored 9 correct out of 10 questions.";
        QTest::newRow("none right")
            << 1 << 10
            << "Skill Level 1: Simple Recognition\nYou scored 0 correct out of 10 questions.";
    }

    void fullRoundReachesTheResults()
    {
        QFETCH(int, mode);
        QFETCH(int, wrongAnswers);
        QFETCH(QString, results);
        const std::initializer_list<Posed> round{{41, 1}, {2, 2},  {17, 3}, {30, 1}, {5, 2},
                                                 {11, 3}, {42, 1}, {23, 2}, {8, 3},  {36, 1}};
        QPointer<DrillWindow> drill = startRound(mode, round);
        int problem = 0;
        for (const Posed& posed : round) {
            ++problem;
            QVERIFY(drill && !drill->isClosed());
            QVERIFY(!SingleInstance<wResults>::current());
            verifyProblemShown(drill, mode, posed);
            if (problem > 10 - wrongAnswers)
                answerWrongAndConfirm(drill, mode, posed);
            else
                answerRight(drill, mode, posed);
        }
        QVERIFY(drill->isClosed());
        wResults* resultsWindow = SingleInstance<wResults>::current();
        QVERIFY(resultsWindow);
        QCOMPARE(text(resultsWindow, "StaticText1"), results);
        QTRY_VERIFY(!drill);
        QVERIFY(!test::openWindow<DrillWindow>());
    }

    void endThisRound_data()
    {
        QTest::addColumn<bool>("inCorrection");
        QTest::newRow("answering") << false;
        QTest::newRow("correction") << true;
    }

    void endThisRound()
    {
        QFETCH(bool, inCorrection);
        const Posed first{10, 1};
        const Posed second{20, 2};
        DrillWindow* drill = startRound(2, {first, second});
        answerRight(drill, 2, first);
        if (inCorrection) {
            choose(drill, wrongPosition(2, second));
            enter(drill)->click();
        }
        QCOMPARE(drill->_FileEndThisRound_Action(), false);
        QVERIFY(drill->isClosed());
        QVERIFY(SingleInstance<wChooseLevel>::current());
        QVERIFY(!SingleInstance<wResults>::current());
        QCOMPARE(mGlobals::iScore, 0);
    }

    void endThisRoundIsEnabledOnlyWithADrillWindowInFront()
    {
        QAction* endRound = App::instance()->menu().item(MenuItem::FileEndThisRound);
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QVERIFY(!endRound->isEnabled());

        script(1, {{1, 1}});
        mGlobals::iPracticeMode = 1;
        chooser->PushButton1_Action();
        QVERIFY(chooser->isClosed());
        DrillWindow* drill = test::openWindow<DrillWindow>();
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QVERIFY(endRound->isEnabled());
        for (MenuItem item : {MenuItem::FileQuit, MenuItem::VutalHelp, MenuItem::AppleAbout})
            QVERIFY(App::instance()->menu().item(item)->isEnabled());

        endRound->trigger();
        QVERIFY(drill->isClosed());
        wChooseLevel* next = SingleInstance<wChooseLevel>::current();
        QVERIFY(next);
        QVERIFY(QTest::qWaitForWindowActive(next));
        QVERIFY(!endRound->isEnabled());
    }
};

TALLIMO_APP_TEST_MAIN(DrillWindowTest)
#include "DrillWindowTest.moc"
