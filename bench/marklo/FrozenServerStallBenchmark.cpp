// The longest stall of Marklo's window thread during each teacher's action while the school's
// PostgreSQL server is frozen (the server and every backend stopped), against the same action
// with the server well: the floor, measured side by side.
//
//   tests/support/with-postgres.sh tallimo_marklo_stall_benchmark
//
// The server is the one with-postgres.sh starts on a Unix socket; nothing goes over a network.
#include "ClassBoard.h"
#include "ResultTableModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace tallimo::marklo;

namespace {

bool controlServer(const QString& command)
{
    return QProcess::execute(qEnvironmentVariable("MARKLO_TEST_POSTGRES_CONTROL"), {command}) == 0;
}

// Runs the event loop for `ms` and gives the longest gap between two turns of a 10 ms timer.
qint64 longestStallDuring(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return qMax(longest, clock.elapsed() - last);
}

void waitUntilSettled(const ClassBoard& board)
{
    QElapsedTimer clock;
    clock.start();
    while (!board.waitingFor().isEmpty() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("marklo.board.info=false\n"
                                                    "tallimo.resultstore.warning=false"));
    QString error;
    const std::optional<DatabaseTarget> target =
        parseDatabaseTarget(qEnvironmentVariable("MARKLO_TEST_POSTGRES"), &error);
    if (!target || target->kind != DatabaseTarget::Kind::PostgreSQL) {
        std::puts("SKIP: run under tests/support/with-postgres.sh");
        return 77;
    }
    ClassBoard board;
    board.setClassroom(QStringLiteral("Room 9"));
    board.openDatabase(*target);
    waitUntilSettled(board);
    board.startLesson(QStringLiteral("Warm-up"));
    waitUntilSettled(board);
    const QList<std::pair<const char*, std::function<void()>>> actions = {
        {"start a lesson", [&] { board.startLesson(QStringLiteral("Fractions")); }},
        {"end the lesson", [&] { board.endLesson(); }},
        {"remove a result", [&] { board.removeResult(1); }},
        {"restore a result", [&] { board.restoreResult(1); }},
        {"list the removed results",
         [&] {
             board.readDeletedResults([](const std::vector<DeletedResult>&, const QString&) {});
         }},
        {"add a name to the class list",
         [&] { board.addNameToClassList(QStringLiteral("Ann Example"), 0); }},
        {"name the classroom", [&] { board.setClassroom(QStringLiteral("Room 9b")); }},
        {"open the database", [&] { board.openDatabase(*target); }},
    };
    std::printf("%-30s %12s %12s\n", "action", "well (ms)", "frozen (ms)");
    for (const auto& [name, act] : actions) {
        act();
        const qint64 well = longestStallDuring(500);
        waitUntilSettled(board);
        if (!controlServer(QStringLiteral("freeze")))
            return 1;
        act();
        const qint64 frozen = longestStallDuring(3000);
        controlServer(QStringLiteral("thaw"));
        waitUntilSettled(board);
        std::printf("%-30s %12lld %12lld\n", name, static_cast<long long>(well),
                    static_cast<long long>(frozen));
    }
    return 0;
}
