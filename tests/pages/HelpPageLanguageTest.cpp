/*
 * Checks that help pages are looked up first in the installed language's subfolder of the bundle's
 * Resources, and otherwise in the top-level English page. initTestCase builds a throw-away bundle
 * with an English and a German opening page and an English-only general page, then points
 * BundlePaths at the bundle's MacOS folder. Each row installs one language and reads one page
 * through HelpPages::page. cleanupTestCase clears the executable folder again, so later tests do
 * not resolve pages against this bundle.
 */
#include "pages/HelpPages.h"
#include "platform/BundlePaths.h"
#include "platform/Languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

// A bundle whose opening page is in English and German, and whose general page only in English.
class HelpPageLanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;

    // Writes text under the fixture bundle's Resources and creates any missing folders first. It
    // returns false if a folder cannot be made, the file cannot be opened, or fewer bytes than
    // given were written.
    bool write(const QString& relativePath, const QByteArray& text)
    {
        QFile file(
            m_root.filePath(QStringLiteral("Vumo Tallimo.app/Contents/Resources/") + relativePath));
        return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(text) == text.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(write("ReadMeFirstMac0.txt", "Welcome\n"));
        QVERIFY(write("de/ReadMeFirstMac0.txt", "Willkommen\n"));
        QVERIFY(write("ReadMeFirstMac1.txt", "How a round goes\n"));
        QVERIFY(QDir().mkpath(m_root.filePath("Vumo Tallimo.app/Contents/MacOS")));
        // The MacOS folder is created just above because page lookup is pointed at it, with
        // Resources as its sibling inside Contents.
        BundlePaths::setExecutableDir(m_root.filePath("Vumo Tallimo.app/Contents/MacOS"));
    }
    void cleanupTestCase() { BundlePaths::setExecutableDir({}); }

    void findsThePageInTheProgramsLanguageFirst_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("German page") << "de"
                                     << "ReadMeFirstMac0.txt"
                                     << "Willkommen\n";
        QTest::newRow("no German page: English") << "de"
                                                 << "ReadMeFirstMac1.txt"
                                                 << "How a round goes\n";
        // French installs as a catalogue, as the language check below requires, but has no pages
        // at all, so the English text comes back.
        QTest::newRow("no French pages: English") << "fr"
                                                  << "ReadMeFirstMac0.txt"
                                                  << "Welcome\n";
        QTest::newRow("English") << "en"
                                 << "ReadMeFirstMac0.txt"
                                 << "Welcome\n";
    }
    void findsThePageInTheProgramsLanguageFirst()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        // The row fails if install reports any language other than the requested one, so any
        // English text that follows comes from the page lookup's own fallback.
        QCOMPARE(Languages::install(QStringLiteral("probe"), QStringLiteral(PROBE_CATALOGUES),
                                    {language})
                     .language,
                 language);
        QTEST(HelpPages::page(page), "text");
    }
};

QTEST_GUILESS_MAIN(HelpPageLanguageTest)
#include "HelpPageLanguageTest.moc"
