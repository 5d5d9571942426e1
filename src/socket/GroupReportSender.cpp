// The group socket's sender, built as a library of its own that the program loads when it first
// sends a score report (see groupReportSender).
#include "log/LogCategories.h"
#include "report/ReportSender.h"
#include "socket/ScoreReportSender.h"

namespace tallimo {
namespace {
class GroupReportSender : public ReportSender {
public:
    bool send(const QString& programId, const QString& scrambledRecord) override
    {
        const bool sent = sendScoreReport(programId, scrambledRecord);
        if (!sent)
            qCWarning(lcNetwork).noquote()
                << "the score report was not sent to the group of" << programId
                << (scoreReportFits(scrambledRecord)
                        ? "(the port cannot be bound, the group cannot be joined, or sending "
                          "failed)"
                        : "(it does not fit in one datagram)");
        return sent;
    }
};
} // namespace
} // namespace tallimo

extern "C" Q_DECL_EXPORT tallimo::ReportSender* tallimoGroupReportSender()
{
    return new tallimo::GroupReportSender;
}
