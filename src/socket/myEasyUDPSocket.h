#pragma once

#include <QString>
#include <QUdpSocket>

namespace tallimo {

// The group-messaging socket: a UDP socket bound to one port that joins, sends to and leaves
// the multicast groups named by group names (see groupAddress). Register, SendMessageToGroup
// and Unregister do nothing on a socket that is not bound. Incoming datagrams are discarded.
// Each returns whether it succeeded.
class myEasyUDPSocket : public QUdpSocket {
public:
    explicit myEasyUDPSocket(QObject* parent = nullptr);

    // Binds to the port on every IPv4 interface, shared with other programs on this host,
    // then switches on delivery of our own multicast to this host and sets the TTL to 255.
    bool Bind(quint16 port);
    void SetSendToSelf(bool on);
    bool Register(const QString& groupName);
    // One datagram: the group message of the command and the data text in UTF-8, sent to the
    // group's address on the bound port. A message larger than one datagram is not sent.
    bool SendMessageToGroup(const QString& groupName, qint32 command, const QString& data);
    bool Unregister(const QString& groupName);

private:
    bool isBound() const { return state() == QAbstractSocket::BoundState; }
    void discardIncoming();

    quint16 m_port = 0;
};

} // namespace tallimo
