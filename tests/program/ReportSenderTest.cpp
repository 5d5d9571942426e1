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

    void senderMissingFromTheBundleIsLogged()
    {
        QTemporaryDir elsewhere;
        BundlePaths::setExecutableDir(elsewhere.path());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^the score report's sender cannot be loaded: .* no report is "
                                 "sent$")));
        QVERIFY(!groupReportSender()->send(QStringLiteral("Room 5"), QStringLiteral("short")));
    }
};

QTEST_GUILESS_MAIN(ReportSenderTest)
#include "ReportSenderTest.moc"
