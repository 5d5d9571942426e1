// The collector's storing and printing, against SQLite and, when MARKLO_TEST_POSTGRES names a
// server that the test script started, against PostgreSQL.
#include "ReportRecorder.h"

#include "CollectorTranslations.h"
#include "ResultFromRecord.h"
#include "StoreTestDatabase.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <thread>

using namespace tallimo;
using namespace tallimo::collector;

namespace {

// A stream the recorder writes to, read back by the test.
class CapturedStream {
public:
    // The recorder gets a real FILE* backed by an anonymous temporary file, which the C library
    // removes when it is closed.
    CapturedStream() : m_file(std::tmpfile()) {}
    ~CapturedStream() { std::fclose(m_file); }
    std::FILE* file() const { return m_file; }
    QString text() const
    {
        QByteArray bytes;
        // Reading rewinds to the start, and afterwards the stream seeks back to the end so the
        // recorder's next writes follow what it already wrote instead of overwriting it.
        std::rewind(m_file);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            bytes.append(buffer, static_cast<qsizetype>(n));
        std::fseek(m_file, 0, SEEK_END);
        return QString::fromUtf8(bytes);
    }

private:
    std::FILE* m_file;
};

ScoreReport report(const QString& name)
{
    // The record's first comma-separated field is the pupil name, which storedNames later reads
    // back as pupil_name. A fixed sender address and port and the current UTC time complete the
    // report.
    return scoreReportOf(name + QStringLiteral(",Vumo Tallimo 2.2,Skill Level 4: Addition "
                                               "Practice\nYou scored 7 correct out of 10 "
                                               "questions.,9:41 AM 3/14/26"),
                         QHostAddress(QStringLiteral("10.214.1.11")), 50000,
                         QDateTime::currentDateTimeUtc());
}

} // namespace

class ReportRecorderTest : public QObject {
    Q_OBJECT

private:
    // Holds the SQLite file and the journal for every test, and is removed together with the test
    // object.
    QTemporaryDir m_dir;
    DatabaseTarget m_target;
    // Decides how init resets the database: by dropping tables on PostgreSQL or by deleting files
    // on SQLite.
    bool m_postgres = false;
    QString journalPath() const { return m_dir.filePath(QStringLiteral("waiting.journal")); }

