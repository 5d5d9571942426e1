// A program that browses the database's folder opens and closes the database file, which drops
// every POSIX lock the process holds on it; then another process's connection closes, finds no
// one else using the file and deletes its write-ahead log. The rows written after that went into
// the deleted log and were gone after a crash. This test plays both processes.
#include "ResultStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iostream>
#include <string>

using namespace tallimo::store;

namespace {

DatabaseTarget sqlite(const QString& path)
{
    DatabaseTarget target;
    target.sqlitePath = path;
    return target;
}

// The writing process: stores results and reads the file as a file browser would, on command.
int runWriter(const QString& path)
{
    ResultStore store;
    if (!store.open(sqlite(path)))
        return 1;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        if (command.startsWith(QLatin1String("add "))) {
            StoredResult result;
            result.pupilName = command.mid(4);
            result.product = result.modeLine = result.scoreLine = result.timeText = result.sender =
                result.classroom = QStringLiteral("-");
            result.receivedUtc = QDateTime::currentDateTimeUtc();
            if (!store.addResult(result))
                return 2;
        } else if (command == QLatin1String("browse")) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 3;
            file.read(100);
        }
        std::cout << "done" << std::endl;
    }
    return 0;
}

// Another program's connection, opened and closed: it reads and, when it can, tidies up.
int runVisitor(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(path);
        if (!db.open())
            return 1;
        QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM results"), db);
        if (!query.next())
            return 2;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v"));
    return 0;
}

} // namespace

class SqliteLockTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static bool command(QProcess& writer, const QByteArray& line)
    {
        writer.write(line + '\n');
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(10000))
                return false;
        }
        return writer.readLine().trimmed() == "done";
    }

private slots:
    void rowsWrittenAfterAnotherProgramClosedSurviveAKill_data();
    void rowsWrittenAfterAnotherProgramClosedSurviveAKill();
};

void SqliteLockTest::rowsWrittenAfterAnotherProgramClosedSurviveAKill_data()
{
    QTest::addColumn<bool>("browse");
    QTest::newRow("file left alone") << false;
    QTest::newRow("file opened and closed by the writer") << true;
}

void SqliteLockTest::rowsWrittenAfterAnotherProgramClosedSurviveAKill()
{
    QFETCH(bool, browse);
    const QString path = m_dir.filePath(QStringLiteral("%1.sqlite").arg(QTest::currentDataTag()));
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), path});
    QVERIFY(writer.waitForStarted());
    for (int i = 0; i < 20; ++i)
        QVERIFY(command(writer, "add before " + QByteArray::number(i)));
    if (browse)
        QVERIFY(command(writer, "browse"));
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--visit"), path}),
             0);
    QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
    for (int i = 0; i < 30; ++i)
        QVERIFY(command(writer, "add after " + QByteArray::number(i)));
    writer.kill();
    QVERIFY(writer.waitForFinished());

    ResultStore reader;
    QVERIFY(reader.open(sqlite(path)));
    QCOMPARE(reader.resultCount(), 50);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--writer"))
        return runWriter(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--visit"))
        return runVisitor(arguments[2]);
    SqliteLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SqliteLockTest.moc"
