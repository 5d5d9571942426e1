#include "Collector.h"

#include "TerminalText.h"
#include "protocol/GroupMessage.h"
#include "receiver/CsvLine.h"

#include <QCoreApplication>

namespace tallimo::collector {

namespace {

void printError(const QString& message)
{
    printLines(stderr, message);
}

// The file's header stays English: spreadsheets and scripts read the columns by these names.
const QStringList kCsvHeader = {QStringLiteral("Name"), QStringLiteral("Product"),
                                QStringLiteral("Skill level"), QStringLiteral("Score"),
                                QStringLiteral("Time and date")};

// One of two whole phrases, so that a translation keeps its own word order.
QString counted(qint64 n, const char* one, const char* many)
{
    return QCoreApplication::translate("tallimo::collector::Collector", n == 1 ? one : many).arg(n);
}

} // namespace

Collector::Collector(QObject* parent) : QObject(parent)
{
    connect(&m_receiver, &ScoreReportReceiver::reportReceived, this, &Collector::writeReport);
    connect(&m_receiver, &ScoreReportReceiver::datagramRejected, this, &Collector::reportRejected);
    connect(&m_receiver, &ScoreReportReceiver::failed, this, [](const QString& message) {
        printError(QStringLiteral("tallimo-collector: ") + message);
    });
}

bool Collector::start(const QString& programId, const QString& appendTo)
{
    if (!appendTo.isEmpty()) {
        m_output.setFileName(appendTo);
        if (!m_output.open(QIODevice::WriteOnly | QIODevice::Append)) {
            printError(QStringLiteral("tallimo-collector: ") +
                       tr("cannot open %1: %2").arg(appendTo, m_output.errorString()));
            return false;
        }
        if (m_output.size() == 0)
            m_output.write((csvLine(kCsvHeader) + QLatin1String(kCsvLineEnding)).toUtf8());
        m_output.flush();
    }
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

void Collector::writeReport(const ScoreReport& report)
{
    const ScoreRecordFields& fields = report.fields;
    const QString line = csvLine(
        {fields.name, fields.product, fields.modeLine, fields.scoreLine, fields.timeAndDate});
    // The terminal sees control characters escaped; the file keeps the record as it came.
    const QByteArray shown =
        (escapeControlCharacters(line) + QLatin1String(kCsvLineEnding)).toUtf8();
    std::fwrite(shown.constData(), 1, shown.size(), stdout);
    std::fflush(stdout);
    const QByteArray kept = (line + QLatin1String(kCsvLineEnding)).toUtf8();
    if (m_output.isOpen() && (m_output.write(kept) != kept.size() || !m_output.flush()))
        printError(
            QStringLiteral("tallimo-collector: ") +
            tr("could not append to %1: %2").arg(m_output.fileName(), m_output.errorString()));
    if (m_stopAfter && reportsReceived() >= *m_stopAfter) {
        m_receiver.stop();
        QCoreApplication::quit();
    }
}

} // namespace tallimo::collector
