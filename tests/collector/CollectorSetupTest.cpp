/*
 * Checks the collector's command-line parsing and the language of its help text.
 * parseCollectorOptions takes an argument list with the program name first and returns either
 * options or an exit code with a message. installCollectorTranslations chooses the language that
 * message is written in, and each help row switches it and then sets English back.
 */
#include "CollectorOptions.h"
#include "CollectorTranslations.h"

#include <QRegularExpression>
#include <QTest>

using namespace tallimo::collector;

class CollectorSetupTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void helpInTheUsersLanguage_data();
    void helpInTheUsersLanguage();
};

void CollectorSetupTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Besides -1 for a command line that must parse, rows use 0 for the help exit and 2 for a
    // refused command line, and both of those must come with a message and no options.
    QTest::addColumn<int>("exitCode"); // -1: runs
    QTest::addColumn<QString>("programId");
    QTest::addColumn<qint64>("count");     // 0: none
    QTest::addColumn<qint64>("timeoutMs"); // 0: none
    QTest::newRow("program id") << QStringList{"class-4b"} << -1 << "class-4b" << 0LL << 0LL;
    // The timeout is given in seconds and compared in milliseconds, so 2.5 becomes 2500.
    QTest::newRow("count and timeout") << QStringList{"-n", "3", "--timeout", "2.5", "class-4b"}
                                       << -1 << "class-4b" << 3LL << 2500LL;
    // A key file alone is accepted with an empty program id, but a key file together with an id is
    // refused.
    QTest::newRow("key file") << QStringList{"--key-file", "k"} << -1 << "" << 0LL << 0LL;
    QTest::newRow("help") << QStringList{"--help"} << 0 << "" << 0LL << 0LL;
    QTest::newRow("nothing to collect for") << QStringList{} << 2 << "" << 0LL << 0LL;
    QTest::newRow("id and key file") << QStringList{"-k", "k", "class-4b"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("two ids") << QStringList{"a1234", "b1234"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("empty id") << QStringList{""} << 2 << "" << 0LL << 0LL;
    QTest::newRow("count 0") << QStringList{"-n", "0", "class-4b"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("count not a number") << QStringList{"-n", "x", "c1234"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("negative timeout") << QStringList{"-t", "-1", "c1234"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("timeout too long") << QStringList{"-t", "1e9", "c1234"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("sqlite database")
        << QStringList{"-d", "sqlite:r.sqlite", "c1234"} << -1 << "c1234" << 0LL << 0LL;
    QTest::newRow("postgresql database")
        << QStringList{"--database", "postgresql://t@db/marklo", "--classroom", "4b", "c1234"} << -1
        << "c1234" << 0LL << 0LL;
    // A password, whether in the URL or as a query option, is refused, and commandLine checks that
    // the refusal message does not echo it.
    QTest::newRow("password in the url")
        << QStringList{"--database", "postgresql://t:Geheim99@db/marklo", "c1234"} << 2 << "" << 0LL
        << 0LL;
    QTest::newRow("password option")
        << QStringList{"--database", "postgresql://t@db/marklo?password=Geheim99", "c1234"} << 2
        << "" << 0LL << 0LL;
    // --classroom is refused when no --database is given.
    QTest::newRow("classroom without database")
        << QStringList{"--classroom", "4b", "c1234"} << 2 << "" << 0LL << 0LL;
    QTest::newRow("unknown option") << QStringList{"--port", "1", "c1234"} << 2 << "" << 0LL << 0LL;
}

void CollectorSetupTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, programId);
    QFETCH(qint64, count);
    QFETCH(qint64, timeoutMs);
    // The program name is put first so the list has the shape of a full argv.
    const ParsedOptions parsed =
        parseCollectorOptions(QStringList{QStringLiteral("tallimo-collector")} + arguments);
    if (exitCode >= 0) {
        QVERIFY(!parsed.options);
        QCOMPARE(parsed.exitCode, exitCode);
        QVERIFY(!parsed.message.isEmpty());
        QVERIFY2(!parsed.message.contains(QStringLiteral("Geheim99")), qPrintable(parsed.message));
        return;
    }
    QVERIFY2(parsed.options, qPrintable(parsed.message));
    QCOMPARE(parsed.options->programId, programId);
    // value_or(0) lets rows write 0 for an option that was not given.
    QCOMPARE(parsed.options->count.value_or(0), count);
    QCOMPARE(parsed.options->timeoutMs.value_or(0), timeoutMs);
}

void CollectorSetupTest::helpInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstWords");
    QTest::newRow("English") << "en"
                             << "Collects the results";
    QTest::newRow("German") << "de"
                            << "Sammelt die Ergebnisse";
    QTest::newRow("French") << "fr"
                            << "Recueille";
    QTest::newRow("Spanish") << "es"
                             << "Recoge";
    QTest::newRow("Ukrainian") << "uk"
                               << "Збирає результати";
}

// The whole description is translated, and its example command keeps its line continuation.
void CollectorSetupTest::helpInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, firstWords);
    QVERIFY(installCollectorTranslations({language}));
    const ParsedOptions parsed = parseCollectorOptions({"tallimo-collector", "--help"});
    // English is set back right after parsing, before any check can fail and return, so no later
    // row or test runs in another language.
    installCollectorTranslations({"en"});
    QCOMPARE(parsed.exitCode, 0);
    // The first words show the help is translated. The pattern below wants a quoted name on the
    // --classroom line, then a backslash, a line break and six spaces before --database, so a
    // translation cannot drop or reflow the continuation.
    QVERIFY2(parsed.message.contains(firstWords), qPrintable(parsed.message));
    // The example's classroom name is the language's own ("Raum 4").
    QVERIFY2(parsed.message.contains(
                 QRegularExpression("--classroom \"[^\"\n]+\" \\\\\n      --database")),
             qPrintable(parsed.message));
}

QTEST_GUILESS_MAIN(CollectorSetupTest)
#include "CollectorSetupTest.moc"
