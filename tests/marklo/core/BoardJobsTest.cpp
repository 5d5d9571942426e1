// The class board without a window: every teacher's action is a job on the storing thread. With
// the PostgreSQL server that the test script started (tests/support/with-postgres.sh) frozen,
// the caller's thread keeps turning and the action completes after the thaw; after a server
// restart every action works without reopening. Two boards on one database, PostgreSQL or
// SQLite, see each other's changes. Results received before the classroom has a name move to it.
#include "ClassBoard.h"
#include "ClassViewModel.h"
#include "ResultTableModel.h"
#include "SampleRound.h"
#include "StoreTestDatabase.h"
#include "receiver/ScoreReport.h"

#include <QHostAddress>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo::marklo;

namespace {

const QString kRoom = QStringLiteral("Room 4");

bool controlServer(const QString& command)
{
    return QProcess::execute(qEnvironmentVariable("MARKLO_TEST_POSTGRES_CONTROL"), {command}) == 0;
}

tallimo::ScoreReport reportOf(const QString& name, int score)
{
    return tallimo::scoreReportOf(
        name + QStringLiteral(",Vumo Tallimo 2.2,Skill Level 4: Addition Practice\nYou scored "
                              "%1 correct out of 10 questions.,9:41 AM 3/14/26")
                   .arg(score),
        QHostAddress(QStringLiteral("10.213.7.1")), 50000, QDateTime::currentDateTimeUtc());
}

bool opened(ClassBoard& board, const DatabaseTarget& target)
{
    QSignalSpy loaded(&board, &ClassBoard::loaded);
    board.openDatabase(target);
    return loaded.wait(60000) && loaded.first().first().toBool();
}

bool hasRow(const ClassBoard& board, qint64 id)
{
    for (const StoredResult& result : board.model()->results()) {
        if (result.id == id)
            return true;
    }
    return false;
}

bool hasPupil(const ClassBoard& board, const QString& name)
{
    for (const ClassPupil& pupil : board.classList().pupils()) {
        if (pupil.name == name)
            return true;
    }
    return false;
}

bool hasLesson(const ClassBoard& board, const QString& name)
{
    for (const Lesson& lesson : board.lessons()) {
        if (lesson.name == name)
            return true;
    }
    return false;
}

// The teacher's actions, each with what shows that it was done.
enum class Action { StartLesson, EndLesson, Remove, Restore, ReadRemoved, AddName, Open };

} // namespace

Q_DECLARE_METATYPE(Action)

class BoardJobsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    DatabaseTarget m_target;
    bool m_postgres = false;
    // Stored before each test: one result of this classroom, and one removed.
    qint64 m_shown = 0;
    qint64 m_removed = 0;

    // Starts the action; `done` is set once the board has answered and the action shows.
    void start(Action action, ClassBoard& board, bool& done);
    bool shows(Action action, const ClassBoard& board) const;

private slots:
    void initTestCase();
    void init();
    void everyActionAnswersAfterAFreeze_data();
    void everyActionAnswersAfterAFreeze();
    void everyActionWorksAfterAServerRestart();
    void anotherBoardSeesEveryChange();
    void resultsBeforeTheClassroomIsNamedMoveToIt();
};

void BoardJobsTest::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    const std::optional<DatabaseTarget> target = tallimo::store::test::storeTestTarget(
        QDir(m_dir.path()), QStringLiteral("board.sqlite"), &error);
    QVERIFY2(target, qPrintable(error));
    m_target = *target;
    m_postgres = m_target.kind == DatabaseTarget::Kind::PostgreSQL;
}

