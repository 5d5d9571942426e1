#include "Collector.h"

#include "CsvLine.h"
#include "ScoreRecordFields.h"
#include "ScoreReportReader.h"
#include "results/GroupAddress.h"
#include "results/GroupMessage.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <cstdio>

namespace tallimo::collector {

namespace {

void printError(const QString& message)
{
    const QByteArray bytes = (message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

const QStringList kCsvHeader = {QStringLiteral("Name"), QStringLiteral("Product"),
                                QStringLiteral("Skill level"), QStringLiteral("Score"),
                                QStringLiteral("Time and date")};

QString plural(qint64 n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

Collector::Collector(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &Collector::receivePending);
}

bool Collector::start(const QString& programId, const QString& appendTo)
{
    if (!appendTo.isEmpty()) {
        m_output.setFileName(appendTo);
        if (!m_output.open(QIODevice::WriteOnly | QIODevice::Append)) {
            printError(QStringLiteral("tallimo-collector: cannot open %1: %2")
                           .arg(appendTo, m_output.errorString()));
            return false;
        }
        if (m_output.size() == 0)
            m_output.write((csvLine(kCsvHeader) + QLatin1String(kCsvLineEnding)).toUtf8());
        m_output.flush();
    }
    m_group = groupAddress(programId);
    if (!m_socket.bind(QHostAddress::AnyIPv4, kScoreReportPort,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        printError(QStringLiteral("tallimo-collector: cannot use UDP port %1: %2")
                       .arg(kScoreReportPort)
                       .arg(m_socket.errorString()));
        return false;
    }
    if (!m_socket.joinMulticastGroup(m_group)) {
        printError(QStringLiteral("tallimo-collector: cannot join the group %1 (is this computer "
                                  "connected to a network?): %2")
                       .arg(m_group.toString(), m_socket.errorString()));
        return false;
    }
    printError(QStringLiteral("Collecting for program id \"%1\" (group %2, UDP port %3). "
                              "Waiting for results...")
                   .arg(programId, m_group.toString())
                   .arg(kScoreReportPort));
    return true;
}

void Collector::printSummary() const
{
    printError(QStringLiteral("Received %1; ignored %2.")
                   .arg(plural(m_reports, "result", "results"),
                        plural(m_ignored, "malformed datagram", "malformed datagrams")));
}

void Collector::receivePending()
{
    while (m_socket.hasPendingDatagrams()) {
        // A datagram larger than a group message may be is read only that far, enough to
        // know it is oversized; the rest of it is dropped.
        const QNetworkDatagram datagram = m_socket.receiveDatagram(kMaxGroupMessageSize + 1);
        // Other programs on this host may have joined other groups on the same port.
        const QHostAddress destination = datagram.destinationAddress();
        if (!destination.isNull() && destination.isMulticast() && destination != m_group)
            continue;
        handleDatagram(datagram.data(), datagram.senderAddress());
        if (m_stopAfter && m_reports >= *m_stopAfter) {
            QCoreApplication::quit();
            return;
        }
    }
}

void Collector::handleDatagram(const QByteArray& datagram, const QHostAddress& sender)
{
    const ScoreReport report = readScoreReport(datagram);
    if (report.fault != DatagramFault::None) {
        ++m_ignored;
        printError(QStringLiteral("Ignored a datagram of %1 from %2: %3 (%4 ignored so far).")
                       .arg(plural(datagram.size(), "byte", "bytes"), sender.toString(),
                            describeFault(report.fault))
                       .arg(m_ignored));
        return;
    }
    ++m_reports;
    writeRecord(report.record);
}

void Collector::writeRecord(const QString& record)
{
    const ScoreRecordFields fields = splitScoreRecord(record);
    const QByteArray line = (csvLine({fields.name, fields.product, fields.modeLine,
                                      fields.scoreLine, fields.timeAndDate}) +
                             QLatin1String(kCsvLineEnding))
                                .toUtf8();
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fflush(stdout);
    if (m_output.isOpen() && (m_output.write(line) != line.size() || !m_output.flush()))
        printError(QStringLiteral("tallimo-collector: could not append to %1: %2")
                       .arg(m_output.fileName(), m_output.errorString()));
}

} // namespace tallimo::collector
