/*
 * Turns one received datagram into a score report, or names why it is not one. readScoreReport
 * checks the size against the header and the largest message, has parseGroupMessage check the
 * length field, and requires the score report command. It then decodes the payload as strict UTF-8
 * and unscrambles it with decodeWordReverse; describeFault gives each outcome a short text.
 */
#include "ScoreReportReader.h"

#include "results/GroupMessage.h"
#include "results/WordReverse.h"

#include <QStringDecoder>

namespace tallimo::collector {

ScoreReport readScoreReport(const QByteArray& datagram)
{
    // The cheap size checks come first, so parseGroupMessage only sees datagrams of a possible
    // size.
    if (datagram.size() < kGroupMessageHeaderSize)
        return {DatagramFault::TooShort, {}};
    if (datagram.size() > kMaxGroupMessageSize)
        return {DatagramFault::Oversized, {}};
    const std::optional<ParsedGroupMessage> message = parseGroupMessage(datagram);
    if (!message)
        return {DatagramFault::WrongLength, {}};
    if (message->command != kScoreReportCommand)
        return {DatagramFault::WrongCommand, {}};
    // Stateless makes an incomplete sequence at the end count as an error. ConvertInitialBom keeps
    // a leading byte order mark as a character instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString scrambled = utf8.decode(message->data);
    if (utf8.hasError())
        return {DatagramFault::InvalidUtf8, {}};
    return {DatagramFault::None, decodeWordReverse(scrambled)};
}

QString describeFault(DatagramFault fault)
{
    switch (fault) {
    case DatagramFault::None:
        return QStringLiteral("a score report");
    case DatagramFault::TooShort:
        return QStringLiteral("too short for a message header");
    case DatagramFault::Oversized:
        return QStringLiteral("larger than a score report can be");
    case DatagramFault::WrongLength:
        return QStringLiteral("its length field does not match its size");
    case DatagramFault::WrongCommand:
        return QStringLiteral("not a score report (wrong command number)");
    case DatagramFault::InvalidUtf8:
        return QStringLiteral("its text is not valid UTF-8");
    }
    // Reached only for a value outside the enumerators, and yields an empty text.
    return {};
}

} // namespace tallimo::collector
