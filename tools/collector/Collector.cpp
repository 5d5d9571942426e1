#include "Collector.h"

#include "TerminalText.h"
#include "protocol/GroupMessage.h"

#include <QCoreApplication>

namespace tallimo::collector {

namespace {

void printError(const QString& message)
{
    printLines(stderr, message);
}

// One of two whole phrases, so that a translation keeps its own word order.
QString counted(qint64 n, const char* one, const char* many)
{
    return QCoreApplication::translate("tallimo::collector::Collector", n == 1 ? one : many).arg(n);
}

} // namespace

Collector::Collector(QObject* parent) : QObject(parent)
{
    connect(&m_receiver, &ScoreReportReceiver::reportReceived, this, &Collector::acceptReport);
    connect(&m_receiver, &ScoreReportReceiver::datagramRejected, this, &Collector::reportRejected);
    connect(&m_receiver, &ScoreReportReceiver::failed, this, [](const QString& message) {
        printError(QStringLiteral("tallimo-collector: ") + message);
    });
    connect(&m_recorder, &ReportRecorder::reportPrinted, this, [this] {
        if (m_stopAfter && m_recorder.reportsPrinted() >= *m_stopAfter)
            QCoreApplication::quit();
    });
}

bool Collector::start(const QString& programId)
{
    if (!m_receiver.start(programId))
        return false;
    printError(tr("Collecting for program id \"%1\" (group %2, UDP port %3). "
                  "Waiting for results...")
                   .arg(programId, m_receiver.group().toString())
                   .arg(kScoreReportPort));
    return true;
}

void Collector::printSummary() const
{
    printError(
        tr("Received %1; ignored %2.")
            .arg(counted(reportsReceived(), QT_TR_NOOP("%1 result"), QT_TR_NOOP("%1 results")),
                 counted(datagramsIgnored(), QT_TR_NOOP("%1 malformed datagram"),
                         QT_TR_NOOP("%1 malformed datagrams"))));
}

void Collector::reportRejected(const QString& reason, const QHostAddress& sender, qint64 bytes)
{
    printError(tr("Ignored a datagram of %1 from %2: %3 (%4 ignored so far).")
                   .arg(counted(bytes, QT_TR_NOOP("%1 byte"), QT_TR_NOOP("%1 bytes")),
                        sender.toString(), reason)
                   .arg(datagramsIgnored()));
}

void Collector::acceptReport(const ScoreReport& report)
{
    m_recorder.record(report);
    if (m_stopAfter && reportsReceived() >= *m_stopAfter)
        m_receiver.stop();
}

} // namespace tallimo::collector
