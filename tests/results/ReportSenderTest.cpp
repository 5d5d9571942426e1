// A score report that is not sent says so in the log. Only records that fail before any socket
// is opened are sent here: this test never touches a network.
#include "results/ReportSender.h"

#include "protocol/GroupMessage.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tallimo;

class ReportSenderTest : public QObject {
    Q_OBJECT
private slots:
    void recordTooLongForADatagramIsLogged()
    {
        const QString record(kMaxGroupMessageSize, QLatin1Char('x'));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^the score report was not sent to the group of Room 5 .*"
                                 "does not fit in one datagram")));
        QVERIFY(!groupReportSender()->send(QStringLiteral("Room 5"), record));
    }
};

QTEST_GUILESS_MAIN(ReportSenderTest)
#include "ReportSenderTest.moc"
