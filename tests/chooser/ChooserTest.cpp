#include "AppTest.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "chooser/wAlertPractMode.h"
#include "chooser/wChooseLevel.h"
#include "platform/SoundPlayer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tallimo;
using tallimo::test::control;

namespace {
QRadioButton* modeButton(QWidget* chooser, int mode)
{
    return control<QRadioButton>(chooser, QStringLiteral("RadioButton%1").arg(mode));
}

void clickRadio(QRadioButton* button)
{
    // The clickable part of a wide radio button is its indicator and caption, at the left.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void closeAll()
{
    if (auto* alert = SingleInstance<wAlertPractMode>::current())
        alert->close();
    if (auto* chooser = SingleInstance<wChooseLevel>::current())
        chooser->close();
    QTest::qWait(1);
}
} // namespace

class ChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        // The sound driver without a device plays in real time, so sounds are heard as playing.
        QVERIFY(SoundPlayer::instance().length("sContinue.wav").count() > 0);
    }
    void init() { mGlobals::iPracticeMode = 0; }
    void cleanup()
    {
        closeAll();
        mGlobals::iTheFontSize = 12;
    }

    void opensResetAndWithNoModeAfterStart()
    {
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

    void choosingAModeRecordsIt()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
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
        QTRY_VERIFY(!SoundPlayer::instance().isPlaying("sContinue.wav"));
        mGlobals::iPracticeMode = 5;
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(modeButton(chooser, 5)->isChecked());
        QVERIFY(!SoundPlayer::instance().isPlaying("sContinue.wav")); // showing it is silent
        mGlobals::iPracticeMode = 0;
        clickRadio(modeButton(chooser, 5));
        QVERIFY(SoundPlayer::instance().isPlaying("sContinue.wav"));
        QCOMPARE(mGlobals::iPracticeMode, 5);
        QVERIFY(modeButton(chooser, 5)->isChecked());
    }

    void beginWithoutModeShowsOneAlertAndStays()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        chooser->PushButton1_Action();
        QCOMPARE(mGlobals::iTotalQuestions, 10);
        wAlertPractMode* alert = SingleInstance<wAlertPractMode>::current();
        QVERIFY(alert);
        QVERIFY(!chooser->isClosed());
        QCOMPARE(control<QLabel>(alert, "StaticText1")->text(), QString("Select a practice mode."));
        QCOMPARE(alert->content()->size(), QSize(425, 90));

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
        QPointer<wAlertPractMode> watched(alert);
        QTest::mouseClick(control<QPushButton>(alert, "PushButton1"), Qt::LeftButton);
        QTRY_VERIFY(!watched);
    }

    void appearance_data() { test::addBaseSizeRows(); }

    void appearance()
    {
        QFETCH(int, base);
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
