#include "receiver/ScoreReportReceiver.h"

#include "address/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/ScoreReportDatagram.h"
#include "receiver/ReceiverLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QNetworkDatagram>
#include <QPointer>

namespace tallimo {

namespace {
// Room for a whole classroom's burst while this thread is busy drawing: the kernel keeps
// about 1 KiB of bookkeeping per datagram, and caps what it grants at net.core.rmem_max.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
} // namespace

ScoreReportReceiver::ScoreReportReceiver(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &ScoreReportReceiver::receivePending);
    m_clock.start();
}

bool ScoreReportReceiver::start(const QString& programId)
{
    stop();
    m_group = groupAddress(programId);
    if (!m_socket.bind(QHostAddress::AnyIPv4, kScoreReportPort,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        const QString error = m_socket.errorString();
        m_socket.close();
        qCWarning(lcReceiver).noquote() << "cannot bind UDP port" << kScoreReportPort << error;
        emit failed(tr("cannot use UDP port %1: %2").arg(kScoreReportPort).arg(error));
        return false;
    }
    m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
    if (!m_socket.joinMulticastGroup(m_group)) {
        const QString error = m_socket.errorString();
        m_socket.close();
        qCWarning(lcReceiver).noquote() << "cannot join the group" << m_group.toString() << error;
        emit failed(tr("cannot join the group %1 (is this computer connected to a network?): %2")
                        .arg(m_group.toString(), error));
        return false;
    }
    return true;
}

int ScoreReportReceiver::receiveBufferSize()
{
    return m_socket.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
}

void ScoreReportReceiver::stop()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    m_socket.leaveMulticastGroup(m_group);
    m_socket.close();
}

void ScoreReportReceiver::receivePending()
{
    // A slot connected to a signal below may stop or even delete this receiver.
    const QPointer<ScoreReportReceiver> self(this);
    while (self && isReceiving() && m_socket.hasPendingDatagrams()) {
        // A datagram larger than a group message may be is read only that far, enough to
        // know it is oversized; the rest of it is dropped.
        handleDatagram(m_socket.receiveDatagram(kMaxGroupMessageSize + 1));
    }
}

void ScoreReportReceiver::handleDatagram(const QNetworkDatagram& datagram)
{
    // Other programs on this host may have joined other groups on the same port.
    const QHostAddress destination = datagram.destinationAddress();
    if (!destination.isNull() && destination.isMulticast() && destination != m_group)
        return;
    const QHostAddress sender = datagram.senderAddress();
    const auto senderPort = static_cast<quint16>(datagram.senderPort());
    if (m_repeatFilter.isRepeat(datagram.data(), sender, senderPort, m_clock.elapsed())) {
        ++m_repeats;
        return;
    }
    const DecodedScoreReport decoded = decodeScoreReport(datagram.data());
    if (decoded.fault != DatagramFault::None) {
        ++m_rejected;
        qCWarning(lcReceiver).noquote()
            << "dropped a datagram of" << datagram.data().size() << "bytes from"
            << sender.toString() << "-" << describeFault(decoded.fault);
        emit datagramRejected(describeFault(decoded.fault), sender, datagram.data().size());
        return;
    }
    ++m_reports;
    ScoreReport report =
        scoreReportOf(decoded.record, sender, senderPort, QDateTime::currentDateTimeUtc());
    report.datagramDigest = QCryptographicHash::hash(datagram.data(), QCryptographicHash::Sha256);
    emit reportReceived(report);
}

} // namespace tallimo
