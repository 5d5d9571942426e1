#include "socket/myEasyUDPSocket.h"

#include "address/GroupAddress.h"
#include "protocol/GroupMessage.h"

#include <QVariant>

namespace tallimo {

myEasyUDPSocket::myEasyUDPSocket(QObject* parent) : QUdpSocket(parent)
{
    connect(this, &QUdpSocket::readyRead, this, &myEasyUDPSocket::discardIncoming);
}

bool myEasyUDPSocket::Bind(quint16 port)
{
    m_port = port;
    if (!bind(QHostAddress::AnyIPv4, port,
              QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return false;
    SetSendToSelf(true);
    setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(255));
    return true;
}

void myEasyUDPSocket::SetSendToSelf(bool on)
{
    setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(on ? 1 : 0));
}

bool myEasyUDPSocket::Register(const QString& groupName)
{
    return isBound() && joinMulticastGroup(groupAddress(groupName));
}

bool myEasyUDPSocket::SendMessageToGroup(const QString& groupName, qint32 command,
                                         const QString& data)
{
    if (!isBound())
        return false;
    const QByteArray message = groupMessage(command, data.toUtf8());
    if (message.size() > kMaxGroupMessageSize)
        return false;
    return writeDatagram(message, groupAddress(groupName), m_port) == message.size();
}

bool myEasyUDPSocket::Unregister(const QString& groupName)
{
    return isBound() && leaveMulticastGroup(groupAddress(groupName));
}

void myEasyUDPSocket::discardIncoming()
{
    while (hasPendingDatagrams())
        readDatagram(nullptr, 0);
}

} // namespace tallimo
