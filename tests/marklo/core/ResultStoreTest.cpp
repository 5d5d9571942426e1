// The same cases run against SQLite and, when MARKLO_TEST_POSTGRES names a server that the test
// script started, against PostgreSQL.
#include "ResultStore.h"

#include "ResultFromRecord.h"
#include "StoreTestDatabase.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace tallimo::marklo;

// The target is chosen once for the whole run. init() empties it before every test function and
// every data row, so each case starts from a blank database and counts and ids start fresh.
class ResultStoreTest : public QObject {
    Q_OBJECT

private:
    // Holds the SQLite file when no PostgreSQL server is named, and goes away with the test
    // object.
    QTemporaryDir m_dir;
    DatabaseTarget m_target;
    // Decides whether dropEverything deletes files or drops tables.
    bool m_postgres = false;

    // Builds the record as it arrives over the wire and parses it the way live data is parsed. The
    // receipt time carries 250 ms, so the round trip must keep milliseconds.
    StoredResult sample(const QString& name, int mode = 2, int score = 7)
    {
        const QString record =
            name + QStringLiteral(",Vumo Tallimo 2.2,") + modeLineFor(mode) +
            QStringLiteral("\nYou scored %1 correct out of 10 questions.,9:41 AM 3/14/26")
                .arg(score);
        return resultFromReport(
            tallimo::scoreReportOf(
                record, QHostAddress(QStringLiteral("10.1.2.3")), 50000,
                QDateTime(QDate(2026, 3, 14), QTime(9, 41, 5, 250), QTimeZone::utc())),
            QStringLiteral("Room 4"));
    }
    // Maps modes 1 to 5 to the mode lines the parser recognises. Mode 0 and out-of-range modes
    // give an empty line, since QStringList::value returns a default string past the end.
    static QString modeLineFor(int mode);
    void dropEverything();
    // A second named connection beside the store, with its own session. The caller must close it
    // and let the handle go out of scope before removeDatabase, as the blocks below do.
    QSqlDatabase rawConnection(const QString& name)
    {
        return tallimo::marklo::addDatabaseConnection(m_target, name);
    }

private slots:
    void initTestCase();
    void init();
    void storesEveryFieldAndReadsItBack();
    void storesHostileTextUnchangedAndHarmless_data();
    void storesHostileTextUnchangedAndHarmless();
    void committedResultsSurviveAnotherConnection();
    void upgradesAnOldSchemaKeepingItsResults();
    void refusesADatabaseFromANewerMarklo();
    void lessonsGroupTheirResults();
    void resultsAfterAnIdAreOnlyTheNewOnes();
};

QString ResultStoreTest::modeLineFor(int mode)
{
    static const QStringList lines = {{},
                                      QStringLiteral("Skill Level 1: Simple Recognition"),
                                      QStringLiteral("Skill Level 4: Addition Practice"),
                                      QStringLiteral("Skill Level 4: Subtraction Practice"),
                                      QStringLiteral("Skill Level 3: Reduce Fractions"),
                                      QStringLiteral("Skill Level 2: Estimate Fractional Values")};
    return lines.value(mode);
}

