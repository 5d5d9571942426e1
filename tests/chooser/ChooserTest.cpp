/*
 * Drives the practice-mode chooser window and its no-mode alert through real mouse clicks, key
 * presses and direct calls. It checks layout, focus order, fonts, accessible names and the shared
 * mGlobals values that the chooser reads and writes. Both windows are opened through
 * SingleInstance<T>::show(), and tests read back the live window with current(). init clears the
 * remembered mode, and cleanup closes both windows, runs their pending deletions and puts the font
 * size back to 12, so each test starts with no window and no mode.
 */
#include "AppTest.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "chooser/wAlertPractMode.h"
#include "chooser/wChooseLevel.h"
#include "sound/SoundOutput.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tallimo;
using tallimo::test::control;

namespace {
QRadioButton* modeButton(QWidget* chooser, int mode)
{
    // Buttons are found by object name, RadioButton1 to RadioButton5, and the number in the name
    // is the practice mode the button records.
    return control<QRadioButton>(chooser, QStringLiteral("RadioButton%1").arg(mode));
}

void clickRadio(QRadioButton* button)
{
    // The clickable part of a wide radio button is its indicator and caption, at the left.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A key as the window system delivers it: to the active window, shortcuts first.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    // Returns an empty name when nothing has focus, so lost focus shows up in the compared list
    // instead of dereferencing null.
    return focus ? focus->objectName() : QString();
}

void closeAll()
{
    // After both windows are closed, the pending deferred deletions are run at once, so no window
    // from this test is still current in the next one.
    if (auto* alert = SingleInstance<wAlertPractMode>::current())
        alert->close();
    if (auto* chooser = SingleInstance<wChooseLevel>::current())
        chooser->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class ChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        // The sound driver without a device plays in real time, so sounds are heard as playing.
        QVERIFY(services().sound->length("sContinue.wav").count() > 0);
    }
    void init() { mGlobals::iPracticeMode = 0; }
    void cleanup()
    {
        closeAll();
        mGlobals::iTheFontSize = 12;
    }

    void opensResetAndWithNoModeAfterStart()
    {
        // A nonzero score and question count set before showing prove that opening the chooser
        // resets both to 0.
        mGlobals::iScore = 7;
        mGlobals::iTotalQuestions = 10;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QCOMPARE(chooser->content()->size(), QSize(440, 264));
        QCOMPARE(control<QLabel>(chooser, "StaticText3")->text(), QString("Version 2.2"));
        QCOMPARE(mGlobals::iScore, 0);
        QCOMPARE(mGlobals::iTotalQuestions, 0);
        for (int mode = 1; mode <= 5; ++mode)
            QVERIFY(!modeButton(chooser, mode)->isChecked());
        QVERIFY(!mGlobals::pillustration);
    }

