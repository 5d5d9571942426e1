#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace tallimo {

// Where and how a score report travels: one UDP datagram to the program id's group.
inline constexpr quint16 kScoreReportPort = 5563;
inline constexpr qint32 kScoreReportCommand = 510;

// A group message is one UDP datagram, so it can be no larger than the largest UDP payload
// that IPv4 carries (65535 - 20 bytes IP header - 8 bytes UDP header).
inline constexpr qsizetype kMaxGroupMessageSize = 65507;
inline constexpr qsizetype kGroupMessageHeaderSize = 8;

// Big-endian total length (header included), big-endian command number, then the data.
QByteArray groupMessage(qint32 command, const QByteArray& data);

struct ParsedGroupMessage {
    qint32 command = 0;
    QByteArray data;
};

// The command and data of a datagram whose length field matches its size; nothing for a
// datagram that is shorter than the header, larger than one group message may be, or whose
// length field disagrees with its size.
std::optional<ParsedGroupMessage> parseGroupMessage(const QByteArray& datagram);

} // namespace tallimo