// With MARKLO_TEST_POSTGRES set, every case runs against that server; otherwise against an SQLite
// file in m_dir. An unreadable variable fails the whole run here, with the parse error.
void ResultStoreTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    const auto target = tallimo::marklo::test::storeTestTarget(
        QDir(m_dir.path()), QStringLiteral("marklo.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
    m_postgres = m_target.kind == tallimo::marklo::DatabaseTarget::Kind::PostgreSQL;
}

void ResultStoreTest::dropEverything()
{
    // For SQLite, the database file and its -wal and -shm side files are removed. A leftover
    // journal could otherwise bring rows back into the next test.
    if (!m_postgres) {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_target.sqlitePath + suffix);
        return;
    }
    {
        QSqlDatabase db = rawConnection(QStringLiteral("drop"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // All three tables are dropped in one statement, so the next open creates the latest
        // schema from nothing.
        QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS results, lessons, marklo_schema")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
}

void ResultStoreTest::init()
{
    dropEverything();
}

void ResultStoreTest::storesEveryFieldAndReadsItBack()
{
    ResultStore store;
    // Opening a blank database must create the schema at the latest version.
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    QCOMPARE(store.schemaVersion(), ResultStore::latestSchemaVersion());
    StoredResult result = sample(QStringLiteral("Zoë"), 4, 9);
    // addResult writes the new id back into `result`, which is why it is passed as a modifiable
    // object.
    QVERIFY2(store.addResult(result), qPrintable(store.lastError()));
    QVERIFY(result.id > 0);

    const std::vector<StoredResult> read = store.results();
    QCOMPARE(read.size(), size_t(1));
    const StoredResult& back = read.front();
    QCOMPARE(back.id, result.id);
    QCOMPARE(back.pupilName, QStringLiteral("Zoë"));
    QCOMPARE(back.product, QStringLiteral("Vumo Tallimo 2.2"));
    QCOMPARE(back.modeLine, QStringLiteral("Skill Level 3: Reduce Fractions"));
    QCOMPARE(back.scoreLine, QStringLiteral("You scored 9 correct out of 10 questions."));
    QCOMPARE(back.timeText, QStringLiteral("9:41 AM 3/14/26"));
    QCOMPARE(back.mode, 4);
    QCOMPARE(back.score, 9);
    QCOMPARE(back.total, 10);
    // The receipt time must come back equal to the millisecond and in UTC.
    QCOMPARE(back.receivedUtc,
             QDateTime(QDate(2026, 3, 14), QTime(9, 41, 5, 250), QTimeZone::utc()));
    QCOMPARE(back.sender, QStringLiteral("10.1.2.3"));
    QCOMPARE(back.classroom, QStringLiteral("Room 4"));
}

// Every name must come back exactly as given, except NUL, which is stored as U+FFFD. Ten thousand
// characters must not be shortened.
void ResultStoreTest::storesHostileTextUnchangedAndHarmless_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE results; --")
                         << QStringLiteral("x'); DROP TABLE results; --");
    QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"http://x\")")
                             << QStringLiteral("=HYPERLINK(\"http://x\")");
    QTest::newRow("controls") << QStringLiteral("a\x1b[31mb\tc\r\nd\x7f")
                              << QStringLiteral("a\x1b[31mb\tc\r\nd\x7f");
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                         << QStringLiteral("a\uFFFDb");
    const QString long10k(10000, QLatin1Char('W'));
    QTest::newRow("10000 characters") << long10k << long10k;
}

void ResultStoreTest::storesHostileTextUnchangedAndHarmless()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    StoredResult result = sample(name);
    QVERIFY2(store.addResult(result), qPrintable(store.lastError()));
    // A plain second row checks that the odd name did not break later inserts. results() lists
    // rows in insertion order, so the odd name is read[0].
    StoredResult second = sample(QStringLiteral("Ann"));
    QVERIFY2(store.addResult(second), qPrintable(store.lastError()));
    const std::vector<StoredResult> read = store.results();
    QCOMPARE(read.size(), size_t(2));
    QCOMPARE(read[0].pupilName, stored);
    QCOMPARE(read[0].score, 7);
    QCOMPARE(read[1].pupilName, QStringLiteral("Ann"));
}

void ResultStoreTest::committedResultsSurviveAnotherConnection()
{
    ResultStore writer;
    QVERIFY2(writer.open(m_target), qPrintable(writer.lastError()));
    for (int i = 0; i < 5; ++i) {
        StoredResult result = sample(QStringLiteral("Pupil %1").arg(i));
        QVERIFY2(writer.addResult(result), qPrintable(writer.lastError()));
    }
    // A second program (another classroom's Marklo, or the collector) sees every committed row
    // while the first still holds its connection.
    ResultStore reader;
    QVERIFY2(reader.open(m_target), qPrintable(reader.lastError()));
    // The reader sees all five rows the writer committed. The writer then sees the reader's
    // insert, for 6, while both stores stay open.
    QCOMPARE(reader.resultCount(), qint64(5));
    StoredResult more = sample(QStringLiteral("From the reader"));
    QVERIFY(reader.addResult(more));
    QCOMPARE(writer.resultCount(), qint64(6));
}