    QSqlDatabase rawConnection(const QString& name)
    {
        // The test's own named connection, separate from the recorder's, so reads show what
        // another program would see.
        return tallimo::store::addDatabaseConnection(m_target, name);
    }
    void execute(const QString& sql)
    {
        {
            // The inner scope destroys the query and the database handle before removeDatabase,
            // which Qt expects of a connection that is no longer in use.
            QSqlDatabase db = rawConnection(QStringLiteral("raw"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    QStringList storedNames()
    {
        QStringList names;
        {
            QSqlDatabase db = rawConnection(QStringLiteral("names"));
            // If the database cannot be opened or the table is missing, the list comes back empty
            // instead of failing the test.
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT pupil_name, classroom FROM results "
                                               "ORDER BY id"),
                                db);
                while (query.next())
                    names << query.value(0).toString() + QLatin1Char('@') +
                                 query.value(1).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("names"));
        return names;
    }

private slots:
    void initTestCase();
    void init();
    void storesEachReportBeforePrintingIt();
    void printsWhatTheDatabaseRefusesAndStoresItLater();
    void refusesADatabaseItCannotOpen();
    void threeProgramsStoreEachReportOnce();
};

void ReportRecorderTest::initTestCase()
{
    QVERIFY(tallimo::collector::installCollectorTranslations()); // "1 result", "2 results"
    QVERIFY(m_dir.isValid());
    QString error;
    const auto target = tallimo::store::test::storeTestTarget(
        QDir(m_dir.path()), QStringLiteral("results.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
    m_postgres = m_target.kind == tallimo::store::DatabaseTarget::Kind::PostgreSQL;
}

void ReportRecorderTest::init()
{
    // Each test starts with no journal and a new database: all tables are dropped on PostgreSQL,
    // and on SQLite the file is removed together with its -wal and -shm companions.
    QFile::remove(journalPath());
    if (m_postgres) {
        execute(QString::fromLatin1(store::test::kDropEveryTable));
        return;
    }
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(m_target.sqlitePath + suffix);
}

void ReportRecorderTest::storesEachReportBeforePrintingIt()
{
    CapturedStream out, err;
    ReportRecorder recorder(out.file(), err.file());
    QVERIFY2(recorder.openDatabase(m_target, QStringLiteral("Room 4"), journalPath()),
             qPrintable(err.text()));
    // What another program sees in the database at the moment each line is printed.
    QList<QStringList> seenWhenPrinted;
    // At each reportPrinted signal, the handler reads the table through a separate connection,
    // recording what was stored at that moment.
    connect(&recorder, &ReportRecorder::reportPrinted, this,
            [&] { seenWhenPrinted << storedNames(); });

    // The middle name looks like a spreadsheet formula and carries an escape sequence. It is
    // stored as given, but it is printed with a leading quote and the escape written out as text,
    // as the check on lines[1] shows.
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("=1+1\x1b[2J"),
                               QStringLiteral("Zoë")};
    for (const QString& name : names)
        recorder.record(report(name));
    QTRY_COMPARE(recorder.reportsPrinted(), 3);

    const QStringList stored = {QStringLiteral("Anna@Room 4"), QStringLiteral("=1+1\x1b[2J@Room 4"),
                                QStringLiteral("Zoë@Room 4")};
    // Storing runs ahead of printing; each line is printed only once its report is stored.
    QCOMPARE(seenWhenPrinted.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(seenWhenPrinted[i].mid(0, i + 1), stored.mid(0, i + 1));
    // Printed lines end in CRLF, so splitting on it and skipping empties yields one entry per
    // report.
    const QStringList lines = out.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral("'=1+1\\x1b[2J,Vumo Tallimo 2.2,")),
             qPrintable(lines[1]));
    QCOMPARE(recorder.resultsUnstored(), 0);
    QCOMPARE(err.text(), QString());
}

void ReportRecorderTest::printsWhatTheDatabaseRefusesAndStoresItLater()
{
    CapturedStream out, err;
    ReportRecorder recorder(out.file(), err.file());
    QVERIFY2(recorder.openDatabase(m_target, QStringLiteral("Room 4"), journalPath()),
             qPrintable(err.text()));
    recorder.record(report(QStringLiteral("Before")));
    QTRY_COMPARE(recorder.reportsPrinted(), 1);

    // Renaming the table away makes every store fail while the recorder keeps running.
    execute(QStringLiteral("ALTER TABLE results RENAME TO results_away"));
    recorder.record(report(QStringLiteral("During 1")));
    recorder.record(report(QStringLiteral("During 2")));
    // Both refused reports are still printed and counted as unstored, and the failure appears on
    // stderr only once, not once per report.
    QTRY_COMPARE(recorder.reportsPrinted(), 3);
    QVERIFY(out.text().contains(QStringLiteral("During 2,")));
    QCOMPARE(recorder.resultsUnstored(), 2);
    QVERIFY2(err.text().contains(QStringLiteral("could not store a result")),
             qPrintable(err.text()));
    QCOMPARE(err.text().count(QStringLiteral("could not store")), 1);

    // Still refused at the end: counted and told, not dropped.
    recorder.finish();
    QCOMPARE(recorder.resultsUnstored(), 2);
    recorder.printUnstoredSummary();
    QVERIFY2(err.text().contains(QStringLiteral("2 results could not be stored")),
             qPrintable(err.text()));
    QVERIFY2(err.text().contains(journalPath()), qPrintable(err.text()));

    // Tried again on a new connection, without being asked.
    execute(QStringLiteral("ALTER TABLE results_away RENAME TO results"));
    // The retry can take several seconds, hence the 20-second limit, and the printed count stays
    // at 3 because a late store prints nothing again.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.resultsUnstored(), 0, 20000);
    QCOMPARE(recorder.reportsPrinted(), 3); // none printed twice
    QCOMPARE(storedNames(),
             (QStringList{QStringLiteral("Before@Room 4"), QStringLiteral("During 1@Room 4"),
                          QStringLiteral("During 2@Room 4")}));
    QVERIFY2(err.text().contains(QStringLiteral("took the 2 results")), qPrintable(err.text()));
}

void ReportRecorderTest::refusesADatabaseItCannotOpen()
{
    DatabaseTarget target = m_target;
    if (m_postgres) {
        // On PostgreSQL the target names a database that does not exist. On SQLite the path runs
        // through an ordinary file, so its parent directory can never be created.
        target.database = QStringLiteral("no_such_database");
    } else {
        QFile blocker(m_dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        target.sqlitePath = blocker.fileName() + QStringLiteral("/results.sqlite");
    }
    CapturedStream out, err;
    ReportRecorder recorder(out.file(), err.file());
    QVERIFY(!recorder.openDatabase(target, QStringLiteral("Room 4"), journalPath()));
    // The error message must name the target as describe() writes it.
    QVERIFY2(err.text().contains(QStringLiteral("Cannot open the database ") + target.describe()),
             qPrintable(err.text()));
}

// Two classrooms' Marklos and a collector on one database and one subnet each receive the same
// 100 datagrams, a few milliseconds apart, and store them at the same time.
void ReportRecorderTest::threeProgramsStoreEachReportOnce()
{
    constexpr int kReports = 100;
    const QDateTime sent = QDateTime::currentDateTimeUtc();
    // Every program receives the same 100 records, and program p sees report n at n × 10 + p × 3
    // ms, so report 5 arrives at 50, 53 and 56 ms for programs 0, 1 and 2.
    const auto receivedBy = [&](int program) {
        std::vector<ScoreReport> reports;
        for (int n = 0; n < kReports; ++n) {
            ScoreReport received = report(QStringLiteral("Pupil %1").arg(n));
            received.receivedAt = sent.addMSecs(n * 10 + program * 3);
            // The digest hashes only the record text, so the three copies of a report share it
            // while their receive times differ.
            received.datagramDigest =
                QCryptographicHash::hash(received.record.toUtf8(), QCryptographicHash::Sha256);
            reports.push_back(received);
        }
        return reports;
    };
    const auto storeAsMarklo = [&](int program, QString* error) {
        // Each Marklo thread opens its own ResultStore and stops at its first failure, leaving the
        // store's error in its own slot of errors.
        ResultStore store;
        if (!store.open(m_target)) {
            *error = store.lastError();
            return;
        }
        for (const ScoreReport& received : receivedBy(program)) {
            StoredResult result =
                store::resultFromReport(received, QStringLiteral("Room %1").arg(program));
            // A result that still carries id 0 after addResult also counts as a failure.
            if (!store.addResult(result) || result.id == 0) {
                *error = store.lastError();
                return;
            }
        }
    };
    QString errors[2];
    // Started together on a new database, the three programs also create its tables together.
    std::jthread first(storeAsMarklo, 1, &errors[0]);
    std::jthread second(storeAsMarklo, 2, &errors[1]);
    CapturedStream out, err;
    ReportRecorder recorder(out.file(), err.file());
    // The collector opens while both threads may already be writing, and here it is given no
    // journal path.
    QVERIFY2(recorder.openDatabase(m_target, QStringLiteral("Collector")), qPrintable(err.text()));
    for (const ScoreReport& received : receivedBy(0))
        recorder.record(received);
    QTRY_COMPARE(recorder.reportsPrinted(), kReports);
    // Both threads are joined before their error slots are read.
    first.join();
    second.join();
    QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(),
             qPrintable(errors[0] + QLatin1Char(' ') + errors[1]));
    QCOMPARE(recorder.resultsUnstored(), 0);

    const QStringList stored = storedNames();
    // 100 rows with 100 distinct pupil names mean each report was stored exactly once across the
    // three writers, whichever of them stored it.
    QCOMPARE(stored.size(), kReports);
    QSet<QString> pupils;
    for (const QString& entry : stored)
        pupils.insert(entry.section(QLatin1Char('@'), 0, 0));
    QCOMPARE(pupils.size(), kReports);
    // Sent again well after the window, a datagram is a new round.
    ScoreReport again = receivedBy(0).front();
    // 60 seconds after sending lies far beyond the 3 ms gaps between copies, so this copy is
    // stored as a new row, 101 in all.
    again.receivedAt = sent.addSecs(60);
    recorder.record(again);
    QTRY_COMPARE(recorder.reportsPrinted(), kReports + 1);
    QCOMPARE(storedNames().size(), kReports + 1);
}

QTEST_GUILESS_MAIN(ReportRecorderTest)
#include "ReportRecorderTest.moc"