    void modesStandInScreenOrderAndFocusInModeOrder()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        // From top to bottom on screen the modes read 1, 5, 4, 2, 3, yet the focus chain runs 1 to
        // 5 in mode order and then goes to PushButton1.
        const int screenOrder[] = {1, 5, 4, 2, 3};
        for (int i = 1; i < 5; ++i)
            QVERIFY(modeButton(chooser, screenOrder[i - 1])->y() <
                    modeButton(chooser, screenOrder[i])->y());
        for (int mode = 1; mode < 5; ++mode)
            QCOMPARE(modeButton(chooser, mode)->nextInFocusChain()->objectName(),
                     modeButton(chooser, mode + 1)->objectName());
        QCOMPARE(modeButton(chooser, 5)->nextInFocusChain(),
                 static_cast<QWidget*>(control<QPushButton>(chooser, "PushButton1")));
        QCOMPARE(modeButton(chooser, 5)->text(), QString("Estimate Fractional Values"));
    }

    void tabAndArrowsFollowTheModeNumbers_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("focusSeen");
        QTest::addColumn<int>("modeChosen");
        // Tab from RadioButton1 visits 2 to 5 and PushButton1, then wraps back to 1 in six
        // presses. Arrows stay among the radio buttons and wrap from 5 to 1 or from 1 to 5.
        // modeChosen is the mode set after the first press, and 0 where Tab leaves no mode chosen.
        const QStringList forwards = {"RadioButton2", "RadioButton3", "RadioButton4",
                                      "RadioButton5", "PushButton1",  "RadioButton1"};
        const QStringList backwards = {"PushButton1",  "RadioButton5", "RadioButton4",
                                       "RadioButton3", "RadioButton2", "RadioButton1"};
        const QStringList arrowsForwards = {"RadioButton2", "RadioButton3", "RadioButton4",
                                            "RadioButton5", "RadioButton1", "RadioButton2"};
        const QStringList arrowsBackwards = {"RadioButton5", "RadioButton4", "RadioButton3",
                                             "RadioButton2", "RadioButton1", "RadioButton5"};
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << forwards << 0;
        QTest::newRow("Shift+Tab")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << backwards << 0;
        QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << arrowsForwards << 2;
        QTest::newRow("Right") << Qt::Key_Right << Qt::KeyboardModifiers() << arrowsForwards << 2;
        QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << arrowsBackwards << 5;
        QTest::newRow("Left") << Qt::Key_Left << Qt::KeyboardModifiers() << arrowsBackwards << 5;
    }

    void tabAndArrowsFollowTheModeNumbers()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, focusSeen);
        QFETCH(int, modeChosen);
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        // With no remembered mode, which init guarantees, focus starts on RadioButton1.
        QCOMPARE(focusName(), QString("RadioButton1"));
        QVERIFY(chooser->testAttribute(Qt::WA_KeyboardFocusChange)); // focus drawn from the start

        QStringList seen;
        for (qsizetype i = 0; i < focusSeen.size(); ++i) {
            pressKey(key, modifiers);
            seen << focusName();
            if (i == 0)
                QCOMPARE(mGlobals::iPracticeMode, modeChosen); // arrows choose, Tab only moves
        }
        QCOMPARE(seen, focusSeen);
        if (modeChosen != 0) {
            // The last name in the focus list gives the final mode, for example RadioButton2 → 2
            // after six Down presses. This works only because every arrow list ends on a radio
            // button.
            const int last = focusSeen.last().right(1).toInt();
            QVERIFY(modeButton(chooser, last)->isChecked());
            QCOMPARE(mGlobals::iPracticeMode, last);
        }
    }

    void focusStartsOnTheLastMode()
    {
        // A remembered mode takes the first focus, and Tab goes on from there in mode order.
        mGlobals::iPracticeMode = 4;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QCOMPARE(focusName(), QString("RadioButton4"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("RadioButton5"));
    }

    void defaultButtonsAreDrawnAsDefault()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(control<QPushButton>(chooser, "PushButton1")->isDefault());
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::show();
        QVERIFY(control<QPushButton>(alert, "PushButton1")->isDefault());
    }

    // Neither window has a title, so a screen reader needs another name for it.
    void untitledWindowsHaveAccessibleNames()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::show();
        QVERIFY(!QAccessible::queryAccessibleInterface(chooser)->text(QAccessible::Name).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(alert)->text(QAccessible::Name),
                 QString("Select a practice mode."));
    }

    void choosingAModeRecordsIt()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        // The radio buttons are exclusive, so choosing 2 unchecks 4 and overwrites the recorded
        // mode.
        clickRadio(modeButton(chooser, 4));
        QCOMPARE(mGlobals::iPracticeMode, 4);
        clickRadio(modeButton(chooser, 2));
        QCOMPARE(mGlobals::iPracticeMode, 2);
        QVERIFY(!modeButton(chooser, 4)->isChecked());
    }

    void newChooserShowsTheLastMode()
    {
        mGlobals::iPracticeMode = 3;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(modeButton(chooser, 3)->isChecked());
        QCOMPARE(mGlobals::iPracticeMode, 3);
    }

    void clickOnTheKeptModePlaysAndRecordsIt()
    {
        // Waits until any sound from an earlier test has ended, so the isPlaying check after the
        // click can only pass because of that click.
        QTRY_VERIFY(!services().sound->isPlaying("sContinue.wav"));
        mGlobals::iPracticeMode = 5;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(modeButton(chooser, 5)->isChecked());
        QVERIFY(!services().sound->isPlaying("sContinue.wav")); // showing it is silent
        // Clearing the mode after showing proves that a click on an already checked button records
        // the mode again instead of leaving the shown value in place.
        mGlobals::iPracticeMode = 0;
        clickRadio(modeButton(chooser, 5));
        QVERIFY(services().sound->isPlaying("sContinue.wav"));
        QCOMPARE(mGlobals::iPracticeMode, 5);
        QVERIFY(modeButton(chooser, 5)->isChecked());
    }

    void beginWithoutModeShowsOneAlertAndStays()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        // With mode 0, the button's action still sets the question count to 10, but it opens the
        // alert and the chooser stays open.
        chooser->PushButton1_Action();
        QCOMPARE(mGlobals::iTotalQuestions, 10);
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::current();
        QVERIFY(alert);
        QVERIFY(!chooser->isClosed());
        QCOMPARE(control<QLabel>(alert, "StaticText1")->text(), QString("Select a practice mode."));
        QCOMPARE(alert->content()->size(), QSize(425, 90));

        // A second press reuses the open alert, and the loop counts visible alert windows to prove
        // no second one was made.
        chooser->PushButton1_Action();
        QCOMPARE(SingleInstance<wAlertPractMode>::current(), alert);
        int alerts = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            alerts += qobject_cast<wAlertPractMode*>(window) && window->isVisible();
        QCOMPARE(alerts, 1);
    }

    void returnPressesTheDefaultButton()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        // The chooser must be active for Return to reach it. Its default PushButton1 then opens
        // the alert, and Return on the active alert closes it through the alert's own default
        // button.
        chooser->activateWindow();
        QTest::keyClick(chooser, Qt::Key_Return);
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::current();
        QVERIFY(alert);
        QVERIFY(QTest::qWaitForWindowActive(alert));
        QTest::keyClick(alert, Qt::Key_Return);
        QVERIFY(alert->isClosed());
    }

    void alertOkCloses()
    {
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::show();
        // The QPointer turns null once the alert is deleted, and QTRY keeps checking while events
        // run because the deletion need not happen within the click.
        QPointer<wAlertPractMode> watched(alert);
        QTest::mouseClick(control<QPushButton>(alert, "PushButton1"), Qt::LeftButton);
        QTRY_VERIFY(!watched);
    }

    void appearance_data() { test::addBaseSizeRows(); }

    void appearance()
    {
        QFETCH(int, base);
        // Chooser fonts follow the base size, with the caption at base − 2 and the buttons at base
        // + 2, for example 10 and 14 for base 12. The alert keeps 18 pixels whatever the base.
        mGlobals::iTheFontSize = base;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QCOMPARE(control<QLabel>(chooser, "StaticText3")->font().pixelSize(), base - 2);
        for (int mode = 1; mode <= 5; ++mode)
            QCOMPARE(modeButton(chooser, mode)->font().pixelSize(), base + 2);
        QCOMPARE(control<QPushButton>(chooser, "PushButton1")->font().pixelSize(), base + 2);
        QCOMPARE(modeButton(chooser, 1)->font().family(), mGlobals::sTheFont);

        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::show();
        QCOMPARE(control<QLabel>(alert, "StaticText1")->font().pixelSize(), 18);
        QCOMPARE(control<QPushButton>(alert, "PushButton1")->font().pixelSize(), 18);
        QCOMPARE(control<QPushButton>(alert, "PushButton1")->font().family(), mGlobals::sTheFont);
    }
};

TALLIMO_APP_TEST_MAIN(ChooserTest)
#include "ChooserTest.moc"