void ResultStoreTest::upgradesAnOldSchemaKeepingItsResults()
{
    {
        ResultStore old;
        // The second argument pins the schema version the store creates, here 1.
        QVERIFY2(old.open(m_target, 1), qPrintable(old.lastError()));
        QCOMPARE(old.schemaVersion(), 1);
    }
    // Version 1 has no lesson column: a row as that version stored it.
    {
        QSqlDatabase db = rawConnection(QStringLiteral("v1"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Only the columns of version 1 are named, so a lesson column has no part in this insert.
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO results (pupil_name, product, mode_line, score_line, time_text, mode,"
            " score, total, received_utc, sender, classroom) VALUES ('Old', 'Vumo Tallimo 2.2',"
            " 'm', 's', 't', 1, 3, 10, '2026-01-05T10:00:00.000Z', '10.0.0.9', 'Room 1')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    ResultStore store;
    // Opening without a pinned version must upgrade the schema in place. The old row is kept, with
    // lesson id 0, and startLesson then works on the upgraded database.
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    QCOMPARE(store.schemaVersion(), ResultStore::latestSchemaVersion());
    const std::vector<StoredResult> read = store.results();
    QCOMPARE(read.size(), size_t(1));
    QCOMPARE(read[0].pupilName, QStringLiteral("Old"));
    QCOMPARE(read[0].score, 3);
    QCOMPARE(read[0].lessonId, qint64(0));
    QVERIFY(store.startLesson(QStringLiteral("After the upgrade"), QStringLiteral("Room 1"),
                              QDateTime::currentDateTimeUtc()));
}

void ResultStoreTest::refusesADatabaseFromANewerMarklo()
{
    {
        ResultStore store;
        QVERIFY(store.open(m_target));
        StoredResult result = sample(QStringLiteral("Kept"));
        QVERIFY(store.addResult(result));
    }
    {
        QSqlDatabase db = rawConnection(QStringLiteral("newer"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // A version row above latestSchemaVersion() must make open() fail. The error names a newer
        // Marklo, and the store is not left half open.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO marklo_schema (version) VALUES (99)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    ResultStore store;
    QVERIFY(!store.open(m_target));
    QVERIFY2(store.lastError().contains(QStringLiteral("newer Marklo")),
             qPrintable(store.lastError()));
    QVERIFY(!store.isOpen());
}

void ResultStoreTest::lessonsGroupTheirResults()
{
    ResultStore store;
    QVERIFY(store.open(m_target));
    const auto start = QDateTime(QDate(2026, 3, 14), QTime(9, 0), QTimeZone::utc());
    const std::optional<Lesson> lesson =
        store.startLesson(QStringLiteral("Fractions, week 3"), QStringLiteral("Room 4"), start);
    QVERIFY2(lesson, qPrintable(store.lastError()));
    StoredResult inLesson = sample(QStringLiteral("Ann"));
    inLesson.lessonId = lesson->id;
    QVERIFY(store.addResult(inLesson));
    // 2700 s is 45 minutes after the start. The round added after this keeps the default lesson id
    // 0.
    QVERIFY(store.endLesson(lesson->id, start.addSecs(2700)));
    StoredResult after = sample(QStringLiteral("Bob"));
    QVERIFY(store.addResult(after));

    const std::vector<Lesson> lessons = store.lessons();
    QCOMPARE(lessons.size(), size_t(1));
    QCOMPARE(lessons[0].name, QStringLiteral("Fractions, week 3"));
    QCOMPARE(lessons[0].startedUtc, start);
    QCOMPARE(lessons[0].endedUtc, start.addSecs(2700));
    const std::vector<StoredResult> read = store.results();
    QCOMPARE(read[0].lessonId, lesson->id);
    QCOMPARE(read[1].lessonId, qint64(0));
}

void ResultStoreTest::resultsAfterAnIdAreOnlyTheNewOnes()
{
    ResultStore store;
    QVERIFY(store.open(m_target));
    StoredResult first = sample(QStringLiteral("Ann"));
    StoredResult second = sample(QStringLiteral("Bob"));
    QVERIFY(store.addResult(first));
    QVERIFY(store.addResult(second));
    // Only ids strictly after the one given are returned, so the first row is left out.
    const std::vector<StoredResult> newer = store.results(first.id);
    QCOMPARE(newer.size(), size_t(1));
    QCOMPARE(newer[0].pupilName, QStringLiteral("Bob"));
}

QTEST_GUILESS_MAIN(ResultStoreTest)
#include "ResultStoreTest.moc"
