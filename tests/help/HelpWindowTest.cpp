/*
 * Checks the Help window, opened from the application menu against the built bundle. It covers the
 * window's size and flags, each link's geometry, text, colour, alignment and font, the page each
 * topic loads, and the web link. It also checks that opening Help and About does not disturb a
 * running drill round. Expected page text is read straight from the bundle's files with pageFile,
 * so the checks follow whatever pages the bundle holds. cleanup closes the window, flushes
 * deferred deletions and resets the base font size and the recorded URLs before the next test.
 */
#include "AppTest.h"
#include "DrillRound.h"
#include "HelpTestSupport.h"
#include "OpenedUrls.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "drill/DrillWindow.h"
#include "help/LinkLabel.h"
#include "help/ProductAddresses.h"
#include "help/wAbout.h"
#include "help/wHelp.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

using namespace tallimo;
using test::control;

namespace {
QString resourcesDir()
{
    return test::builtBundleDir() + QStringLiteral("/Contents/Resources");
}

QString bundlePage(const QString& fileName)
{
    return test::pageFile(resourcesDir(), fileName);
}

// The first file is the opening page. The other seven are reached through links 2 to 5 and 7 to 9;
// there is no link 6.
const QStringList kPageFiles = {"ReadMeFirstMac0.txt", "ReadMeFirstMac1.txt", "ReadMeFirstMac2.txt",
                                "ReadMeFirstMac3.txt", "ReadMeFirstMac4.txt", "ReadMeFirst6.txt",
                                "ReadMeFirst7.txt",    "ReadMeFirstMac8.txt"};

// The Help command as the menu gives it.
wHelp* chooseHelp()
{
    App::instance()->menu().item(MenuItem::VutalHelp)->trigger();
    // The instance may be null, and callers check for that. Only a window that exists but never
    // appears stops the run.
    wHelp* help = SingleInstance<wHelp>::current();
    if (help && !QTest::qWaitForWindowExposed(help))
        qFatal("the help window was not shown");
    return help;
}

QTextEdit* pageArea(wHelp* help)
{
    return control<QTextEdit>(help, QStringLiteral("EditField1"));
}

int visibleHelpWindows()
{
    int count = 0;
    // Counts the visible top-level wHelp windows, to catch a second copy.
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<wHelp*>(window) && window->isVisible();
    return count;
}
} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useBuiltBundle(); }
    void cleanup()
    {
        if (wHelp* help = SingleInstance<wHelp>::current())
            help->close();
        // Destroys any window whose deletion was posted on close, so the next chooseHelp starts
        // with a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mGlobals::iTheFontSize = 12;
        m_opened.urls.clear();
    }

    void bundleHoldsEightDistinctUtf8Pages()
    {
        QSet<QString> texts;
        for (const QString& file : kPageFiles) {
            const QString text = bundlePage(file);
            // Each file is checked on its own, and its name is the failure message. More than 200
            // characters rules out an empty or truncated page.
            QVERIFY2(text.size() > 200, qPrintable(file));
            // No replacement character means every byte sequence was decoded as valid UTF-8.
            QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(file));
            // The page must contain no text still holding the @TALLIMO_ marker.
            QVERIFY2(!text.contains(QStringLiteral("@TALLIMO_")), qPrintable(file));
            texts.insert(text);
        }
        // The set size equals the file count only if no two pages are identical.
        QCOMPARE(texts.size(), kPageFiles.size());
    }

    void opensWithTheOpeningPage()
    {
        wHelp* help = chooseHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QString("Help"));
        QCOMPARE(help->content()->size(), QSize(700, 500));
        QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(help->windowFlags() & Qt::WindowMinimizeButtonHint);
        // Close and minimise are required, and maximise must be absent.
        QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
        QTextEdit* page = pageArea(help);
        QVERIFY(page->isReadOnly());
        QCOMPARE(page->toPlainText(), bundlePage("ReadMeFirstMac0.txt"));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        const QColor red(0xFF, 0x00, 0x00), blue(0x00, 0x00, 0xFF);
        const int left = Qt::AlignLeft;
        QTest::newRow("web link") << "StaticText1" << QRect(201, 473, 493, 20)
                                  << ProductAddresses::productPage() << red
                                  << int(Qt::AlignHCenter);
        QTest::newRow("2") << "StaticText2" << QRect(20, 32, 175, 20) << "General Information"
                           << blue << left;
        QTest::newRow("3") << "StaticText3" << QRect(20, 62, 175, 20) << "System Requirements"
                           << blue << left;
        QTest::newRow("4") << "StaticText4" << QRect(20, 92, 175, 20)
                           << "What's new in this version?" << blue << left;
        QTest::newRow("5") << "StaticText5" << QRect(20, 122, 175, 20)
                           << "Frequently Asked Questions" << blue << left;
        QTest::newRow("7") << "StaticText7" << QRect(20, 182, 175, 20) << "Support" << blue << left;
        QTest::newRow("8") << "StaticText8" << QRect(20, 212, 175, 20) << "Use and Distribution"
                           << blue << left;
        QTest::newRow("9") << "StaticText9" << QRect(20, 242, 175, 20) << "Other Titles" << blue
                           << left;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        wHelp* help = chooseHelp();
        auto* link = control<LinkLabel>(help, name);
        QCOMPARE(link->geometry(), geometry);
        QCOMPARE(link->text(), text);
        QCOMPARE(link->palette().color(QPalette::WindowText), colour);
        QVERIFY(link->font().underline());
        QCOMPARE(int(link->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QVERIFY(link->isVisible());
        QCOMPARE(pageArea(help)->geometry(), QRect(201, 8, 493, 461));
        // No link 6 exists, matching the seven topic rows below.
        QVERIFY(!help->findChild<QWidget*>(QStringLiteral("StaticText6")));
    }

    void topicLinkShowsItsPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("file");
        QTest::newRow("General Information") << "StaticText2"
                                             << "ReadMeFirstMac1.txt";
        QTest::newRow("System Requirements") << "StaticText3"
                                             << "ReadMeFirstMac2.txt";
        QTest::newRow("What's new") << "StaticText4"
                                    << "ReadMeFirstMac3.txt";
        QTest::newRow("FAQ") << "StaticText5"
                             << "ReadMeFirstMac4.txt";
        QTest::newRow("Support") << "StaticText7"
                                 << "ReadMeFirst6.txt";
        QTest::newRow("Use and Distribution") << "StaticText8"
                                              << "ReadMeFirst7.txt";
        QTest::newRow("Other Titles") << "StaticText9"
                                      << "ReadMeFirstMac8.txt";
    }

    void topicLinkShowsItsPage()
    {
        QFETCH(QString, link);
        QFETCH(QString, file);
        wHelp* help = chooseHelp();
        test::clickLink(control<LinkLabel>(help, link));
        QCOMPARE(pageArea(help)->toPlainText(), bundlePage(file));
        // Topic links change only the page shown; they must open no URL.
        QVERIFY(m_opened.urls.isEmpty());
    }

    void pagesShowNonAsciiText()
    {
        wHelp* help = chooseHelp();
        test::clickLink(control<LinkLabel>(help, QStringLiteral("StaticText8")));
        // Checks that a non-ASCII character in this page survives the UTF-8 read.
        QVERIFY(pageArea(help)->toPlainText().contains(QStringLiteral("Copyright © 2026 Vumo.")));
    }

    void releaseOutsideTheLinkStillLoadsItsTopic_data()
    {
        QTest::addColumn<QString>("releaseOver");
        QTest::newRow("another topic link") << "StaticText9";
        QTest::newRow("the text area") << "EditField1";
    }

    void releaseOutsideTheLinkStillLoadsItsTopic()
    {
        QFETCH(QString, releaseOver);
        wHelp* help = chooseHelp();
        QWidget* support = control<QWidget>(help, QStringLiteral("StaticText7"));
        QWidget* target = control<QWidget>(help, releaseOver);
        // The press is on the Support link and the release is over another widget. The page shown
        // must be Support's, not the release target's.
        const QPoint press = support->mapTo(help, support->rect().center());
        const QPoint release = target->mapTo(help, target->rect().center());
        QTest::mousePress(help->windowHandle(), Qt::LeftButton, {}, press);
        // Moving before the release makes the pointer really leave the link.
        QTest::mouseMove(help->windowHandle(), release);
        QTest::mouseRelease(help->windowHandle(), Qt::LeftButton, {}, release);
        QCOMPARE(pageArea(help)->toPlainText(), bundlePage("ReadMeFirst6.txt"));
    }

    void webLinkOpensTheProductPage()
    {
        wHelp* help = chooseHelp();
        test::clickLink(control<LinkLabel>(help, QStringLiteral("StaticText1")));
        // The product page is recorded once, and the page area keeps the opening page.
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(ProductAddresses::productPage())});
        QCOMPARE(pageArea(help)->toPlainText(), bundlePage("ReadMeFirstMac0.txt"));
    }

    void helpAgainRaisesTheSameWindowWithItsPage()
    {
        wHelp* help = chooseHelp();
        test::clickLink(control<LinkLabel>(help, QStringLiteral("StaticText7")));
        // A second Help command returns the same window and keeps the topic already shown.
        QCOMPARE(chooseHelp(), help);
        QCOMPARE(visibleHelpWindows(), 1);
        QCOMPARE(pageArea(help)->toPlainText(), bundlePage("ReadMeFirst6.txt"));
    }

    void reopeningShowsTheOpeningPage()
    {
        QPointer<wHelp> first = chooseHelp();
        test::clickLink(control<LinkLabel>(first, QStringLiteral("StaticText7")));
        first->close();
        // Waits for the closed window to be destroyed. Only then does the next chooseHelp build a
        // new one, which starts on the opening page.
        QTRY_VERIFY(!first);
        QVERIFY(!SingleInstance<wHelp>::current());
        wHelp* second = chooseHelp();
        QVERIFY(second);
        QCOMPARE(pageArea(second)->toPlainText(), bundlePage("ReadMeFirstMac0.txt"));
        QCOMPARE(visibleHelpWindows(), 1);
    }

    void helpAndAboutLeaveARoundAsItWas()
    {
        DrillWindow* drill = test::startRound(1);
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowExposed(drill));
        auto* answer = control<QRadioButton>(drill, QStringLiteral("RadioButton2"));
        // The click lands 6 pixels in from the left edge, halfway down the button.
        QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(6, answer->height() / 2));
        // Collects the question label and the four answer texts, so the problem shown can be
        // compared before and after.
        const auto problemShown = [drill] {
            QStringList texts{control<QLabel>(drill, QStringLiteral("StaticText1"))->text()};
            for (int position = 1; position <= 4; ++position)
                texts << control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position))
                             ->text();
            return texts;
        };
        const QStringList problem = problemShown();
        const int remaining = mGlobals::iQuestionsRemaining;

        QVERIFY(chooseHelp());
        App::instance()->menu().item(MenuItem::AppleAbout)->trigger();
        wAbout* about = SingleInstance<wAbout>::current();
        QVERIFY(about);
        about->close();
        SingleInstance<wHelp>::current()->close();
        // Flushes the deletions of both closed windows before the round is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!drill->isClosed());
        QCOMPARE(problemShown(), problem);
        QVERIFY(answer->isChecked());
        // Score and remaining count must be where they stood before Help and About were opened.
        QCOMPARE(mGlobals::iScore, 0);
        QCOMPARE(mGlobals::iQuestionsRemaining, remaining);
        drill->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void appearance_data() { test::addBaseSizeRows(); }

    void appearance()
    {
        QFETCH(int, base);
        mGlobals::iTheFontSize = base;
        wHelp* help = chooseHelp();
        // The page area uses base + 2. With base 14, the page and the web link show 16 pixels and
        // the topic links 14.
        QCOMPARE(pageArea(help)->font().pixelSize(), base + 2);
        QCOMPARE(pageArea(help)->font().family(), mGlobals::sTheFont);
        QCOMPARE(pageArea(help)->document()->defaultFont().pixelSize(), base + 2);
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9}) {
            auto* link = control<LinkLabel>(help, QStringLiteral("StaticText%1").arg(n));
            QCOMPARE(link->font().pixelSize(), n == 1 ? base + 2 : base);
            QCOMPARE(link->font().family(), mGlobals::sTheFont);
            QVERIFY(link->font().underline());
        }
    }

private:
    test::OpenedUrls m_opened;
};

TALLIMO_APP_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
