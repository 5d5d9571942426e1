#include "drill/DrillWindow.h"

#include "AppTest.h"
#include "TestBundle.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindows.h"
#include "results/wResults.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace tallimo;
using tallimo::test::closeEveryWindow;
using tallimo::test::control;

namespace {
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

int wrongPosition(DrillWindow* drill)
{
    return drill->iCorrectAnswerIs % 4 + 1;
}

DrillWindow* frontDrillWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* drill = qobject_cast<DrillWindow*>(window); drill && !drill->isClosed())
            return drill;
    return nullptr;
}

DrillWindow* startRound(int mode)
{
    mGlobals::iPracticeMode = mode;
    mGlobals::iScore = 0;
    mGlobals::iTotalQuestions = 10;
    showDrillWindow(mode);
    return frontDrillWindow();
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
    QCOMPARE(bottomDivider(drill)->y(), drill->layoutOfMode().dividerHomeTop);
}

void verifyProblemShown(DrillWindow* drill)
{
    for (int position = 1; position <= 4; ++position)
        QCOMPARE(answer(drill, position)->text(), drill->sAns[position - 1]);
    QCOMPARE(text(drill, "StaticText1"), drill->sQuestionString);
    QCOMPARE(drill->sCorrectAnswerString,
             "The correct answer was " + drill->sAns[drill->iCorrectAnswerIs - 1] + ".");
    const QPixmap& picture = control<Canvas>(drill, "Canvas1")->backdrop();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(343, 272));
}

// A key press and release from the window system, queued as a real keyboard would deliver them.
void queueKeyFromWindowSystem(QWidget* window, Qt::Key key, const QString& text)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window->windowHandle(), type, key, Qt::NoModifier, text);
}

