#include "protocol/GroupMessage.h"

#include <QtEndian>

namespace tallimo {

QByteArray groupMessage(qint32 command, const QByteArray& data)
{
    QByteArray message(kGroupMessageHeaderSize, Qt::Uninitialized);
    qToBigEndian<qint32>(static_cast<qint32>(kGroupMessageHeaderSize + data.size()),
                         message.data());
    qToBigEndian<qint32>(command, message.data() + 4);
    message.append(data);
    return message;
}

std::optional<ParsedGroupMessage> parseGroupMessage(const QByteArray& datagram)
{
    if (datagram.size() < kGroupMessageHeaderSize || datagram.size() > kMaxGroupMessageSize)
        return std::nullopt;
    const qint32 length = qFromBigEndian<qint32>(datagram.constData());
    if (length != datagram.size())
        return std::nullopt;
    ParsedGroupMessage parsed;
    parsed.command = qFromBigEndian<qint32>(datagram.constData() + 4);
    parsed.data = datagram.mid(kGroupMessageHeaderSize);
    return parsed;
}

} // namespace tallimo
