// Opening a database of 100,000 results until its newest rows show. A burst of 600 live results
// stored and shown by Marklo's class board, with 0, 10,000 and
// 100,000 results already in its database. The board with an empty database is the floor: each
// figure is a ratio against it, measured in the same run.
//
//   tallimo_marklo_live_benchmark [Google Benchmark options]
//
// Runs on the offscreen platform with an SQLite file in a temporary folder; nothing is sent or
// received over a network (the reports are handed to the board as its receiver would).
#include "MarkloWindow.h"
#include "ResultFromRecord.h"
#include "receiver/ScoreReport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {
using namespace tallimo;
using namespace tallimo::marklo;

constexpr int kBurst = 600;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

ScoreReport reportNumber(int n, const QDateTime& receivedAt)
{
    const QString record =
        QStringLiteral("Pupil %1,Vumo Tallimo 2.2,Skill Level 4: Addition Practice\nYou scored "
                       "%2 correct out of 10 questions.,9:41 AM 3/14/26")
            .arg(n % 30)
            .arg(n % 11);
    ScoreReport report = scoreReportOf(
        record, QHostAddress(QStringLiteral("10.213.7.%1").arg(n % 30 + 2)), 50000, receivedAt);
    // Each report of the burst is a datagram of its own.
    report.datagramDigest = QCryptographicHash::hash(QByteArray::number(n) + record.toUtf8(),
                                                     QCryptographicHash::Sha256);
    return report;
}

// A database holding `stored` results over 60 days and 4 classrooms, made once per size and
// copied for each run.
QString databaseWith(int stored)
{
    static std::map<int, QString> made;
    if (const auto found = made.find(stored); found != made.end())
        return found->second;
    const QString path = folder().filePath(QStringLiteral("stored-%1.sqlite").arg(stored));
    DatabaseTarget target;
    target.sqlitePath = path;
    {
        ResultStore store;
        if (!store.open(target))
            qFatal("%s", qPrintable(store.lastError()));
    }
    {
        QSqlDatabase db = addDatabaseConnection(target, QStringLiteral("fill"));
        db.open();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO results (pupil_name, product, mode_line, score_line, time_text, mode,"
            " score, total, received_utc, sender, classroom, lesson_id)"
            " VALUES (?, 'Vumo Tallimo 2.2', 'Skill Level 4: Addition Practice', 's', 't', 2, ?,"
            " 10, ?, ?, ?, 0)"));
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-60);
        for (int n = 0; n < stored; ++n) {
            insert.addBindValue(QStringLiteral("Pupil %1").arg(n % 300));
            insert.addBindValue(n % 11);
            insert.addBindValue(start.addSecs(qint64(n) * 60 * 24 * 60 / qMax(stored, 1))
                                    .toString(Qt::ISODateWithMs));
            insert.addBindValue(QStringLiteral("10.213.%1.%2").arg(n % 4).arg(n % 250 + 2));
            insert.addBindValue(QStringLiteral("Room %1").arg(n % 4));
            if (!insert.exec())
                qFatal("cannot fill the database");
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    made[stored] = path;
    return path;
}

void storeAndShowBurst(benchmark::State& state)
{
    const int stored = static_cast<int>(state.range(0));
    const QString templatePath = databaseWith(stored);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DatabaseTarget target;
        target.sqlitePath =
            folder().filePath(QStringLiteral("run-%1-%2.sqlite").arg(stored).arg(run++));
        QFile::copy(templatePath, target.sqlitePath);
        auto window = std::make_unique<MarkloWindow>();
        window->openDatabase(target);
        // Every page read, not only the newest rows.
        while (window->model()->rowCount() < stored || !window->board()->waitingFor().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window->setClassroom(QStringLiteral("Room 9"));
        window->show();
        QCoreApplication::processEvents();
        const QDateTime arrival = QDateTime::currentDateTimeUtc();
        state.ResumeTiming();

        // The burst arrives at once, as a classroom's reports do; it is shown when the last row is.
        for (int n = 0; n < kBurst; ++n)
            window->acceptReport(reportNumber(n, arrival.addMSecs(n)));
        while (window->model()->rowCount() < stored + kBurst)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        state.PauseTiming();
        window.reset();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(target.sqlitePath + suffix);
        state.ResumeTiming();
    }
    state.counters["s_per_result"] =
        benchmark::Counter(double(kBurst), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// Opening a database until its newest rows are in the table, and until every row is. The empty
// database is the floor.
void openUntilNewestRowsShow(benchmark::State& state)
{
    const int stored = static_cast<int>(state.range(0));
    const QString templatePath = databaseWith(stored);
    int run = 0;
    double allRowsMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DatabaseTarget target;
        target.sqlitePath =
            folder().filePath(QStringLiteral("open-%1-%2.sqlite").arg(stored).arg(run++));
        QFile::copy(templatePath, target.sqlitePath);
        auto window = std::make_unique<MarkloWindow>();
        window->show();
        QCoreApplication::processEvents();
        bool loaded = false;
        QObject::connect(window->board(), &ClassBoard::loaded, [&loaded] { loaded = true; });
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();

        window->openDatabase(target);
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        state.PauseTiming();
        while (window->model()->rowCount() < stored)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        allRowsMs += double(clock.elapsed());
        window.reset();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(target.sqlitePath + suffix);
        state.ResumeTiming();
    }
    state.counters["every_row_ms"] =
        benchmark::Counter(allRowsMs, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(openUntilNewestRowsShow)
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK(storeAndShowBurst)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("marklo.board.info=false"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
