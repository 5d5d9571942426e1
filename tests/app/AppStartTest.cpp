#include "AppTest.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "chooser/wAlertPractMode.h"
#include "chooser/wChooseLevel.h"
#include "platform/Wait.h"

#include <QAction>
#include <QMenuBar>

using namespace tallimo;

class AppStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() { test::shownMessages().clear(); }

    void systemVersion_data()
    {
        QTest::addColumn<std::optional<std::int32_t>>("version");
        QTest::addColumn<bool>("passes");
        QTest::newRow("10.7.0 exactly") << std::optional<std::int32_t>(0x1070) << true;
        QTest::newRow("10.8") << std::optional<std::int32_t>(0x1080) << true;
        QTest::newRow("just below 10.7") << std::optional<std::int32_t>(0x106F) << false;
        QTest::newRow("10.6.8") << std::optional<std::int32_t>(0x1068) << false;
        QTest::newRow("no version query") << std::optional<std::int32_t>() << true;
    }

    void systemVersion()
    {
        QFETCH(std::optional<std::int32_t>, version);
        QFETCH(bool, passes);
        App* app = App::instance();
        app->setSystemVersionQuery([version] { return version; });
        mGlobals::sTheFont.clear();
        mGlobals::iTheFontSize = 0;

        QCOMPARE(app->Event_Open(), passes);
        if (passes) {
            QVERIFY(test::shownMessages().isEmpty());
            QVERIFY(!mGlobals::sTheFont.isEmpty());
            QCOMPARE(mGlobals::iTheFontSize, 12);
        } else {
            QCOMPARE(test::shownMessages(),
                     QStringList{"This version of this program requires Mac OS X 10.7 or higher."});
        }
        app->setSystemVersionQuery([] { return std::nullopt; });
        app->mCheckMacSystemRequirements();
    }

    void missingMultimediaEndsStartSilently()
    {
        App* app = App::instance();
        app->setMultimediaCheck([] { return false; });
        QVERIFY(!app->Event_Open());
        QVERIFY(test::shownMessages().isEmpty());
        app->setMultimediaCheck([] { return true; });
        QVERIFY(app->Event_Open());
    }

    void quitItemIsSetAtStart()
    {
        QAction* quit = App::instance()->menu().item(MenuItem::FileQuit);
        QCOMPARE(quit->text(), QString("Quit Vumo Tallimo"));
        QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(quit->menuRole(), QAction::QuitRole);
        QCOMPARE(App::instance()->menu().item(MenuItem::AppleAbout)->menuRole(),
                 QAction::AboutRole);
        QCOMPARE(App::instance()->menu().item(MenuItem::VutalHelp)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_H));
    }

    void everyWindowCarriesTheMenus()
    {
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QVERIFY(chooser);
        const QStringList titles = {"File", "Help"};
        QStringList shown;
        for (QAction* action : chooser->menuBar()->actions())
            shown << action->text();
        QCOMPARE(shown, titles);
        chooser->close();
    }

    void quitClosesEveryWindowThroughItsClosePath()
    {
        QPointer<wChooseLevel> chooser = SingleInstance<wChooseLevel>::show();
        mGlobals::iPracticeMode = 0;
        QPointer<wAlertPractMode> alert = SingleInstance<wAlertPractMode>::show();
        QVERIFY(chooser && alert);

        QCOMPARE(App::instance()->_FileQuit_Action(), false);
        QVERIFY(services().quitting);
        QVERIFY(chooser->isClosed());
        QVERIFY(alert->isClosed());
        QTRY_VERIFY(!chooser && !alert);
        services().quitting = false;
    }
};

TALLIMO_APP_TEST_MAIN(AppStartTest)
#include "AppStartTest.moc"
