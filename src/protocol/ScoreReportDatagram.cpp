#include "protocol/ScoreReportDatagram.h"

#include "protocol/GroupMessage.h"
#include "protocol/WordReverse.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace tallimo {

DecodedScoreReport decodeScoreReport(const QByteArray& datagram)
{
    if (datagram.size() < kGroupMessageHeaderSize)
        return {DatagramFault::TooShort, {}};
    if (datagram.size() > kMaxGroupMessageSize)
        return {DatagramFault::Oversized, {}};
    const std::optional<ParsedGroupMessage> message = parseGroupMessage(datagram);
    if (!message)
        return {DatagramFault::WrongLength, {}};
    if (message->command != kScoreReportCommand)
        return {DatagramFault::WrongCommand, {}};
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
        return QCoreApplication::translate("DatagramFault", "a score report");
    case DatagramFault::TooShort:
        return QCoreApplication::translate("DatagramFault", "too short for a message header");
    case DatagramFault::Oversized:
        return QCoreApplication::translate("DatagramFault", "larger than a score report can be");
    case DatagramFault::WrongLength:
        return QCoreApplication::translate("DatagramFault",
                                           "its length field does not match its size");
    case DatagramFault::WrongCommand:
        return QCoreApplication::translate("DatagramFault",
                                           "not a score report (wrong command number)");
    case DatagramFault::InvalidUtf8:
        return QCoreApplication::translate("DatagramFault", "its text is not valid UTF-8");
    }
    return {};
}

} // namespace tallimo
