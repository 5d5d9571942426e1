/*
 * Connects a ScoreReportReceiver to a ReportRecorder: received reports go to the recorder, while
 * rejected datagrams and receiver failures become messages on standard error. With stopAfter set,
 * two separate limits apply. The receiver stops once that many reports have arrived, and the event
 * loop quits once that many have been printed. Both are needed because, with a database, the
 * recorder prints a report only after it is stored, which can be later than its arrival. start()
 * must follow construction before anything is received.
 */
#include "Collector.h"

#include "TerminalText.h"
#include "protocol/GroupMessage.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tallimo::collector {

namespace {

void printError(const QString& message)
{
    printLines(stderr, message);
}

// The count that tr() puts in the language's plural form.
int countable(qint64 n)
{
    // tr's %n takes an int, so larger counts are clamped; for example, 3000000000 is shown as
    // 2147483647.
    return static_cast<int>(std::min<qint64>(n, std::numeric_limits<int>::max()));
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
        // Uses reportsPrinted, not reportsReceived, so the program quits only after the last
        // counted report has reached standard output.
        if (m_stopAfter && m_recorder.reportsPrinted() >= *m_stopAfter)
            QCoreApplication::quit();
    });
}

bool Collector::start(const QString& programId)
{
    if (!m_receiver.start(programId))
        return false;
    // The two strings fill %1 and %2 in one arg call; the numeric port fills %3 in a second call.
    printError(tr("Collecting for program id \"%1\" (group %2, UDP port %3). "
                  "Waiting for results...")
                   .arg(programId, m_receiver.group().toString())
                   .arg(kScoreReportPort));
    return true;
}

void Collector::printSummary() const
{
    printError(tr("Received %1; ignored %2.")
                   .arg(tr("%n result(s)", nullptr, countable(reportsReceived())),
                        tr("%n malformed datagram(s)", nullptr, countable(datagramsIgnored()))));
}

void Collector::reportRejected(const QString& reason, const QHostAddress& sender, qint64 bytes)
{
    // The byte count gets the language's plural form first, and the three strings then fill %1 to
    // %3 in one call.
    printError(tr("Ignored a datagram of %1 from %2: %3 (%4 ignored so far).")
                   .arg(tr("%n byte(s)", nullptr, countable(bytes)), sender.toString(), reason)
                   .arg(datagramsIgnored()));
}

void Collector::acceptReport(const ScoreReport& report)
{
    m_recorder.record(report);
    // Once the limit is reached, later reports are not taken, while those already handed to the
    // recorder are still printed.
    if (m_stopAfter && reportsReceived() >= *m_stopAfter)
        m_receiver.stop();
}

} // namespace tallimo::collector
