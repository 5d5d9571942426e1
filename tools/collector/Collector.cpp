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

QString plural(qint64 n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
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
    printError(QStringLiteral("Collecting for program id \"%1\" (group %2, UDP port %3). "
                              "Waiting for results...")
                   .arg(programId, m_receiver.group().toString())
                   .arg(kScoreReportPort));
    return true;
}

void Collector::printSummary() const
{
    printError(QStringLiteral("Received %1; ignored %2.")
                   .arg(plural(reportsReceived(), "result", "results"),
                        plural(datagramsIgnored(), "malformed datagram", "malformed datagrams")));
}

void Collector::reportRejected(const QString& reason, const QHostAddress& sender, qint64 bytes)
{
    printError(QStringLiteral("Ignored a datagram of %1 from %2: %3 (%4 ignored so far).")
                   .arg(plural(bytes, "byte", "bytes"), sender.toString(), reason)
                   .arg(datagramsIgnored()));
}

void Collector::acceptReport(const ScoreReport& report)
{
    m_recorder.record(report);
    if (m_stopAfter && reportsReceived() >= *m_stopAfter)
        m_receiver.stop();
}

} // namespace tallimo::collector
