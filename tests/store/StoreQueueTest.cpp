// The store queue: the journal's records, storing in arrival order on the storing thread,
// nothing lost when closing during an outage, and, against a PostgreSQL server that the test
// script started (tests/support/with-postgres.sh), a server stopped or frozen during a burst.
#include "StoreQueue.h"

#include "ResultJournal.h"
#include "ResultStore.h"
#include "StoreTestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <cstdio>

using namespace tallimo::store;

namespace {

StoredResult result(const QString& name, int score = 7)
{
    StoredResult r;
    r.pupilName = name;
    r.product = QStringLiteral("Vumo Tallimo 2.2");
    r.modeLine = QStringLiteral("Skill Level 4: Addition Practice");
    r.scoreLine = QStringLiteral("You scored %1 correct out of 10 questions.").arg(score);
    r.timeText = QStringLiteral("9:41 AM 3/14/26");
    r.mode = 4;
    r.score = score;
    r.total = 10;
    r.receivedUtc = QDateTime(QDate(2026, 3, 14), QTime(9, 41, 7, 123), QTimeZone::utc());
    r.sender = QStringLiteral("10.214.1.11");
    r.classroom = QStringLiteral("Room 4");
    return r;
}

bool sameResult(const StoredResult& a, const StoredResult& b)
{
    return a.pupilName == b.pupilName && a.product == b.product && a.modeLine == b.modeLine &&
           a.scoreLine == b.scoreLine && a.timeText == b.timeText && a.mode == b.mode &&
           a.score == b.score && a.total == b.total && a.receivedUtc == b.receivedUtc &&
           a.sender == b.sender && a.classroom == b.classroom && a.lessonId == b.lessonId &&
           a.reportDigest == b.reportDigest;
}

DatabaseTarget unreachableTarget(const QString& folder)
{
    DatabaseTarget target;
    target.kind = DatabaseTarget::Kind::PostgreSQL;
    target.host = folder + QStringLiteral("/no-server-here");
    target.database = QStringLiteral("marklo");
    return target;
}

// The process that is killed: queues results for a database that cannot be reached, says so
// once they are in the journal, and waits to be killed.
int runQueueUntilKilled(const QString& journal, int count)
{
    StoreQueue queue;
    if (!queue.openJournal(journal))
        return 1;
    queue.start(unreachableTarget(QFileInfo(journal).absolutePath()));
    for (int i = 0; i < count; ++i)
        queue.enqueue(result(QStringLiteral("Killed %1").arg(i)));
    QTimer::singleShot(100, [] {
        std::printf("queued\n");
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}

// Runs the server control script that with-postgres.sh made.
bool controlServer(const QString& command)
{
    return QProcess::execute(qEnvironmentVariable("MARKLO_TEST_POSTGRES_CONTROL"), {command}) == 0;
}

} // namespace

class StoreQueueTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    DatabaseTarget m_target;
    bool m_postgres = false;

    QStringList storedNames()
    {
        QStringList names;
        {
            QSqlDatabase db = addDatabaseConnection(m_target, QStringLiteral("names"));
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT pupil_name FROM results ORDER BY id"), db);
                while (query.next())
                    names << query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("names"));
        return names;
    }
    QString journalPath() const { return m_dir.filePath(QStringLiteral("waiting.journal")); }
    bool serverUnderControl() const
    {
        return m_postgres && !qEnvironmentVariableIsEmpty("MARKLO_TEST_POSTGRES_CONTROL");
    }

private slots:
    void initTestCase();
    void init();
    void journalRecordsReadBackAsWritten_data();
    void journalRecordsReadBackAsWritten();
    void journalKeepsOnlyWhatWaits();
    void retryDelayDoublesUpToFourSeconds_data();
    void retryDelayDoublesUpToFourSeconds();
    void storesInArrivalOrderAndEmptiesTheJournal();
    void closingRightAfterStoringLeavesNothingToStoreAgain();
    void closingDuringAnOutageKeepsResultsForTheNextStart();
    void aKilledProcessLeavesItsResultsForTheNextStart();
    void reconnectsAfterTheServerWasStopped();
    void aFrozenServerBlocksNeitherThisThreadNorTheQueue();
};

void StoreQueueTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    const auto target =
        test::storeTestTarget(QDir(m_dir.path()), QStringLiteral("queue.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
    m_postgres = m_target.kind == DatabaseTarget::Kind::PostgreSQL;
}

void StoreQueueTest::init()
{
    QFile::remove(journalPath());
    if (m_postgres) {
        QSqlDatabase db = addDatabaseConnection(m_target, QStringLiteral("drop"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery(QString::fromLatin1(test::kDropEveryTable), db);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("drop"));
        return;
    }
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(m_target.sqlitePath + suffix);
}

void StoreQueueTest::journalRecordsReadBackAsWritten_data()
{
    QTest::addColumn<StoredResult>("written");
    QTest::newRow("plain") << result(QStringLiteral("Anna"));
    StoredResult identified = result(QStringLiteral("Cem"));
    identified.reportDigest = QString(64, QLatin1Char('e'));
    QTest::newRow("with the datagram's digest") << identified;
    StoredResult hostile = result(QStringLiteral("=1+1\n\"Zoë\"\x1b[2J\\,"));
    hostile.scoreLine = QStringLiteral("}\n{\"n\":\"9\",\"stored\":true}");
    QTest::newRow("text that looks like records") << hostile;
    StoredResult unread = result(QStringLiteral("Ben"));
    unread.mode = 0;
    unread.score = -1;
    unread.total = -1;
    unread.lessonId = Q_INT64_C(9007199254740993); // more than a double holds exactly
    QTest::newRow("unread score, large lesson id") << unread;
}

void StoreQueueTest::journalRecordsReadBackAsWritten()
{
    QFETCH(StoredResult, written);
    const QByteArray line = serializeJournalRecord({42, written});
    QCOMPARE(line.count('\n'), 1);
    const std::optional<JournalRecord> read = parseJournalRecord(line);
    QVERIFY(read);
    QCOMPARE(read->number, 42);
    QVERIFY(read->waiting);
    QVERIFY(sameResult(*read->waiting, written));
    // A line that a power cut cut short is no record.
    QVERIFY(!parseJournalRecord(line.left(line.size() - 1)));
    QVERIFY(!parseJournalRecord(line.left(line.size() / 2) + '\n'));
}

void StoreQueueTest::journalKeepsOnlyWhatWaits()
{
    {
        ResultJournal journal;
        QVERIFY(journal.open(journalPath()));
        journal.append(result(QStringLiteral("Anna")));
        const qint64 ben = journal.append(result(QStringLiteral("Ben")));
        journal.append(result(QStringLiteral("Cleo")));
        journal.noteStored(ben);
        QVERIFY(journal.flush());
    }
    {
        // The last line of a journal that a power cut interrupted.
        QFile file(journalPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write(serializeJournalRecord({99, result(QStringLiteral("Cut"))}).left(40));
    }
    ResultJournal journal;
    QVERIFY(journal.open(journalPath()));
    QStringList waiting;
    for (const auto& [number, r] : journal.waiting())
        waiting << r.pupilName;
    QCOMPARE(waiting, (QStringList{QStringLiteral("Anna"), QStringLiteral("Cleo")}));
    const qint64 next = journal.append(result(QStringLiteral("Dan")));
    QCOMPARE(next, 4); // numbers go on after the ones already used
    const std::vector<qint64> numbers = {1, 3, 4};
    for (qint64 number : numbers)
        journal.noteStored(number);
    QVERIFY(journal.waiting().empty());
    QCOMPARE(QFileInfo(journalPath()).size(), 0);
}

void StoreQueueTest::retryDelayDoublesUpToFourSeconds_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("first") << 1 << 1000;
    QTest::newRow("second") << 2 << 2000;
    QTest::newRow("third") << 3 << 4000;
    QTest::newRow("sixth") << 6 << 4000;
    QTest::newRow("hundredth") << 100 << 4000;
}

void StoreQueueTest::retryDelayDoublesUpToFourSeconds()
{
    QFETCH(int, failures);
    QFETCH(int, delayMs);
    QCOMPARE(StoreQueue::retryDelayMs(failures), delayMs);
}

void StoreQueueTest::storesInArrivalOrderAndEmptiesTheJournal()
{
    StoreQueue queue;
    QVERIFY2(queue.openJournal(journalPath()), qPrintable(queue.lastError()));
    QSignalSpy stored(&queue, &StoreQueue::stored);
    queue.start(m_target);
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        names << QStringLiteral("Pupil %1").arg(i, 2, 10, QLatin1Char('0'));
        queue.enqueue(result(names.last()));
    }
    QCOMPARE(queue.waitingCount(), 40);
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 40, 20000);
    QCOMPARE(storedNames(), names);
    QCOMPARE(stored.last().first().value<StoredResult>().pupilName, names.last());
    QVERIFY(stored.last().first().value<StoredResult>().id > 0);
    QTRY_COMPARE(queue.status().state, StoreStatus::State::Stored);
    QCOMPARE(QFileInfo(journalPath()).size(), 0);
}

void StoreQueueTest::closingRightAfterStoringLeavesNothingToStoreAgain()
{
    QStringList names;
    {
        StoreQueue queue;
        QVERIFY(queue.openJournal(journalPath()));
        queue.start(m_target);
        for (int i = 0; i < 5; ++i) {
            names << QStringLiteral("Pupil %1").arg(i);
            queue.enqueue(result(names.last()));
        }
        // Stored on the other thread while this one never turns its event loop to hear so.
        QElapsedTimer clock;
        clock.start();
        while (storedNames().size() < 5 && clock.elapsed() < 20000)
            QThread::msleep(20);
        QCOMPARE(storedNames(), names);
    }
    StoreQueue queue;
    QVERIFY(queue.openJournal(journalPath()));
    QCOMPARE(queue.waitingCount(), 0);
}

void StoreQueueTest::closingDuringAnOutageKeepsResultsForTheNextStart()
{
    const DatabaseTarget unreachable = unreachableTarget(m_dir.path());
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Ben"),
                               QStringLiteral("Cleo")};
    {
        StoreQueue queue;
        QVERIFY(queue.openJournal(journalPath()));
        QSignalSpy status(&queue, &StoreQueue::statusChanged);
        queue.start(unreachable);
        for (const QString& name : names)
            queue.enqueue(result(name));
        QTRY_COMPARE(queue.status().state, StoreStatus::State::Reconnecting);
        QCOMPARE(queue.status().waiting, 3);
        QVERIFY2(queue.status().reason.contains(QStringLiteral("Cannot open the database")),
                 qPrintable(queue.status().reason));
    }
    StoreQueue queue;
    QVERIFY(queue.openJournal(journalPath()));
    QCOMPARE(queue.waitingCount(), 3);
    QSignalSpy stored(&queue, &StoreQueue::stored);
    queue.start(m_target);
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 3, 20000);
    QCOMPARE(storedNames(), names);
    QCOMPARE(queue.waitingCount(), 0);
}

