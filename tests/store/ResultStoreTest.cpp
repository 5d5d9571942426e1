// The same cases run against SQLite and, when MARKLO_TEST_POSTGRES names a server that the test
// script started, against PostgreSQL.
#include "ResultStore.h"

#include "ClassFigures.h"
#include "ClassListStore.h"
#include "ResultFromRecord.h"
#include "StoreTestDatabase.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace tallimo::store;
using tallimo::marklo::PupilRounds;
using tallimo::marklo::roundsPerPupil;

class ResultStoreTest : public QObject {
    Q_OBJECT

private:
    // Holds the SQLite file for the whole run; its path and the file name go to storeTestTarget.
    QTemporaryDir m_dir;
    // Filled once in initTestCase and used by every test; it says whether the database is SQLite
    // or PostgreSQL and where it is.
    DatabaseTarget m_target;
    bool m_postgres = false;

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
    static QString modeLineFor(int mode);
    void dropEverything();
    // Adds a Qt connection under the given name to the same database the store uses, so a test can
    // write behind the store's back.
    QSqlDatabase rawConnection(const QString& name)
    {
        return tallimo::store::addDatabaseConnection(m_target, name);
    }
    // Runs SQL on a connection of its own, as another program, or an older Marklo, would.
    void executeRaw(const QString& sql)
    {
        {
            // The inner scope ends the QSqlDatabase and QSqlQuery handles before removeDatabase,
            // which Qt needs to drop the connection without warning that it is still in use.
            QSqlDatabase db = rawConnection(QStringLiteral("raw"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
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
    void storesEachReportOnce_data();
    void storesEachReportOnce();
    void upgradeKeepsDuplicatesStoredBefore();
    void removesOnlyItsOwnClassroomsResultsAndRestoresThem_data();
    void removesOnlyItsOwnClassroomsResultsAndRestoresThem();
    void namingTheClassroomMovesOnlyTheGivenResultsOfTheOldName();
    void classListMergesNamesAsAViewAndUnmergesThem();
};

QString ResultStoreTest::modeLineFor(int mode)
{
    // Index 0 is a default string so each mode number indexes its own line; value() also gives a
    // default string for any mode outside 0 to 5.
    static const QStringList lines = {{},
                                      QStringLiteral("Skill Level 1: Simple Recognition"),
                                      QStringLiteral("Skill Level 4: Addition Practice"),
                                      QStringLiteral("Skill Level 4: Subtraction Practice"),
                                      QStringLiteral("Skill Level 3: Reduce Fractions"),
                                      QStringLiteral("Skill Level 2: Estimate Fractional Values")};
    return lines.value(mode);
}

void ResultStoreTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // The shared helper fills error when it cannot make a target, and the whole test case stops on
    // that check.
    const auto target = tallimo::store::test::storeTestTarget(
        QDir(m_dir.path()), QStringLiteral("marklo.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
    // m_postgres decides how dropEverything clears the database before each test.
    m_postgres = m_target.kind == tallimo::store::DatabaseTarget::Kind::PostgreSQL;
}

void ResultStoreTest::dropEverything()
{
    // For SQLite, removing the file with its -wal and -shm companions leaves nothing, so the next
    // open starts from an empty database.
    if (!m_postgres) {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_target.sqlitePath + suffix);
        return;
    }
    {
        // PostgreSQL keeps its tables on the server, so they are dropped over a connection of its
        // own, closed and released before the test opens the store.
        QSqlDatabase db = rawConnection(QStringLiteral("drop"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QString::fromLatin1(test::kDropEveryTable)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
}

void ResultStoreTest::init()
{
    // Every test starts from an empty database, which is why the class-list test can expect ids 1
    // to 5.
    dropEverything();
}

void ResultStoreTest::storesEveryFieldAndReadsItBack()
{
    ResultStore store;
    // open() reports failure through lastError(), shown when the check fails; a fresh database
    // comes up at the latest schema version.
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    QCOMPARE(store.schemaVersion(), ResultStore::latestSchemaVersion());
    StoredResult result = sample(QStringLiteral("Zoë"), 4, 9);
    QVERIFY2(store.addResult(result), qPrintable(store.lastError()));
    // addResult writes the new row's id back into the result it was given.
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
    // The received time comes back exact to the millisecond and in UTC.
    QCOMPARE(back.receivedUtc,
             QDateTime(QDate(2026, 3, 14), QTime(9, 41, 5, 250), QTimeZone::utc()));
    QCOMPARE(back.sender, QStringLiteral("10.1.2.3"));
    QCOMPARE(back.classroom, QStringLiteral("Room 4"));
}

void ResultStoreTest::storesHostileTextUnchangedAndHarmless_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    // Each row gives the name stored and the name expected back; all but the NUL row expect it
    // unchanged.
    QTest::newRow("sql") << QStringLiteral("x'); DROP TABLE results; --")
                         << QStringLiteral("x'); DROP TABLE results; --");
    QTest::newRow("formula") << QStringLiteral("=HYPERLINK(\"http://x\")")
                             << QStringLiteral("=HYPERLINK(\"http://x\")");
    QTest::newRow("controls") << QStringLiteral("a\x1b[31mb\tc\r\nd\x7f")
                              << QStringLiteral("a\x1b[31mb\tc\r\nd\x7f");
    // A NUL character is the one exception: it is expected back as U+FFFD, the replacement
    // character.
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
    // A second row after the hostile one shows the table still exists and later inserts still
    // work.
    StoredResult second = sample(QStringLiteral("Ann"));
    QVERIFY2(store.addResult(second), qPrintable(store.lastError()));
    const std::vector<StoredResult> read = store.results();
    QCOMPARE(read.size(), size_t(2));
    // results() returns rows in the order they were added.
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
    // A second store on the same database must see all five committed rows while the writer stays
    // open, and the writer must count the row the reader adds: 5 + 1 = 6.
    QVERIFY2(reader.open(m_target), qPrintable(reader.lastError()));
    QCOMPARE(reader.resultCount(), qint64(5));
    StoredResult more = sample(QStringLiteral("From the reader"));
    QVERIFY(reader.addResult(more));
    QCOMPARE(writer.resultCount(), qint64(6));
}

void ResultStoreTest::upgradesAnOldSchemaKeepingItsResults()
{
    {
        ResultStore old;
        // Passing a version creates the schema as that version had it; the block closes this store
        // before the raw insert and the upgrade.
        QVERIFY2(old.open(m_target, 1), qPrintable(old.lastError()));
        QCOMPARE(old.schemaVersion(), 1);
    }
    // Version 1 has no lesson column: a row as that version stored it.
    executeRaw(QStringLiteral(
        "INSERT INTO results (pupil_name, product, mode_line, score_line, time_text, mode,"
        " score, total, received_utc, sender, classroom) VALUES ('Old', 'Vumo Tallimo 2.2',"
        " 'm', 's', 't', 1, 3, 10, '2026-01-05T10:00:00.000Z', '10.0.0.9', 'Room 1')"));

    ResultStore store;
    // Opening without a version upgrades to the latest; the old row keeps its fields, gets lesson
    // id 0, meaning no lesson, and lessons can be started afterwards.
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
    // A schema version row of 99 must make open() fail, leave the store closed and give an error
    // that mentions a newer version.
    executeRaw(QStringLiteral("INSERT INTO marklo_schema (version) VALUES (99)"));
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
    // The lesson runs from 9:00 to 9:45 UTC (2700 seconds). Only the result given the lesson's id
    // belongs to it; Bob's, added after the lesson ended without an id, reads back with 0.
    const auto start = QDateTime(QDate(2026, 3, 14), QTime(9, 0), QTimeZone::utc());
    const std::optional<Lesson> lesson =
        store.startLesson(QStringLiteral("Fractions, week 3"), QStringLiteral("Room 4"), start);
    QVERIFY2(lesson, qPrintable(store.lastError()));
    StoredResult inLesson = sample(QStringLiteral("Ann"));
    inLesson.lessonId = lesson->id;
    QVERIFY(store.addResult(inLesson));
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
    // results(id) returns only rows whose id is greater than the one given: here Bob's alone.
    const std::vector<StoredResult> newer = store.results(first.id);
    QCOMPARE(newer.size(), size_t(1));
    QCOMPARE(newer[0].pupilName, QStringLiteral("Bob"));
}

// A report as received at `receivedUtc`: the identity is the sender and the datagram's digest.
static StoredResult received(const StoredResult& base, const QString& sender, const QString& digest,
                             const QDateTime& receivedUtc)
{
    StoredResult result = base;
    result.sender = sender;
    result.reportDigest = digest;
    result.receivedUtc = receivedUtc;
    return result;
}

void ResultStoreTest::storesEachReportOnce_data()
{
    QTest::addColumn<qint64>("firstAtMs"); // into a window-long slot
    QTest::addColumn<qint64>("laterByMs");
    QTest::addColumn<QString>("secondSender");
    QTest::addColumn<QString>("secondDigest");
    QTest::addColumn<int>("rows");
    // A 64-character digest; the rows vary only the second report's timing, sender or digest.
    const QString digest = QStringLiteral("5f").repeated(32);
    const QString sender = QStringLiteral("10.1.2.3");
    const qint64 window = ResultStore::kSameReportWindowMs;
    QTest::newRow("the same moment") << qint64(100) << qint64(0) << sender << digest << 1;
    // First report 1 ms before its slot ends, the second 2 ms later and so in the next slot; still
    // one row, so matching goes by distance in time, not by sharing a slot.
    QTest::newRow("across a slot's end") << window - 1 << qint64(2) << sender << digest << 1;
    QTest::newRow("just within the window") << qint64(10) << window - 1 << sender << digest << 1;
    // Two windows apart counts as a new round and adds a second row; so does another sender, or
    // other bytes, at the same moment.
    QTest::newRow("twice the window: a new round")
        << qint64(0) << 2 * window << sender << digest << 2;
    QTest::newRow("another sender")
        << qint64(100) << qint64(0) << QStringLiteral("10.1.2.4") << digest << 2;
    QTest::newRow("other bytes") << qint64(100) << qint64(0) << sender
                                 << QStringLiteral("6e").repeated(32) << 2;
    QTest::newRow("no digest") << qint64(100) << qint64(0) << sender << QString() << 2;
}

void ResultStoreTest::storesEachReportOnce()
{
    QFETCH(qint64, firstAtMs);
    QFETCH(qint64, laterByMs);
    QFETCH(QString, secondSender);
    QFETCH(QString, secondDigest);
    QFETCH(int, rows);
    // Two programs on one database: another classroom's Marklo, or the collector.
    ResultStore first;
    QVERIFY2(first.open(m_target), qPrintable(first.lastError()));
    ResultStore second;
    QVERIFY2(second.open(m_target), qPrintable(second.lastError()));
    // Rounds a fixed millisecond time down to a multiple of the window, so firstAtMs is an offset
    // into one slot: integer division drops the remainder, and multiplying back gives the largest
    // multiple not above the constant.
    const qint64 slotStart =
        1'773'000'000'000 / ResultStore::kSameReportWindowMs * ResultStore::kSameReportWindowMs;
    const QDateTime arrival =
        QDateTime::fromMSecsSinceEpoch(slotStart + firstAtMs, QTimeZone::utc());
    // The first report carries the same digest as the second, except in the no-digest row, where
    // neither has one.
    const QString firstDigest =
        secondDigest.isEmpty() ? QString() : QStringLiteral("5f").repeated(32);
    StoredResult mine =
        received(sample(QStringLiteral("Ann")), QStringLiteral("10.1.2.3"), firstDigest, arrival);
    QVERIFY2(first.addResult(mine), qPrintable(first.lastError()));
    StoredResult theirs = received(sample(QStringLiteral("Ann")), secondSender, secondDigest,
                                   arrival.addMSecs(laterByMs));
    // The second program is in another classroom, so the classroom read back shows whose row was
    // kept.
    theirs.classroom = QStringLiteral("Room 5");
    QVERIFY2(second.addResult(theirs), qPrintable(second.lastError()));

    QCOMPARE(first.resultCount(), qint64(rows));
    if (rows == 1) {
        // The report stays the first classroom's; the second program is handed its row to show.
        QCOMPARE(theirs.id, mine.id);
        QCOMPARE(theirs.classroom, QStringLiteral("Room 4"));
        // When the report is already stored, addResult fills theirs with the stored row: the first
        // program's id, classroom and arrival time.
        QCOMPARE(theirs.receivedUtc, arrival);
    } else {
        // Otherwise a new row is added with a higher id, and it keeps its own classroom.
        QVERIFY(theirs.id > mine.id);
        QCOMPARE(theirs.classroom, QStringLiteral("Room 5"));
    }
}

void ResultStoreTest::upgradeKeepsDuplicatesStoredBefore()
{
    {
        ResultStore old;
        // Creates the version-2 schema, which has lesson_id but, as the raw inserts below show,
        // takes the same report twice.
        QVERIFY2(old.open(m_target, 2), qPrintable(old.lastError()));
    }
    // One report stored twice by two programs, as version 2 did.
    for (int copy = 0; copy < 2; ++copy)
        executeRaw(QStringLiteral(
            "INSERT INTO results (pupil_name, product, mode_line, score_line, time_text, mode,"
            " score, total, received_utc, sender, classroom, lesson_id) VALUES ('Twice',"
            " 'Vumo Tallimo 2.2', 'm', 's', 't', 1, 3, 10, '2026-01-05T10:00:00.000Z',"
            " '10.0.0.9', 'Room 1', 0)"));
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    // The upgrade keeps both copies; results()[1] is the second of them.
    QCOMPARE(store.resultCount(), qint64(2));
    QCOMPARE(store.results()[1].pupilName, QStringLiteral("Twice"));
    // From now on the same report is stored once.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Three copies of one report, from one sender with one digest and 1 ms apart, add a single
    // row: 2 + 1 = 3.
    for (int copy = 0; copy < 3; ++copy) {
        StoredResult result = received(sample(QStringLiteral("Once")), QStringLiteral("10.1.2.3"),
                                       QStringLiteral("ab").repeated(32), now.addMSecs(copy));
        QVERIFY2(store.addResult(result), qPrintable(store.lastError()));
    }
    QCOMPARE(store.resultCount(), qint64(3));
}

void ResultStoreTest::removesOnlyItsOwnClassroomsResultsAndRestoresThem_data()
{
    QTest::addColumn<QString>("classroom");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("its own classroom") << QStringLiteral("Room 4") << true;
    QTest::newRow("another classroom") << QStringLiteral("Room 5") << false;
    // A classroom name written as SQL is refused like any other name that is not the result's own.
    QTest::newRow("a name that is SQL") << QStringLiteral("Room 4' OR '1'='1") << false;
}

void ResultStoreTest::removesOnlyItsOwnClassroomsResultsAndRestoresThem()
{
    QFETCH(QString, classroom);
    QFETCH(bool, allowed);
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    StoredResult kept = sample(QStringLiteral("Kept"));
    StoredResult wrong = sample(QStringLiteral("Test round"));
    QVERIFY(store.addResult(kept));
    QVERIFY(store.addResult(wrong));
    const QDateTime when(QDate(2026, 3, 14), QTime(10, 5), QTimeZone::utc());

    // deleteResult succeeds only when the classroom given is the result's own; when refused,
    // nothing is removed or listed as deleted and lastError mentions another classroom.
    QCOMPARE(store.deleteResult(wrong.id, classroom, QStringLiteral("teacher"), when), allowed);
    if (!allowed) {
        QVERIFY2(store.lastError().contains(QStringLiteral("another classroom")),
                 qPrintable(store.lastError()));
        QCOMPARE(store.resultCount(), qint64(2));
        QVERIFY(store.deletedResults().empty());
        return;
    }
    QCOMPARE(store.results().size(), size_t(1));
    QCOMPARE(store.results()[0].id, kept.id);
    // A deleted row moves to deletedResults with who removed it and when.
    const std::vector<DeletedResult> deleted = store.deletedResults();
    QCOMPARE(deleted.size(), size_t(1));
    QCOMPARE(deleted[0].result.id, wrong.id);
    QCOMPARE(deleted[0].result.pupilName, QStringLiteral("Test round"));
    QCOMPARE(deleted[0].deletedBy, QStringLiteral("teacher"));
    QCOMPARE(deleted[0].deletedUtc, when);
    // Removed once, it cannot be removed again; another classroom cannot put it back.
    QVERIFY(!store.deleteResult(wrong.id, classroom, QStringLiteral("teacher"), when));
    QVERIFY(!store.restoreResult(wrong.id, QStringLiteral("Room 5")));

    // Restoring from its own classroom returns the row with its old id and the sample's score of
    // 7, and empties the deleted list.
    const std::optional<StoredResult> restored = store.restoreResult(wrong.id, classroom);
    QVERIFY2(restored, qPrintable(store.lastError()));
    QCOMPARE(restored->id, wrong.id);
    QCOMPARE(restored->score, 7);
    QCOMPARE(store.resultCount(), qint64(2));
    QVERIFY(store.deletedResults().empty());
    // New results still get new ids after one came back under its old one.
    StoredResult later = sample(QStringLiteral("Later"));
    QVERIFY2(store.addResult(later), qPrintable(store.lastError()));
    QVERIFY(later.id > wrong.id);
}

// Results received before the classroom was named take its name; another classroom's result,
// or one not given, keeps its own.
void ResultStoreTest::namingTheClassroomMovesOnlyTheGivenResultsOfTheOldName()
{
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    StoredResult unnamed = sample(QStringLiteral("Ann"));
    unnamed.classroom = QStringLiteral("teacher-pc");
    StoredResult notGiven = sample(QStringLiteral("Bob"), 3);
    notGiven.classroom = QStringLiteral("teacher-pc");
    StoredResult other = sample(QStringLiteral("Cy"), 4);
    other.classroom = QStringLiteral("Room 5");
    for (StoredResult* result : {&unnamed, &notGiven, &other})
        QVERIFY2(store.addResult(*result), qPrintable(store.lastError()));

    // The ids name Ann and Cy, but only rows among them still named teacher-pc move: Cy stays in
    // Room 5, and Bob, not listed, stays in teacher-pc.
    QVERIFY2(store.moveToClassroom({unnamed.id, other.id}, QStringLiteral("teacher-pc"),
                                   QStringLiteral("Room 7")),
             qPrintable(store.lastError()));
    QStringList classrooms;
    for (const StoredResult& result : store.results())
        classrooms << result.classroom;
    // Rows come back in insertion order: Ann, Bob, Cy.
    QCOMPARE(classrooms, (QStringList{QStringLiteral("Room 7"), QStringLiteral("teacher-pc"),
                                      QStringLiteral("Room 5")}));
    // resultsWithIds returns just the given ids, Ann's first.
    const std::vector<StoredResult> moved = store.resultsWithIds({unnamed.id, other.id});
    QCOMPARE(moved.size(), size_t(2));
    QCOMPARE(moved[0].pupilName, QStringLiteral("Ann"));
    QCOMPARE(moved[0].classroom, QStringLiteral("Room 7"));
}

namespace {

// Who has which rounds: "name: ids", the list's pupils first, then the names on nobody's list.
QStringList roundsByPupil(const std::vector<StoredResult>& results, const ClassList& list)
{
    QStringList lines;
    for (const PupilRounds& pupil : roundsPerPupil(results, list)) {
        QStringList ids;
        for (const StoredResult& round : pupil.rounds)
            ids << QString::number(round.id);
        // A pupil id of 0 marks a name that matches nobody on the list and gets the "unmatched "
        // prefix; a pupil without rounds prints as "name: " with nothing after.
        lines << (pupil.pupilId == 0 ? QStringLiteral("unmatched ") : QString()) + pupil.name +
                     QStringLiteral(": ") + ids.join(QLatin1Char(' '));
    }
    return lines;
}

QStringList rowsOf(const std::vector<StoredResult>& results)
{
    QStringList lines;
    // Each row as id|name|classroom|score, so comparing two snapshots shows whether any stored row
    // changed.
    for (const StoredResult& r : results)
        lines << QStringLiteral("%1|%2|%3|%4").arg(r.id).arg(r.pupilName, r.classroom).arg(r.score);
    return lines;
}

} // namespace

void ResultStoreTest::classListMergesNamesAsAViewAndUnmergesThem()
{
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    const QString room = QStringLiteral("Room 4");
    // Scores run 1 to 5 and, on the empty database, ids 1 to 5, in the order of the names below.
    int score = 0;
    for (const QString& name :
         {QStringLiteral("Aisha"), QStringLiteral(" aisha "), QStringLiteral("Aisha R"),
          QStringLiteral("AISHA  R"), QStringLiteral("Ben")}) {
        StoredResult result = sample(name, 2, ++score);
        QVERIFY2(store.addResult(result), qPrintable(store.lastError()));
    }
    const std::vector<StoredResult> results = store.results();
    const QStringList storedRows = rowsOf(results);

    ClassListStore lists(store);
    const QString hostile = QStringLiteral("x'); DROP TABLE pupils; --");
    // Three names in; "AISHA" counts as the same pupil as "Aisha", so two are added, the hostile
    // name among them, stored as written.
    const std::optional<int> imported =
        lists.addPupils(room, {QStringLiteral("Aisha"), QStringLiteral("AISHA"), hostile});
    QVERIFY2(imported, qPrintable(lists.lastError()));
    QCOMPARE(*imported, 2); // the second spelling of Aisha is left out
    // The same name on Room 7's list must not claim Room 4's rounds.
    QVERIFY(lists.addPupil(QStringLiteral("Room 7"), QStringLiteral("Aisha R")));
    std::optional<ClassList> list = lists.classList(room);
    QVERIFY2(list, qPrintable(lists.lastError()));
    QCOMPARE(list->pupils().size(), size_t(2));
    QCOMPARE(list->pupils()[1].name, hostile);
    const qint64 aisha = list->pupils()[0].id;
    const QStringList before = roundsByPupil(results, *list);
    // Matching ignores case and outer and repeated spaces: "Aisha" and " aisha " (rounds 1 and 2)
    // match Aisha, while "Aisha R" and "AISHA  R" (3 and 4) group under one unmatched name.
    QCOMPARE(before, (QStringList{"Aisha: 1 2", hostile + ": ", "unmatched Aisha R: 3 4",
                                  "unmatched Ben: 5"}));

    // "Aisha R" becomes an alias of Aisha: her past rounds under that name are hers now.
    QVERIFY2(lists.addAlias(aisha, QStringLiteral(" Aisha R")), qPrintable(lists.lastError()));
    list = lists.classList(room);
    // The alias is kept without its leading space.
    QCOMPARE(list->pupils()[0].aliases, QStringList{"Aisha R"});
    QCOMPARE(roundsByPupil(results, *list),
             (QStringList{"Aisha: 1 2 3 4", hostile + ": ", "unmatched Ben: 5"}));
    // Ben becomes a pupil of his own.
    const std::optional<qint64> ben = lists.addPupil(room, QStringLiteral("Ben"));
    QVERIFY2(ben, qPrintable(lists.lastError()));
    list = lists.classList(room);
    QCOMPARE(roundsByPupil(store.results(), *list),
             (QStringList{"Aisha: 1 2 3 4", hostile + ": ", "Ben: 5"}));
    // Merging changes only how rounds are grouped; the stored rows are the same as before the
    // class list existed.
    QCOMPARE(rowsOf(store.results()), storedRows);

    // Undone, every round is where it was, and the stored rows never changed.
    QVERIFY(lists.removeAlias(aisha, QStringLiteral("Aisha R")));
    QVERIFY(lists.removePupil(*ben));
    list = lists.classList(room);
    QCOMPARE(roundsByPupil(store.results(), *list), before);
    QCOMPARE(rowsOf(store.results()), storedRows);
    // Another classroom's list is its own; an alias needs a pupil, a pupil a name.
    QCOMPARE(lists.classList(QStringLiteral("Room 7"))->pupils().size(), size_t(1));
    // Ben was removed above, so an alias for him is refused; a name of only spaces and a
    // direction-control character is refused too.
    QVERIFY(!lists.addAlias(*ben, QStringLiteral("Benny")));
    QVERIFY(!lists.addPupil(room, QStringLiteral(" \u202E ")));
}

QTEST_GUILESS_MAIN(ResultStoreTest)
#include "ResultStoreTest.moc"
