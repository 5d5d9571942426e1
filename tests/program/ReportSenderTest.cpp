// The program's sender loads the group socket from beside the executable when it first sends, and
// a report that is not sent says so in the log. Only records that fail before any socket is
// opened are sent here: this test never touches a network.
#include "report/ReportSender.h"

#include "TestBundle.h"
#include "platform/BundlePaths.h"
#include "program/DeferredReportSender.h"
#include "protocol/GroupMessage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {
bool senderLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libtallimo_report_sender");
}
} // namespace

class ReportSenderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { test::useBuiltBundle(); }

    void senderIsLoadedOnlyWhenAReportIsSent()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc to see which libraries are loaded");
        std::unique_ptr<ReportSender> sender = groupReportSender();
        QVERIFY(!senderLibraryMapped());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not sent")));
        sender->send(QStringLiteral("Room 5"), QString(kMaxGroupMessageSize, QLatin1Char('x')));
        QVERIFY(senderLibraryMapped());
    }

    void recordTooLongForADatagramIsLogged()
    {
        const QString record(kMaxGroupMessageSize, QLatin1Char('x'));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^the score report was not sent to the group of Room 5 .*"
                                 "does not fit in one datagram")));
        QVERIFY(!groupReportSender()->send(QStringLiteral("Room 5"), record));
    }

    // The first send that cannot load the module names its file and the loader's error; the
    // sends after it fail as quietly as before.
    void senderThatCannotBeLoadedIsLoggedOnce_data()
    {
        QTest::addColumn<QByteArray>("moduleBytes"); // empty: no module at all
        QTest::addColumn<QString>("loaderSays");
        QTest::newRow("missing") << QByteArray() << "No such file";
        QTest::newRow("not a library") << QByteArray("a truncated download\n") << "";
    }

    void senderThatCannotBeLoadedIsLoggedOnce()
    {
        QFETCH(QByteArray, moduleBytes);
        QFETCH(QString, loaderSays);
        // Made, as the program makes it, before it is known where the executable lies; the place
        // it is made in holds no module either, so nothing can be sent whichever is used.
        QTemporaryDir madeIn;
        BundlePaths::setExecutableDir(madeIn.path());
        std::unique_ptr<ReportSender> sender = groupReportSender();
        QTemporaryDir elsewhere;
        BundlePaths::setExecutableDir(elsewhere.path());
        const QString module = elsewhere.filePath(QStringLiteral("libtallimo_report_sender.so"));
        if (!moduleBytes.isEmpty()) {
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(moduleBytes) > 0);
        }
        const QString expected =
            QStringLiteral("^the score report's sender %1 cannot be loaded: "
                           ".*%2.* - no report is sent$")
                .arg(QRegularExpression::escape(module), QRegularExpression::escape(loaderSays));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(expected));
        QVERIFY(!sender->send(QStringLiteral("Room 5"), QStringLiteral("short")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be loaded")));
        QVERIFY(!sender->send(QStringLiteral("Room 5"), QStringLiteral("short")));
    }
};

QTEST_GUILESS_MAIN(ReportSenderTest)
#include "ReportSenderTest.moc"