void BoardJobsTest::init()
{
    if (m_postgres) {
        QSqlDatabase db = addDatabaseConnection(m_target, QStringLiteral("drop"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery(QString::fromLatin1(tallimo::store::test::kDropEveryTable), db);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    } else {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(m_target.sqlitePath + suffix);
    }
    ResultStore store;
    QVERIFY2(store.open(m_target), qPrintable(store.lastError()));
    StoredResult shown = tallimo::marklo::test::sampleRound(
        0, QStringLiteral("Ann"), 4, 7, kRoom, QDateTime::currentDateTimeUtc().addSecs(-60));
    StoredResult removed = tallimo::marklo::test::sampleRound(
        0, QStringLiteral("Bob"), 4, 3, kRoom, QDateTime::currentDateTimeUtc().addSecs(-30));
    for (StoredResult* round : {&shown, &removed}) {
        round->product = QStringLiteral("Vumo Tallimo 2.2");
        round->modeLine = QStringLiteral("Skill Level 4: Addition Practice");
        round->scoreLine =
            QStringLiteral("You scored %1 correct out of 10 questions.").arg(round->score);
        round->reportDigest = QString(64, round == &shown ? QLatin1Char('a') : QLatin1Char('b'));
    }
    QVERIFY2(store.addResult(shown), qPrintable(store.lastError()));
    QVERIFY(store.addResult(removed));
    QVERIFY(store.deleteResult(removed.id, kRoom, QStringLiteral("teacher"),
                               QDateTime::currentDateTimeUtc()));
    m_shown = shown.id;
    m_removed = removed.id;
}

void BoardJobsTest::start(Action action, ClassBoard& board, bool& done)
{
    const auto answered = [&done](bool ok) { done = ok; };
    switch (action) {
    case Action::StartLesson:
    case Action::EndLesson:
        // Shown through shows(): the board's lesson.
        if (action == Action::StartLesson)
            board.startLesson(QStringLiteral("Fractions"));
        else
            board.endLesson();
        break;
    case Action::Remove:
        board.removeResult(m_shown, answered);
        break;
    case Action::Restore:
        board.restoreResult(m_removed, answered);
        break;
    case Action::ReadRemoved:
        board.readDeletedResults(
            [&done](const std::vector<DeletedResult>& removed, const QString& error) {
                done = error.isEmpty() && removed.size() == 1;
            });
        break;
    case Action::AddName:
        board.addNameToClassList(QStringLiteral("Ann"), 0, answered);
        break;
    case Action::Open:
        connect(&board, &ClassBoard::loaded, &board, [&done](bool ok) { done = ok; });
        board.openDatabase(m_target);
        break;
    }
}

bool BoardJobsTest::shows(Action action, const ClassBoard& board) const
{
    switch (action) {
    case Action::StartLesson:
        return board.lesson().has_value() && board.waitingFor().isEmpty();
    case Action::EndLesson:
        return !board.lesson() && board.waitingFor().isEmpty();
    case Action::Remove:
        return !hasRow(board, m_shown);
    case Action::Restore:
        return hasRow(board, m_removed);
    case Action::AddName:
        return hasPupil(board, QStringLiteral("Ann"));
    case Action::ReadRemoved:
        return board.waitingFor().isEmpty(); // and `done`: the list came
    case Action::Open:
        return hasRow(board, m_shown);
    }
    return false;
}

void BoardJobsTest::everyActionAnswersAfterAFreeze_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("start a lesson") << Action::StartLesson;
    QTest::newRow("end the lesson") << Action::EndLesson;
    QTest::newRow("remove a result") << Action::Remove;
    QTest::newRow("restore a result") << Action::Restore;
    QTest::newRow("list the removed results") << Action::ReadRemoved;
    QTest::newRow("add a name to the class list") << Action::AddName;
    QTest::newRow("open the database") << Action::Open;
}

void BoardJobsTest::everyActionAnswersAfterAFreeze()
{
    QFETCH(Action, action);
    if (!m_postgres)
        QSKIP("needs the PostgreSQL server that with-postgres.sh starts");
    ClassBoard board;
    board.setClassroom(kRoom);
    QVERIFY(opened(board, m_target));
    if (action == Action::EndLesson) {
        board.startLesson(QStringLiteral("Before"));
        QTRY_VERIFY_WITH_TIMEOUT(board.lesson().has_value(), 30000);
    }

    int ticks = 0;
    QTimer tick;
    tick.setInterval(100);
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    QVERIFY(controlServer(QStringLiteral("freeze")));
    tick.start();
    bool done = false;
    start(action, board, done);
    QTest::qWait(3000);
    const int ticksWhileFrozen = ticks;
    const QString waiting = board.waitingFor();
    QVERIFY(controlServer(QStringLiteral("thaw")));
    // A thread that waited on the server would not have ticked at all; a busy machine drops some.
    QVERIFY2(ticksWhileFrozen >= 15, qPrintable(QString::number(ticksWhileFrozen)));
    QVERIFY2(!waiting.isEmpty(), "the board says what waits for the database");
    QTRY_VERIFY_WITH_TIMEOUT(shows(action, board), 60000);
    if (action != Action::StartLesson && action != Action::EndLesson)
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(board.waitingFor().isEmpty(), 60000);
}

void BoardJobsTest::everyActionWorksAfterAServerRestart()
{
    if (!m_postgres)
        QSKIP("needs the PostgreSQL server that with-postgres.sh starts");
    ClassBoard board;
    board.setClassroom(kRoom);
    QVERIFY(opened(board, m_target));
    QVERIFY(controlServer(QStringLiteral("stop")));
    QVERIFY(controlServer(QStringLiteral("start")));
    // Each in turn, the first on the connection the restart dropped.
    for (const Action action : {Action::StartLesson, Action::EndLesson, Action::Remove,
                                Action::Restore, Action::ReadRemoved, Action::AddName}) {
        bool done = false;
        start(action, board, done);
        QTRY_VERIFY2_WITH_TIMEOUT(shows(action, board), qPrintable(board.message()), 30000);
        if (action != Action::StartLesson && action != Action::EndLesson)
            QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(board.waitingFor().isEmpty(), 30000);
    }
    ResultStore store;
    QVERIFY(store.open(m_target));
    QCOMPARE(store.deletedResults().size(), size_t(1)); // Ann removed, Bob put back
}

void BoardJobsTest::anotherBoardSeesEveryChange()
{
    ClassBoard mine;
    ClassBoard theirs;
    for (ClassBoard* board : {&mine, &theirs}) {
        board->setClassroom(kRoom);
        QVERIFY(opened(*board, m_target));
    }
    constexpr int kLimitMs = 20000;
    bool done = false;
    mine.removeResult(m_shown, [&done](bool ok) { done = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(done, kLimitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!hasRow(theirs, m_shown), kLimitMs);

    done = false;
    mine.restoreResult(m_removed, [&done](bool ok) { done = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(hasRow(theirs, m_removed), kLimitMs);

    mine.addNameToClassList(QStringLiteral("Chloé Martin"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasPupil(theirs, QStringLiteral("Chloé Martin")), kLimitMs);
    QVERIFY(theirs.classViewModel()->rowCount() > 0);

    mine.startLesson(QStringLiteral("Thirds"));
    QTRY_VERIFY_WITH_TIMEOUT(hasLesson(theirs, QStringLiteral("Thirds")), kLimitMs);
    // The same classroom's other window collects into the lesson too.
    QTRY_VERIFY_WITH_TIMEOUT(theirs.lesson().has_value(), kLimitMs);
}

void BoardJobsTest::resultsBeforeTheClassroomIsNamedMoveToIt()
{
    QSettings().remove(QStringLiteral("classroom"));
    ClassBoard board;
    QVERIFY(opened(board, m_target));
    board.acceptReport(reportOf(QStringLiteral("Ann"), 5));
    QTRY_COMPARE(board.model()->rowCount(), 2);
    const StoredResult& arrived = board.model()->resultAt(1);
    QCOMPARE(arrived.classroom, QSysInfo::machineHostName());
    const qint64 id = arrived.id;
    board.setClassroom(QStringLiteral("Room 7"));
    QTRY_COMPARE(board.model()->resultAt(1).classroom, QStringLiteral("Room 7"));
    QCOMPARE(board.model()->rowCount(), 2);
    ResultStore reader;
    QVERIFY(reader.open(m_target));
    QCOMPARE(reader.resultsWithIds({id}).at(0).classroom, QStringLiteral("Room 7"));
    // The result stored before Marklo ran stays in its classroom.
    QCOMPARE(reader.resultsWithIds({m_shown}).at(0).classroom, kRoom);

    // Once named, renaming moves nothing: those results were received under the old name.
    board.acceptReport(reportOf(QStringLiteral("Bob"), 6));
    QTRY_COMPARE(board.model()->rowCount(), 3);
    const qint64 bob = board.model()->resultAt(2).id;
    board.setClassroom(QStringLiteral("Room 8"));
    QTRY_VERIFY(board.waitingFor().isEmpty());
    QCOMPARE(reader.resultsWithIds({bob}).at(0).classroom, QStringLiteral("Room 7"));
}

QTEST_MAIN(BoardJobsTest)
#include "BoardJobsTest.moc"
