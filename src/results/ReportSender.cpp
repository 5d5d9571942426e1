#include "results/ReportSender.h"

#include "platform/LogCategories.h"
#include "results/ScoreReportSender.h"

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

std::unique_ptr<ReportSender> groupReportSender()
{
    return std::make_unique<GroupReportSender>();
}

} // namespace tallimo