void answerWrongAndConfirm(DrillWindow* drill)
{
    choose(drill, wrongPosition(drill));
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
        wResults::setReportSender([](const QString&, const QString&) { return true; });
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
        QTest::addColumn<int>("dividerHome");
        QTest::newRow("1") << 1 << "Recognition Practice" << 589 << QPoint(353, 117) << 24 << 336
                           << 371;
        QTest::newRow("2") << 2 << "Addition Practice" << 589 << QPoint(352, 116) << 18 << 336
                           << 370;
        QTest::newRow("3") << 3 << "Subtraction Practice" << 589 << QPoint(352, 116) << 18 << 336
                           << 370;
        QTest::newRow("4") << 4 << "Reduce Fractions" << 589 << QPoint(353, 117) << 18 << 337
                           << 369;
        QTest::newRow("5") << 5 << "Estimation Practice" << 589 << QPoint(352, 116) << 18 << 336
                           << 370;
    }

    void freshRound()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(QPoint, question);
        QFETCH(int, questionSize);
        QFETCH(int, answersTop);
        QFETCH(int, dividerHome);
        DrillWindow* drill = startRound(mode);
        QVERIFY(drill);
        QCOMPARE(drill->windowTitle(), title);
        QCOMPARE(drill->content()->size(), QSize(width, 400));
        QCOMPARE(control<QLabel>(drill, "StaticText1")->pos(), question);
        QCOMPARE(control<QLabel>(drill, "StaticText1")->font().pixelSize(), questionSize);
        QCOMPARE(answer(drill, 1)->y(), answersTop);
        QCOMPARE(drill->layoutOfMode().dividerHomeTop, dividerHome);
        QCOMPARE(text(drill, "StaticText2"), QString("Score: 0"));
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 10"));
        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        QCOMPARE(answer(drill, 1)->font().family(), mGlobals::sTheFont);
        verifyAnswering(drill);
        verifyProblemShown(drill);
    }

    void enterWithNothingChosenChangesNothing()
    {
        DrillWindow* drill = startRound(1);
        const QString question = drill->sQuestionString;
        enter(drill)->click();
        QCOMPARE(mGlobals::iScore, 0);
        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        QCOMPARE(drill->sQuestionString, question);
        verifyAnswering(drill);
    }

    void rightAnswerScoresAndPosesTheNext()
    {
        DrillWindow* drill = startRound(1);
        choose(drill, drill->iCorrectAnswerIs);
        QCOMPARE(drill->iMyAnswer, drill->iCorrectAnswerIs);
        enter(drill)->click();
        QCOMPARE(text(drill, "StaticText2"), QString("Score: 1"));
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 9"));
        verifyAnswering(drill);
        verifyProblemShown(drill);
        // The buttons are clear again, so Enter has nothing to judge until a new choice.
        enter(drill)->click();
        QCOMPARE(mGlobals::iScore, 1);
    }

    void wrongAnswerShowsTheCorrectionUntilOk()
    {
        DrillWindow* drill = startRound(1);
        const int wrong = wrongPosition(drill);
        const QString correction = drill->sCorrectAnswerString;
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
        QCOMPARE(bottomDivider(drill)->y(), drill->layoutOfMode().dividerHomeTop + 100);

        ok(drill)->click();
        QCOMPARE(text(drill, "StaticText3"), QString("Questions Remaining: 9"));
        verifyAnswering(drill);
        verifyProblemShown(drill);
    }

    void returnPressesEnterThenOk()
    {
        DrillWindow* drill = startRound(3);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        choose(drill, drill->iCorrectAnswerIs);
        QTest::keyClick(drill, Qt::Key_Return);
        QCOMPARE(mGlobals::iScore, 1);
        QCOMPARE(mGlobals::iQuestionsRemaining, 9);
        verifyAnswering(drill);

        choose(drill, wrongPosition(drill));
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
        DrillWindow* drill = startRound(1);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        const QString correction = drill->sCorrectAnswerString;
        choose(drill, wrongPosition(drill));
        // A second Return arrives while the divider slides, as from a quick double press.
        bool queuedDuringSlide = false;
        QTimer::singleShot(50, drill, [&] {
            queuedDuringSlide = bottomDivider(drill)->y() > drill->layoutOfMode().dividerHomeTop;
            queueKeyFromWindowSystem(drill, Qt::Key_Return, QStringLiteral("\r"));
        });
        QTest::keyClick(drill, Qt::Key_Return);
        QVERIFY(queuedDuringSlide);
        QTest::qWait(50); // time for a key held back to act

        QCOMPARE(mGlobals::iQuestionsRemaining, 10);
        QVERIFY(ok(drill)->isVisible() && ok(drill)->isEnabled());
        QVERIFY(control<QLabel>(drill, "StaticText4")->isVisible());
        QCOMPARE(text(drill, "StaticText4"), correction);

        // Input after the slide is handled again.
        QTest::keyClick(drill, Qt::Key_Return);
        QCOMPARE(mGlobals::iQuestionsRemaining, 9);
    }

    void dividerReturnsHomeInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 1; mode <= 5; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }

    void dividerReturnsHomeInEveryMode()
    {
        QFETCH(int, mode);
        DrillWindow* drill = startRound(mode);
        answerWrongAndConfirm(drill);
        answerWrongAndConfirm(drill);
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
        QPointer<DrillWindow> drill = startRound(mode);
        QSet<QString> questionsAndAnswers;
        for (int problem = 1; problem <= 10; ++problem) {
            QVERIFY(drill && !drill->isClosed());
            QVERIFY(!SingleInstance<wResults>::current());
            questionsAndAnswers.insert(drill->sQuestionString + drill->sCorrectAnswerString);
            if (problem > 10 - wrongAnswers) {
                answerWrongAndConfirm(drill);
            } else {
                choose(drill, drill->iCorrectAnswerIs);
                enter(drill)->click();
            }
        }
        QVERIFY(drill->isClosed());
        wResults* resultsWindow = SingleInstance<wResults>::current();
        QVERIFY(resultsWindow);
        QCOMPARE(text(resultsWindow, "StaticText1"), results);
        QTRY_VERIFY(!drill);
        QVERIFY(!frontDrillWindow());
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
        DrillWindow* drill = startRound(2);
        choose(drill, drill->iCorrectAnswerIs);
        enter(drill)->click();
        if (inCorrection) {
            choose(drill, wrongPosition(drill));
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
        QAction* endRound = App::instance()->menu().item("FileEndThisRound");
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QVERIFY(!endRound->isEnabled());

        mGlobals::iPracticeMode = 1;
        chooser->PushButton1_Action();
        QVERIFY(chooser->isClosed());
        DrillWindow* drill = frontDrillWindow();
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QVERIFY(endRound->isEnabled());
        for (const char* item : {"FileQuit", "VutalHelp", "AppleAbout"})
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
