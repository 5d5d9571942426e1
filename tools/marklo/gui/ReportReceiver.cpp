/*
 * Receives score reports by UDP multicast. start binds the shared port and joins the program's
 * group. Each readyRead then runs receivePending, which drops datagrams addressed to other groups,
 * parses each datagram, reports the malformed ones and passes on the rest unless they are repeats.
 * start calls stop first, so the receiver can be restarted for another program id with its
 * duplicate memory emptied.
 */
#include "ReportReceiver.h"

#include "ScoreReportReader.h"
#include "results/GroupAddress.h"
#include "results/GroupMessage.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>

namespace tallimo::marklo {

namespace {
// Two copies of the same datagram from the same sender count as one if they arrive within this
// many milliseconds.
constexpr qint64 kDuplicateWindowMs = 1000;
}

ReportReceiver::ReportReceiver(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &ReportReceiver::receivePending);
}

bool ReportReceiver::start(const QString& programId, QString* error)
{
    stop();
    m_group = groupAddress(programId);
    // The shared-address flags let other programs on this computer bind the same port.
    if (!m_socket.bind(QHostAddress::AnyIPv4, kScoreReportPort,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        *error = tr("Cannot use UDP port %1: %2").arg(kScoreReportPort).arg(m_socket.errorString());
        return false;
    }
    if (!m_socket.joinMulticastGroup(m_group)) {
        *error = tr("Cannot join the group %1 (is this computer connected to a network?)")
                     .arg(m_group.toString());
        // The socket is closed on a failed join, so the next start begins from an unbound socket.
        m_socket.close();
        return false;
    }
    return true;
}

void ReportReceiver::stop()
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.close();
    m_recent.clear();
}

bool ReportReceiver::seenRecently(const QByteArray& datagram, const QHostAddress& sender)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Expired entries are purged on every call, so m_recent holds only the last second's
    // datagrams.
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        if (now - it.value() > kDuplicateWindowMs)
            it = m_recent.erase(it);
        else
            ++it;
    }
    const QByteArray key =
        QCryptographicHash::hash(datagram + sender.toString().toUtf8(), QCryptographicHash::Sha256);
    const bool seen = m_recent.contains(key);
    // The time is refreshed even for a repeat. A datagram repeated every 0.9 s therefore stays
    // suppressed for as long as it keeps coming.
    m_recent.insert(key, now);
    return seen;
}

void ReportReceiver::receivePending()
{
    while (m_socket.hasPendingDatagrams()) {
        // Reading one byte past the limit means a datagram over the limit arrives longer than the
        // limit instead of being cut to exactly it.
        const QNetworkDatagram datagram = m_socket.receiveDatagram(kMaxGroupMessageSize + 1);
        const QHostAddress destination = datagram.destinationAddress();
        // Datagrams sent to another multicast group on this port are skipped. A null destination,
        // which the platform did not report, or a unicast one is still read.
        if (!destination.isNull() && destination.isMulticast() && destination != m_group)
            continue;
        const collector::ScoreReport report = collector::readScoreReport(datagram.data());
        if (report.fault != collector::DatagramFault::None) {
            emit datagramRejected(collector::describeFault(report.fault), datagram.senderAddress());
            continue;
        }
        // The duplicate check comes after parsing, so every rejected datagram is signalled, even
        // repeated ones.
        if (seenRecently(datagram.data(), datagram.senderAddress()))
            continue;
        emit reportReceived(report.record, datagram.senderAddress());
    }
}

} // namespace tallimo::marklo
