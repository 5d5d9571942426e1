#include "socket/ScoreReportSender.h"

#include "protocol/GroupMessage.h"
#include "socket/myEasyUDPSocket.h"

namespace tallimo {

bool scoreReportFits(const QString& scrambledRecord)
{
    // A UTF-8 byte count never falls below the UTF-16 length, so a far too long text is
    // refused before it is converted.
    if (scrambledRecord.size() > kMaxGroupMessageSize - kGroupMessageHeaderSize)
        return false;
    return kGroupMessageHeaderSize + scrambledRecord.toUtf8().size() <= kMaxGroupMessageSize;
}

bool sendScoreReport(const QString& programId, const QString& scrambledRecord)
{
    if (!scoreReportFits(scrambledRecord))
        return false;
    myEasyUDPSocket socket;
    // Bind lets the sending machine hear its own reports too (a collector on the pupil's machine).
    if (!socket.Bind(kScoreReportPort))
        return false;
    if (!socket.Register(programId))
        return false;
    const bool sent = socket.SendMessageToGroup(programId, kScoreReportCommand, scrambledRecord);
    socket.Unregister(programId);
    socket.close();
    return sent;
}

} // namespace tallimo