void StoreQueueTest::aKilledProcessLeavesItsResultsForTheNextStart()
{
    QProcess killed;
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--queue-until-killed"), journalPath(), QStringLiteral("25")});
    QVERIFY(killed.waitForReadyRead(10000));
    QCOMPARE(killed.readLine().trimmed(), QByteArray("queued"));
    killed.kill();
    QVERIFY(killed.waitForFinished());

    StoreQueue queue;
    QVERIFY2(queue.openJournal(journalPath()), qPrintable(queue.lastError()));
    QCOMPARE(queue.journalPath(), journalPath()); // the dead process's lock is no obstacle
    QCOMPARE(queue.waitingCount(), 25);
    QSignalSpy stored(&queue, &StoreQueue::stored);
    queue.start(m_target);
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 25, 20000);
    QStringList names;
    for (int i = 0; i < 25; ++i)
        names << QStringLiteral("Killed %1").arg(i);
    QCOMPARE(storedNames(), names);
}

void StoreQueueTest::reconnectsAfterTheServerWasStopped()
{
    if (!serverUnderControl())
        QSKIP("needs the PostgreSQL server that tests/support/with-postgres.sh starts");
    StoreQueue queue;
    QVERIFY(queue.openJournal(journalPath()));
    QSignalSpy stored(&queue, &StoreQueue::stored);
    QList<StoreStatus::State> states;
    connect(&queue, &StoreQueue::statusChanged, this, [&](const StoreStatus& status) {
        if (states.isEmpty() || states.last() != status.state)
            states << status.state;
    });
    queue.start(m_target);
    // A result every 100 ms for 14 s; the server is away from the 2nd to the 12th second.
    QStringList names;
    QElapsedTimer clock;
    clock.start();
    bool stopped = false, restarted = false;
    while (clock.elapsed() < 14000) {
        names << QStringLiteral("Pupil %1").arg(names.size(), 3, 10, QLatin1Char('0'));
        queue.enqueue(result(names.last()));
        if (!stopped && clock.elapsed() > 2000) {
            QVERIFY(controlServer(QStringLiteral("stop")));
            stopped = true;
        }
        if (!restarted && clock.elapsed() > 12000) {
            QVERIFY(states.contains(StoreStatus::State::Reconnecting));
            QVERIFY(controlServer(QStringLiteral("start")));
            restarted = true;
        }
        QTest::qWait(100);
    }
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), names.size(), 40000);
    QCOMPARE(storedNames(), names); // each once, in the order they came
    QCOMPARE(queue.status().state, StoreStatus::State::Stored);
}

