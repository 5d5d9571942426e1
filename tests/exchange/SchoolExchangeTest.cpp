// The school exchange against the database: class lists read from the school's exports and
// imported again without duplicates, a pupil erased leaving every other row as it was, and old
// results removed at the retention limit. The same cases run on SQLite and on PostgreSQL
// (tests/marklo/with-postgres.sh).
#include "ClassListStore.h"
#include "JournalErasure.h"
#include "PupilRecords.h"
#include "ResultJournal.h"
#include "ResultRetention.h"
#include "ResultStore.h"
#include "SampleRound.h"
#include "SchoolRoster.h"
#include "SchoolRosterStore.h"
#include "StoreQueue.h"
#include "StoreTestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo::store;
using tallimo::exchange::readSchoolRoster;
using tallimo::exchange::SchoolRoster;

namespace {

// The classroom every case imports pupils into and files results under, so roster, deletion and
// lesson calls all meet in one class.
const QString kRoom = QStringLiteral("Room 4");
// The folder of sample school exports comes from the EXCHANGE_FIXTURES definition given when the
// test is built.
const QString kFixtures = QStringLiteral(EXCHANGE_FIXTURES);

// Every table Marklo keeps, each row as its fields joined, in the tables' order.
const QStringList kTables = {QStringLiteral("results"),       QStringLiteral("deleted_results"),
                             QStringLiteral("pupils"),        QStringLiteral("pupil_aliases"),
                             QStringLiteral("report_claims"), QStringLiteral("lessons"),
                             QStringLiteral("school_classes")};

// Turns each row of one table into "table|field=value|field=value…" and sorts the lines, so two
// snapshots compare equal whatever order SQLite or PostgreSQL returns rows in.
QStringList rowsOf(ResultStore& store, const QString& table)
{
    QSqlQuery query(store.database());
    // QVERIFY2 returns without a value on failure, which cannot compile in a function returning
    // QStringList; the void lambda takes that return, and after a failure the loop below finds no
    // rows.
    [&] {
        QVERIFY2(query.exec(QStringLiteral("SELECT * FROM %1").arg(table)), qPrintable(table));
    }();
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        // Every column is included, so any changed value, not only a changed key, makes two
        // snapshots differ.
        for (int c = 0; c < query.record().count(); ++c)
            fields << query.record().fieldName(c) + QLatin1Char('=') + query.value(c).toString();
        rows << table + QLatin1Char('|') + fields.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// The tables come in kTables order, each already sorted, so equal lists mean equal contents table
// by table; the erasures table is not among them, so logging an erasure leaves the snapshot
// unchanged.
QStringList everyRow(ResultStore& store)
{
    QStringList rows;
    for (const QString& table : kTables)
        rows << rowsOf(store, table);
    return rows;
}

// One Simple Recognition result with a fixed product, mode and score line; the digest is empty
// unless a case gives one.
StoredResult round(const QString& name, int score, const QDateTime& received,
                   const QString& digest = {})
{
    StoredResult r = tallimo::marklo::test::sampleRound(0, name, 1, score, kRoom, received);
    r.product = QStringLiteral("Vumo Tallimo 2.2");
    r.modeLine = QStringLiteral("Skill Level 1: Simple Recognition");
    r.scoreLine = QStringLiteral("You scored %1 correct out of 10 questions.").arg(score);
    r.reportDigest = digest;
    return r;
}

} // namespace

// QtTest runs initTestCase once, then init before each slot below, and each data slot once per row
// of its test.
class SchoolExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsTheSchoolsRosters_data();
    void readsTheSchoolsRosters();
    void importingAgainUpdatesAndNeverDuplicates();
    void erasesAPupilAndNothingElse_data();
    void erasesAPupilAndNothingElse();
    void removesResultsOlderThanTheLimit_data();
    void removesResultsOlderThanTheLimit();
    void theStoreQueueRemovesOldResultsOnItsThread();

private:
    // Holds the SQLite file, the journals and the files the roster cases write; it is removed with
    // the test object.
    QTemporaryDir m_dir;
    // The database every case opens, chosen once in initTestCase.
    DatabaseTarget m_target;
};

void SchoolExchangeTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // On failure the target is empty and error says why, and the whole test stops at the next
    // check.
    const auto target =
        test::storeTestTarget(QDir(m_dir.path()), QStringLiteral("marklo.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
}

void SchoolExchangeTest::init()
{
    // For SQLite the database file and its -wal and -shm companions are all deleted, so the next
    // open starts from no file at all.
    if (m_target.kind == DatabaseTarget::Kind::SQLite) {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_target.sqlitePath + suffix);
        return;
    }
    {
        QSqlDatabase db = addDatabaseConnection(m_target, QStringLiteral("drop"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QString::fromLatin1(test::kDropEveryTable)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
}

void SchoolExchangeTest::readsTheSchoolsRosters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("classroom");
    QTest::addColumn<QStringList>("pupils"); // "name|id|email"; empty: refused
    QTest::addColumn<QString>("classId");

    const QString oneRoster = kFixtures + QStringLiteral("/oneroster");
    // Moodle gives no class id, so the expected one is empty; Ben has no email and Chloé no school
    // id, which shows as empty fields in the joined line.
    QTest::newRow("Moodle participants, without the teacher")
        << kFixtures + QStringLiteral("/moodle-participants.csv") << kRoom
        << QStringList{QStringLiteral("Aisha Rahman|S-1001|aisha.rahman@school.example"),
                       QStringLiteral("Ben Okafor|S-1002|"),
                       QStringLiteral("Chloé Martin||chloe.martin@school.example")}
        << QString();
    // With a folder holding more than one class, the classroom title picks the class and its
    // students.
    QTest::newRow("OneRoster folder: the students of the class titled as the classroom")
        << oneRoster << kRoom
        << QStringList{QStringLiteral("Aisha Rahman|u-aisha|aisha.rahman@school.example"),
                       QStringLiteral("Ben Okafor|u-ben|")}
        << QStringLiteral("class-4b");
    // Given the manifest itself, the class is found by its class code instead of a title.
    QTest::newRow("OneRoster manifest: the class by its class code")
        << oneRoster + QStringLiteral("/manifest.csv") << QStringLiteral("5a-math")
        << QStringList{QStringLiteral("Zoë Other|u-zoe|")} << QStringLiteral("class-5a");
    QTest::newRow("a list of names")
        << kFixtures + QStringLiteral("/names.txt") << kRoom
        << QStringList{QStringLiteral("Aisha Rahman||"), QStringLiteral("Ben Okafor||")}
        << QString();
    // "Room 9" matches neither class, so the roster is refused instead of one class being guessed.
    QTest::newRow("refused: OneRoster with two classes, none named")
        << oneRoster << QStringLiteral("Room 9") << QStringList() << QString();
    QTest::newRow("refused: a folder without a manifest")
        << kFixtures << kRoom << QStringList() << QString();
    // "binary" and "empty" are not paths: the test slot writes these files itself into the
    // temporary folder.
    QTest::newRow("refused: a file that is no list")
        << QStringLiteral("binary") << kRoom << QStringList() << QString();
    QTest::newRow("refused: an empty file")
        << QStringLiteral("empty") << kRoom << QStringList() << QString();
}

void SchoolExchangeTest::readsTheSchoolsRosters()
{
    QFETCH(QString, path);
    QFETCH(QString, classroom);
    QFETCH(QStringList, pupils);
    QFETCH(QString, classId);
    // Writes binary.csv or empty.csv into the temporary folder; the empty one is only opened and
    // closed, leaving zero bytes.
    if (path == QLatin1String("binary") || path == QLatin1String("empty")) {
        QFile file(m_dir.filePath(path + QStringLiteral(".csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (path == QLatin1String("binary"))
            file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        // The QFile closes when this block ends, so the bytes are on disk before readSchoolRoster
        // opens the path.
        path = file.fileName();
    }
    QString error;
    const std::optional<SchoolRoster> roster = readSchoolRoster(path, classroom, &error);
    // An empty pupil list marks a row that must be refused: no roster, and an error that says why.
    if (pupils.isEmpty()) {
        QVERIFY(!roster);
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(roster, qPrintable(error));
    QStringList read;
    // Each pupil becomes "name|id|email" as in the data column, so the comparison checks order and
    // every field at once.
    for (const RosterPupil& pupil : roster->pupils)
        read << QStringList{pupil.name, pupil.schoolId, pupil.email}.join(QLatin1Char('|'));
    QCOMPARE(read, pupils);
    QCOMPARE(roster->classId, classId);
}

void SchoolExchangeTest::importingAgainUpdatesAndNeverDuplicates()
{
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    QString error;
    const auto roster = readSchoolRoster(kFixtures + QStringLiteral("/oneroster"), kRoom, &error);
    QVERIFY2(roster, qPrintable(error));
    auto counts = importRoster(store, kRoom, roster->pupils, roster->classId, &error);
    QVERIFY2(counts, qPrintable(error));
    // The first import adds the two students of class-4b from the OneRoster folder.
    QCOMPARE(counts->added, 2);
    const QStringList once = everyRow(store);

    counts = importRoster(store, kRoom, roster->pupils, roster->classId, &error);
    QVERIFY2(counts, qPrintable(error));
    // The same list again adds and updates nothing, and every table reads back exactly as after
    // the first import.
    QCOMPARE(counts->added + counts->updated, 0);
    QCOMPARE(everyRow(store), once);
    QCOMPARE(schoolClassId(store, kRoom), QStringLiteral("class-4b"));

    // The school renames a pupil and gives another an email; a plain list names them as before.
    std::vector<RosterPupil> changed = roster->pupils;
    changed[0].name = QStringLiteral("Aisha Rahman-Khan");
    changed[1].email = QStringLiteral("ben@school.example");
    // The class id is left empty here; added stays 0, so the renamed pupil is still matched rather
    // than added as a new one.
    counts = importRoster(store, kRoom, changed, {}, &error);
    QVERIFY2(counts, qPrintable(error));
    QCOMPARE(counts->added, 0);
    QCOMPARE(counts->updated, 2);
    // A names-only list with her former name in another case must succeed, and the checks below
    // show it keeps the school ids and emails already stored.
    QVERIFY(importRoster(
        store, kRoom,
        {{QStringLiteral("aisha rahman"), {}, {}}, {QStringLiteral("Ben Okafor"), {}, {}}}, {},
        &error));

    ClassListStore lists(store);
    const std::optional<ClassList> list = lists.classList(kRoom);
    QVERIFY(list);
    QCOMPARE(list->pupils().size(), size_t(2));
    // Aisha is expected first in the class list, with the old name kept as an alias after the
    // rename.
    const ClassPupil& aisha = list->pupils()[0];
    QCOMPARE(aisha.name, QStringLiteral("Aisha Rahman-Khan"));
    QCOMPARE(aisha.aliases, QStringList{QStringLiteral("Aisha Rahman")});
    QCOMPARE(aisha.schoolId, QStringLiteral("u-aisha"));
    QCOMPARE(aisha.email, QStringLiteral("aisha.rahman@school.example"));
    QCOMPARE(list->pupils()[1].schoolId, QStringLiteral("u-ben"));
    QCOMPARE(list->pupils()[1].email, QStringLiteral("ben@school.example"));
}

void SchoolExchangeTest::erasesAPupilAndNothingElse_data()
{
    QTest::addColumn<QString>("asked");
    QTest::newRow("by the name") << QStringLiteral("Aisha Rahman");
    // Leading and trailing spaces and capitals around her alias "Ash", added below, must still
    // find her.
    QTest::newRow("by the other spelling") << QStringLiteral("  ASH ");
    QTest::newRow("by the name in another case") << QStringLiteral("aisha rahman");
}

void SchoolExchangeTest::erasesAPupilAndNothingElse()
{
    QFETCH(QString, asked);
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    QString error;
    QVERIFY(importRoster(store, kRoom,
                         {{QStringLiteral("Aisha Rahman"), QStringLiteral("S-1"),
                           QStringLiteral("aisha@school.example")},
                          {QStringLiteral("Ben Okafor"), QStringLiteral("S-2"), {}}},
                         QStringLiteral("class-4b"), &error));
    ClassListStore lists(store);
    // The list exists after the import above, so dereferencing it is expected to hold.
    const ClassList list = *lists.classList(kRoom);
    QVERIFY(lists.addAlias(list.pupils()[0].id, QStringLiteral("Ash")));
    QVERIFY(lists.addAlias(list.pupils()[1].id, QStringLiteral("Benny")));
    const QDateTime t0 = QDateTime::currentDateTimeUtc().addDays(-2);
    // Three results are hers under three spellings (full name, lower-case alias, capitals with a
    // double space), two are Ben's and one belongs to Zed, who is not on the list.
    std::vector<StoredResult> rounds = {
        round(QStringLiteral("Aisha Rahman"), 7, t0, QStringLiteral("aa01")),
        round(QStringLiteral("ash"), 8, t0.addSecs(60), QStringLiteral("aa02")),
        round(QStringLiteral("AISHA  RAHMAN"), 9, t0.addSecs(120)),
        round(QStringLiteral("Ben Okafor"), 5, t0.addSecs(180), QStringLiteral("bb01")),
        round(QStringLiteral("Benny"), 6, t0.addSecs(240)),
        round(QStringLiteral("Zed"), 4, t0.addSecs(300))};
    for (StoredResult& r : rounds)
        QVERIFY2(store.addResult(r), qPrintable(store.lastError()));
    // One of hers and one of Ben's become removed results, so she has two results and one removed
    // one, as checked below.
    QVERIFY(store.deleteResult(rounds[1].id, kRoom, QStringLiteral("teacher"), t0.addDays(1)));
    QVERIFY(store.deleteResult(rounds[4].id, kRoom, QStringLiteral("teacher"), t0.addDays(1)));
    // A lesson row that names neither pupil; it has to survive the erasure.
    QVERIFY(store.startLesson(QStringLiteral("Fractions"), kRoom, t0));
    // A result of hers and one of Ben's still wait in a journal.
    const QString journalPath = m_dir.filePath(QStringLiteral("waiting-results.journal"));
    QFile::remove(journalPath);
    {
        ResultJournal journal;
        QVERIFY(journal.open(journalPath));
        journal.append(round(QStringLiteral("Aisha Rahman"), 3, t0.addDays(1)));
        journal.append(round(QStringLiteral("Ben Okafor"), 2, t0.addDays(1)));
        QVERIFY(journal.flush());
    }

    const QList<qint64> hers = {rounds[0].id, rounds[1].id, rounds[2].id};
    // A row is hers when it holds her name, her alias as a whole field value, her school id S-1 as
    // a whole value, or is a report claim pointing at one of her result ids.
    const auto namesHer = [&](const QString& row) {
        if (row.contains(QLatin1String("aisha"), Qt::CaseInsensitive) ||
            row.contains(QLatin1String("=Ash|"), Qt::CaseInsensitive) ||
            row.endsWith(QLatin1String("=Ash"), Qt::CaseInsensitive) ||
            row.contains(QLatin1String("S-1|")) || row.endsWith(QLatin1String("S-1")))
            return true;
        // Her results' claims, and her spellings, hold her row ids.
        return std::any_of(hers.begin(), hers.end(), [&](qint64 id) {
            return row.startsWith(QLatin1String("report_claims|")) &&
                   row.contains(QStringLiteral("result_id=%1").arg(id));
        });
    };
    // Every row that is not hers, taken before the erasure; afterwards the tables must hold
    // exactly these.
    QStringList othersBefore = everyRow(store);
    othersBefore.removeIf(namesHer);

    const std::optional<PupilRecords> records = findPupilRecords(store, asked, {}, &error);
    QVERIFY2(records, qPrintable(error));
    QCOMPARE(records->results.size(), size_t(2));
    QCOMPARE(records->removedResults.size(), size_t(1));
    // The spellings are her list name and alias, not the variants typed in results.
    QCOMPARE(records->spellings,
             (QStringList{QStringLiteral("Aisha Rahman"), QStringLiteral("Ash")}));
    const QByteArray json = pupilRecordsJson(*records, t0);
    // The export keeps the spellings as typed, her school id and who removed her removed result.
    for (const char* expected : {"\"AISHA  RAHMAN\"", "\"ash\"", "\"S-1\"", "\"removedBy\""})
        QVERIFY2(json.contains(expected), expected);

    // simplified() folds the double space of "AISHA  RAHMAN", and the check ignores case.
    const auto named = [&](const StoredResult& r) {
        return records->spellings.contains(r.pupilName.simplified(), Qt::CaseInsensitive);
    };
    // One journal entry names her; reopening the journal after the erasure finds only Ben's left.
    QCOMPARE(waitingResultsNaming(journalPath, named, true, &error), std::optional<int>(1));
    const std::optional<qint64> removed = erasePupilRecords(store, *records, t0.addDays(2), &error);
    QVERIFY2(removed, qPrintable(error));
    QCOMPARE(*removed, qint64(5)); // two results, a removed one, her spelling, her entry

    const QStringList after = everyRow(store);
    // No remaining row may mention her, and nothing else may have changed.
    for (const QString& row : after)
        QVERIFY2(!namesHer(row), qPrintable(row));
    QCOMPARE(after, othersBefore);
    // The erasure leaves one log row, holding the count of five rows removed.
    QCOMPARE(rowsOf(store, QStringLiteral("erasures")).size(), 1);
    QVERIFY(rowsOf(store, QStringLiteral("erasures")).first().contains(QLatin1String("=5")));
    ResultJournal journal;
    QVERIFY(journal.open(journalPath));
    QCOMPARE(journal.waiting().size(), size_t(1));
    QCOMPARE(journal.waiting().begin()->second.pupilName, QStringLiteral("Ben Okafor"));
    // Searching again with the same spelling finds nothing.
    QCOMPARE(findPupilRecords(store, asked, {}, &error)->isEmpty(), true);
}

void SchoolExchangeTest::removesResultsOlderThanTheLimit_data()
{
    QTest::addColumn<qint64>("secondsFromLimit"); // when the result was received
    QTest::addColumn<bool>("removedByTeacher");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a day before the limit") << qint64(-86400) << false << false;
    QTest::newRow("a second before the limit") << qint64(-1) << false << false;
    // The limit is exclusive: a result received a second before it is removed, one received
    // exactly at it is kept.
    QTest::newRow("at the limit") << qint64(0) << false << true;
    QTest::newRow("a second after the limit") << qint64(1) << false << true;
    // Results a teacher removed follow the same limit as visible ones.
    QTest::newRow("removed result before the limit") << qint64(-1) << true << false;
    QTest::newRow("removed result after the limit") << qint64(1) << true << true;
}

void SchoolExchangeTest::removesResultsOlderThanTheLimit()
{
    QFETCH(qint64, secondsFromLimit);
    QFETCH(bool, removedByTeacher);
    QFETCH(bool, kept);
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Six months back from now; zero months gives an invalid date, which the next check expects.
    const QDateTime limit = retentionCutoff(now, 6);
    QCOMPARE(limit, now.addMonths(-6));
    QVERIFY(!retentionCutoff(now, 0).isValid());
    StoredResult old =
        round(QStringLiteral("Ben"), 5, limit.addSecs(secondsFromLimit), QStringLiteral("cc01"));
    StoredResult recent = round(QStringLiteral("Ben"), 6, now);
    QVERIFY(store.addResult(old));
    QVERIFY(store.addResult(recent));
    if (removedByTeacher)
        QVERIFY(store.deleteResult(old.id, kRoom, QStringLiteral("teacher"), now));
    QString error;
    const std::optional<qint64> removed = removeResultsReceivedBefore(store, limit, &error);
    QVERIFY2(removed, qPrintable(error));
    QCOMPARE(*removed, qint64(kept ? 0 : 1));
    // Results and removed results are counted together, since a teacher-removed old result sits
    // among the removed ones.
    QCOMPARE(store.results().size() + store.deletedResults().size(), size_t(kept ? 2 : 1));
    // The recent result always remains and is the last one listed.
    QCOMPARE(store.results().back().id, recent.id);
    QCOMPARE(rowsOf(store, QStringLiteral("report_claims")).size(), kept ? 2 : 0);
}

void SchoolExchangeTest::theStoreQueueRemovesOldResultsOnItsThread()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime limit = retentionCutoff(now, 12);
    {
        ResultStore store;
        QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
        // Received a day before the twelve-month limit, so it is the one result expected to go.
        StoredResult old = round(QStringLiteral("Ben"), 5, limit.addDays(-1));
        StoredResult recent = round(QStringLiteral("Ben"), 6, now);
        QVERIFY(store.addResult(old));
        QVERIFY(store.addResult(recent));
    }
    StoreQueue queue;
    QVERIFY(queue.openJournal(m_dir.filePath(QStringLiteral("queue.journal"))));
    queue.start(m_target);
    std::optional<qint64> removed;
    QThread* storingThread = nullptr;
    // The first function runs on the queue's thread with its store and returns the removed count,
    // or -1 on failure; the second gets that count back through this test object.
    queue.run(
        this,
        [limit, &storingThread](ResultStore& store) {
            storingThread = QThread::currentThread();
            QString error;
            return removeResultsReceivedBefore(store, limit, &error).value_or(-1);
        },
        [&removed](qint64 count, const QString&) { removed = count; });
    // qWaitFor keeps the event loop turning, which lets the reply reach this thread, for up to 20
    // seconds.
    QVERIFY(QTest::qWaitFor([&removed] { return removed.has_value(); }, 20000));
    QCOMPARE(*removed, qint64(1));
    // The removal ran on a thread other than the test's own.
    QVERIFY(storingThread && storingThread != QThread::currentThread());
    ResultStore store;
    QVERIFY(store.open(m_target));
    QCOMPARE(store.results().size(), size_t(1));
    // The kept result is the recent one, its received time reading back equal to now.
    QCOMPARE(store.results().front().receivedUtc, now);
}

// Runs the slots with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(SchoolExchangeTest)
#include "SchoolExchangeTest.moc"
