/*
 * Opens the About window through the application menu and checks its size, control layout, texts,
 * colours, fonts and link behaviour against fixed values. Each test gets the window from
 * chooseAbout, which triggers the menu item and waits until the single wAbout instance is on
 * screen. cleanup closes that instance and resets the collection flag, the base font size and the
 * recorded URLs, so no setting from one row carries into the next. Data-driven tests set these
 * globals before the window is opened. Link clicks are judged by the URLs that m_opened collects.
 */
#include "AppTest.h"
#include "HelpTestSupport.h"
#include "OpenedUrls.h"
#include "TestBundle.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "help/LinkLabel.h"
#include "help/wAbout.h"

#include <QAction>
#include <QLabel>

using namespace tallimo;
using test::control;

namespace {
// These expectations come from build-time macros, so they follow whatever addresses the build
// defines.
const QString kProductPage = QString::fromUtf8(TALLIMO_PRODUCT_URL);
const QString kSupportEmail = QString::fromUtf8(TALLIMO_SUPPORT_EMAIL);
const QString kCollectorPage = QString::fromUtf8(TALLIMO_COLLECTOR_URL);
// Exact red expected on the two link labels in colours.
const QColor kLinkRed(0xED, 0x18, 0x1E);

// The About command as the menu gives it.
wAbout* chooseAbout()
{
    // Going through the menu item exercises the same path a user takes.
    App::instance()->menu().item(QStringLiteral("AppleAbout"))->trigger();
    wAbout* about = SingleInstance<wAbout>::current();
    // QVERIFY cannot be used in a function that returns a pointer, so a window that never appears
    // stops the run with qFatal. A null instance is returned as is, for the caller to check.
    if (about && !QTest::qWaitForWindowExposed(about))
        qFatal("the About window was not shown");
    return about;
}

// Finds a QLabel child by its object name, given as a Latin-1 literal.
QLabel* text(QWidget* window, const char* name)
{
    return control<QLabel>(window, QString::fromLatin1(name));
}
} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useBuiltBundle(); }
    void cleanup()
    {
        if (wAbout* about = SingleInstance<wAbout>::current())
            about->close();
        // Spins the event loop briefly so the close is processed before the next test opens the
        // window again.
        QTest::qWait(1);
        mGlobals::bMarkloActive = false;
        mGlobals::iTheFontSize = 12;
        m_opened.urls.clear();
    }

    void windowAndControlsInCreationOrder()
    {
        wAbout* about = chooseAbout();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("About"));
        // The content size is also the bound that collectionLineWrapsWithinItsBox checks the
        // collection line against.
        QCOMPARE(about->content()->size(), QSize(571, 356));
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(about->windowFlags() & Qt::WindowMinimizeButtonHint);

        // The comparison is order-sensitive, so this list must match the order in which the
        // widgets were added to the content.
        const QList<QPair<QString, QRect>> expected = {
            {"Canvas1", {132, 7, 392, 62}},      {"StaticText2", {432, 125, 101, 24}},
            {"StaticText5", {97, 182, 376, 20}}, {"StaticText3", {97, 207, 426, 20}},
            {"StaticText6", {97, 247, 415, 20}}, {"StaticText7", {97, 223, 392, 20}},
            {"StaticText8", {97, 263, 426, 21}}, {"stMarkloInfo", {97, 296, 426, 40}},
            {"Canvas3", {0, 7, 137, 133}},       {"Canvas4", {141, 72, 277, 91}}};
        QList<QPair<QString, QRect>> actual;
        // children() keeps insertion order unless raise() or lower() is called. Non-widget
        // children are skipped.
        for (QObject* child : about->content()->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                actual.append({widget->objectName(), widget->geometry()});
        QCOMPARE(actual, expected);
    }

    void canvasesShowTheirPictures_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QString>("picture");
        QTest::newRow("maker's name") << "Canvas1"
                                      << "VumoCompNamPict.bmp";
        QTest::newRow("maker's logo") << "Canvas3"
                                      << "Brenvak.bmp";
        QTest::newRow("product title") << "Canvas4"
                                       << "TallimoTitlePict";
    }

    void canvasesShowTheirPictures()
    {
        QFETCH(QString, canvas);
        QFETCH(QString, picture);
        // Equal cache keys occur only when both pixmaps share the same contents. So this checks
        // that the canvas holds the pixmap bundlePicture gives, not a redrawn copy.
        const QPixmap expected = bundlePicture(picture);
        QVERIFY(!expected.isNull());
        QCOMPARE(control<Canvas>(chooseAbout(), canvas)->backdrop().cacheKey(),
                 expected.cacheKey());
    }

    void texts_data()
    {
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<QString>("collectionLine");
        QTest::newRow("collection on") << true << "Vumo Marklo compatibility is active.";
        // With collection off, the line has two parts joined by a newline, and the second part is
        // the collector address.
        QTest::newRow("collection off")
            << false << "Collect score results automatically with Vumo Marklo.\n" + kCollectorPage;
    }

    void texts()
    {
        QFETCH(bool, collecting);
        QFETCH(QString, collectionLine);
        mGlobals::bMarkloActive = collecting;
        wAbout* about = chooseAbout();
        QCOMPARE(text(about, "StaticText2")->text(), QString("Version 2.2"));
        QCOMPARE(text(about, "StaticText3")->text(),
                 QString("Please send questions or comments to"));
        QCOMPARE(text(about, "StaticText6")->text(),
                 QString("Find info and any available updates on the web at"));
        QCOMPARE(text(about, "StaticText7")->text(), kSupportEmail);
        QCOMPARE(text(about, "StaticText8")->text(), kProductPage);
        QLabel* line = text(about, "stMarkloInfo");
        QCOMPARE(line->text(), collectionLine);
        // Counts the newlines: 0 when collection is on and 1 when it is off, so no wrapping is
        // hidden inside the text itself.
        QCOMPARE(line->text().count('\n'), collecting ? 0 : 1);
        // The label must be tall enough for two lines in either state.
        QVERIFY(2 * line->fontMetrics().lineSpacing() <= line->height());
        // Only presence is checked for this label's text.
        QVERIFY(!text(about, "StaticText5")->text().isEmpty());
    }

    void fixedTextsFitTheirControls()
    {
        wAbout* about = chooseAbout();
        for (const char* name : {"StaticText2", "StaticText3", "StaticText5", "StaticText6"}) {
            QLabel* label = text(about, name);
            // The label name is the failure message, so a failing row shows which label
            // overflowed. Only single-line width is measured.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("underlined");
        QTest::newRow("version") << "StaticText2" << QColor(Qt::black) << false;
        QTest::newRow("notice") << "StaticText5" << QColor(Qt::black) << false;
        QTest::newRow("questions") << "StaticText3" << QColor(Qt::black) << false;
        QTest::newRow("find info") << "StaticText6" << QColor(Qt::black) << false;
        QTest::newRow("e-mail link") << "StaticText7" << kLinkRed << true;
        QTest::newRow("web link") << "StaticText8" << kLinkRed << true;
        QTest::newRow("collection line") << "stMarkloInfo" << QColor(Qt::black) << false;
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QFETCH(bool, underlined);
        QLabel* label = control<QLabel>(chooseAbout(), name);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->font().underline(), underlined);
        // Masking keeps only the horizontal bits, so any vertical alignment is ignored.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    }

    void linksOpenTheirAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("e-mail") << "StaticText7" << false << QUrl("mailto:" + kSupportEmail);
        QTest::newRow("web page") << "StaticText8" << false << QUrl(kProductPage);
        // The collector link opens its page in both states, even when the line shows no address.
        QTest::newRow("collector, collection off")
            << "stMarkloInfo" << false << QUrl(kCollectorPage);
        QTest::newRow("collector, collection on") << "stMarkloInfo" << true << QUrl(kCollectorPage);
    }

    void linksOpenTheirAddress()
    {
        QFETCH(QString, link);
        QFETCH(bool, collecting);
        QFETCH(QUrl, url);
        mGlobals::bMarkloActive = collecting;
        // clickLink presses and releases at the label's centre, through its window.
        test::clickLink(control<LinkLabel>(chooseAbout(), link));
        QCOMPARE(m_opened.urls, QList<QUrl>{url});
    }

    void releaseAwayFromTheLinkStillOpensIt()
    {
        wAbout* about = chooseAbout();
        QWidget* mail = control<QWidget>(about, QStringLiteral("StaticText7"));
        QWindow* window = about->windowHandle();
        // Press coordinates are mapped into the window, because the events are sent to the window
        // handle rather than the label.
        QTest::mousePress(window, Qt::LeftButton, {}, mail->mapTo(about, mail->rect().center()));
        // The release happens well away from the e-mail label, yet exactly one mailto URL must
        // still be recorded.
        QTest::mouseMove(window, QPoint(20, 330));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, 330));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl("mailto:" + kSupportEmail)});
    }

    void aboutAgainRaisesTheSameWindow()
    {
        QPointer<wAbout> first = chooseAbout();
        // A second About command must return the same object, not build another window.
        QCOMPARE(chooseAbout(), first.data());
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<wAbout*>(window) && window->isVisible();
        QCOMPARE(open, 1);

        first->close();
        // QPointer becomes null only when the window is destroyed. QTRY_VERIFY waits until closing
        // has led to deletion.
        QTRY_VERIFY(!first);
        QVERIFY(!SingleInstance<wAbout>::current());
        // Once the old window is gone, the command can create a new one.
        QVERIFY(chooseAbout());
    }

    void collectionLineWrapsWithinItsBox_data()
    {
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<int>("base");
        // Four rows: off and on, each at base sizes 12 and 14.
        for (bool collecting : {false, true})
            for (int base : {12, 14})
                QTest::addRow("%s, base %d", collecting ? "on" : "off", base) << collecting << base;
    }

    void collectionLineWrapsWithinItsBox()
    {
        QFETCH(bool, collecting);
        QFETCH(int, base);
        mGlobals::bMarkloActive = collecting;
        mGlobals::iTheFontSize = base;
        QLabel* line = text(chooseAbout(), "stMarkloInfo");
        QVERIFY(line->wordWrap());
        QCOMPARE(line->width(), 426);
        // heightForWidth at the fixed width of 426 gives the wrapped text's height, which must fit
        // the label. With the layout above, the bottom is 296 + 40 - 1 = 335, which is below 356.
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
        QVERIFY(line->geometry().bottom() < 356);
    }

    void textsKeepSize12_data() { test::addBaseSizeRows(); }

    void textsKeepSize12()
    {
        QFETCH(int, base);
        // The base size changes, yet every label below must stay at 12 pixels in the shared font
        // family.
        mGlobals::iTheFontSize = base;
        wAbout* about = chooseAbout();
        for (const char* name : {"StaticText2", "StaticText3", "StaticText5", "StaticText6",
                                 "StaticText7", "StaticText8", "stMarkloInfo"}) {
            QLabel* label = text(about, name);
            QCOMPARE(label->font().pixelSize(), 12);
            QCOMPARE(label->font().family(), mGlobals::sTheFont);
        }
    }

private:
    test::OpenedUrls m_opened;
};

TALLIMO_APP_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
