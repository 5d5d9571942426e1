/*
 * Checks that help pages are read from the Resources folder at most once per run and then kept.
 * The cases cover a missing page, a page that reappears or changes on disk, mixed line endings,
 * and a Resources folder that has been removed. initTestCase copies the ReadMe pages of the built
 * bundle into a temporary bundle and points BundlePaths at its MacOS folder. Each test then
 * changes files there before showing topics through showTopic, which opens or reuses the single
 * help window.
 */
#include "AppTest.h"
#include "HelpTestSupport.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "help/LinkLabel.h"
#include "help/wHelp.h"
#include "platform/BundlePaths.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace tallimo;
using test::control;

// Help pages are read once per run and kept, so every test here reads pages that no test before
// it has read, in a bundle of its own. The tests run in the order written.
class HelpPageCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString builtResources =
            test::builtBundleDir() + QStringLiteral("/Contents/Resources");
        // The temporary bundle mirrors the built bundle's Contents layout: MacOS for the
        // executable directory and Resources beside it.
        QVERIFY(QDir().mkpath(macosDir()));
        QVERIFY(QDir().mkpath(resourcesDir()));
        for (const QString& file : QDir(builtResources).entryList({"ReadMe*.txt"}, QDir::Files))
            QVERIFY(QFile::copy(builtResources + '/' + file, resourcesDir() + '/' + file));
        // Exactly eight pages must be copied. Fewer would leave later tests reading files that are
        // not there.
        QCOMPARE(QDir(resourcesDir()).entryList({"ReadMe*.txt"}).size(), 8);
        // Help now resolves its pages against this copy, which is why deleting and rewriting files
        // here changes what it finds.
        BundlePaths::setExecutableDir(macosDir());
    }
    void cleanup()
    {
        if (wHelp* help = SingleInstance<wHelp>::current())
            help->close();
        // Lets the close be processed, so the next test's showTopic starts from a closed window.
        QTest::qWait(1);
    }

    void missingPageIsEmptyWithoutAMessage()
    {
        // This page has not been read yet, so its absence is what help meets on the first read.
        QVERIFY(QFile::remove(resource("ReadMeFirstMac2.txt")));
        QTextEdit* page = showTopic("StaticText3");
        QCOMPARE(page->toPlainText(), QString());
        QVERIFY(test::shownMessages().isEmpty());
        QVERIFY(!findVisibleMessageBox());

        // The same page area is reused, and a later topic still loads its page despite the earlier
        // missing one.
        showTopic("StaticText2");
        QCOMPARE(page->toPlainText(), test::pageFile(resourcesDir(), "ReadMeFirstMac1.txt"));
    }

    void pageStaysEmptyAfterTheFileReturns()
    {
        // The file is back on disk, but the empty result from the first read is what gets shown.
        QVERIFY(QFile::copy(test::builtBundleDir() + "/Contents/Resources/ReadMeFirstMac2.txt",
                            resource("ReadMeFirstMac2.txt")));
        QCOMPARE(showTopic("StaticText3")->toPlainText(), QString());
    }

    void aPageIsReadOnlyOnce()
    {
        const QString before = test::pageFile(resourcesDir(), "ReadMeFirstMac1.txt");
        // This page was read in the first test, so rewriting it now must not change the text
        // shown.
        writeFile("ReadMeFirstMac1.txt", "Changed while the program runs.\n");
        QCOMPARE(showTopic("StaticText2")->toPlainText(), before);
    }

    void pagesAreUtf8WithAnyLineEnding_data()
    {
        // Every row reads a page of its own: a page once read is kept for the run.
        QTest::addColumn<QString>("topic");
        // Each row's bytes are written to disk as they are; shown is the text the page area must
        // display.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CRLF and LF") << "StaticText8"
                                     << "ReadMeFirst7.txt"
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "Copyright \xC2\xA9 2026\r\n"
                                                   "\xC2\xBD + \xC2\xBC = \xC2\xBE\r\n"
                                                   "Gr\xC3\xBC\xC3\x9F"
                                                   "e\n")
                                     << QString::fromUtf8("Copyright © 2026\n½ + ¼ = ¾\nGrüße\n");
        QTest::newRow("CR alone") << "StaticText4"
                                  << "ReadMeFirstMac3.txt"
                                  << QByteArray("What's new\r\rHalves \xC2\xBD\rQuarters\r")
                                  << QString::fromUtf8("What's new\n\nHalves ½\nQuarters\n");
        // CR LF counts as one break and a CR that follows it as another. So the input
        // "four\r\n\rend" shows "four", an empty line, then "end".
        QTest::newRow("all three mixed")
            << "StaticText5"
            << "ReadMeFirstMac4.txt" << QByteArray("one\r\ntwo\rthree\nfour\r\n\rend")
            << QString("one\ntwo\nthree\nfour\n\nend");
    }

    void pagesAreUtf8WithAnyLineEnding()
    {
        QFETCH(QString, topic);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        writeFile(file, bytes);
        // The topic is turned into a C string for showTopic.
        QCOMPARE(showTopic(qPrintable(topic))->toPlainText(), shown);
    }

    void withoutAResourcesFolderPagesAreEmpty()
    {
        // The whole folder is removed, and the topic asked for has not been read before, so help
        // must find nothing. It must still raise no message.
        QVERIFY(QDir(resourcesDir()).removeRecursively());
        QCOMPARE(showTopic("StaticText9")->toPlainText(), QString());
        QVERIFY(test::shownMessages().isEmpty());
        QVERIFY(!findVisibleMessageBox());
    }

private:
    QString macosDir() const { return m_folder.path() + "/Vumo Tallimo.app/Contents/MacOS"; }
    QString resourcesDir() const
    {
        return m_folder.path() + "/Vumo Tallimo.app/Contents/Resources";
    }
    QString resource(const QString& file) const { return resourcesDir() + '/' + file; }

    void writeFile(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(resource(fileName));
        // QVERIFY in this void helper records the failure and returns only from the helper. The
        // calling test goes on running.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Opens help (afresh unless it is open) and clicks a topic link; returns the page area.
    static QTextEdit* showTopic(const char* link)
    {
        // show() either raises the open help window or creates one.
        wHelp* help = SingleInstance<wHelp>::show();
        if (!QTest::qWaitForWindowExposed(help))
            qFatal("the help window was not shown");
        test::clickLink(control<LinkLabel>(help, QString::fromLatin1(link)));
        // Returns the same page area for as long as the window stays open, so callers may keep
        // this pointer across several clicks.
        return control<QTextEdit>(help, QStringLiteral("EditField1"));
    }

    static bool findVisibleMessageBox()
    {
        // Scans every top-level widget for a visible QMessageBox.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(window) && window->isVisible())
                return true;
        return false;
    }

    QTemporaryDir m_folder;
};

TALLIMO_APP_TEST_MAIN(HelpPageCacheTest)
#include "HelpPageCacheTest.moc"