void StoreQueueTest::aFrozenServerBlocksNeitherThisThreadNorTheQueue()
{
    if (!serverUnderControl())
        QSKIP("needs the PostgreSQL server that tests/support/with-postgres.sh starts");
    StoreQueue queue;
    QVERIFY(queue.openJournal(journalPath()));
    QSignalSpy stored(&queue, &StoreQueue::stored);
    queue.start(m_target);
    queue.enqueue(result(QStringLiteral("Before")));
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, 10000);

    int ticks = 0;
    QTimer tick;
    tick.setInterval(100);
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    QList<StoreStatus::State> states;
    connect(&queue, &StoreQueue::statusChanged, this,
            [&](const StoreStatus& status) { states << status.state; });
    QVERIFY(controlServer(QStringLiteral("freeze")));
    tick.start();
    QElapsedTimer clock;
    clock.start();
    QStringList names = {QStringLiteral("Before")};
    for (int i = 0; i < 300; ++i) {
        names << QStringLiteral("Pupil %1").arg(i, 3, 10, QLatin1Char('0'));
        queue.enqueue(result(names.last()));
        if (i % 30 == 29)
            QTest::qWait(100);
    }
    QTest::qWait(static_cast<int>(qMax<qint64>(0, 10000 - clock.elapsed())));
    tick.stop();
    const int ticksWhileFrozen = ticks;
    QVERIFY(controlServer(QStringLiteral("thaw")));
    // A loop that waited on the database would not have ticked at all; a busy machine drops some.
    QVERIFY2(ticksWhileFrozen >= 50, qPrintable(QString::number(ticksWhileFrozen)));
    QCOMPARE(queue.waitingCount(), 300);
    QVERIFY(states.contains(StoreStatus::State::Unanswered)); // said while it lasted
    QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 301, 60000);
    QCOMPARE(storedNames(), names);
    QCOMPARE(queue.status().state, StoreStatus::State::Stored);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--queue-until-killed"))
        return runQueueUntilKilled(arguments[2], arguments[3].toInt());
    StoreQueueTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "StoreQueueTest.moc"
