#include "program/DeferredReportSender.h"

#include "log/LogCategories.h"
#include "platform/BundlePaths.h"
#include "report/ReportSender.h"

#include <QLibrary>

namespace tallimo {
namespace {
// The group socket and Qt Network live in a library of their own beside the executable, loaded
// when the first report is sent: a machine without a key file never sends one, and no pupil
// waits for Qt Network at start.
constexpr auto kSenderLibrary = "tallimo_report_sender";

using MakeSender = ReportSender* (*)();

class DeferredGroupReportSender : public ReportSender {
public:
    bool send(const QString& programId, const QString& scrambledRecord) override
    {
        if (!m_loaded) {
            m_loaded = true;
            m_sender.reset(load());
        }
        return m_sender && m_sender->send(programId, scrambledRecord);
    }

private:
    static ReportSender* load()
    {
        QLibrary library(BundlePaths::executableDir() + QLatin1Char('/') +
                         QLatin1String(kSenderLibrary));
        const auto make = reinterpret_cast<MakeSender>(library.resolve("tallimoGroupReportSender"));
        if (!make) {
            qCWarning(lcNetwork).noquote()
                << "the score report's sender cannot be loaded:" << library.errorString()
                << "- no report is sent";
            return nullptr;
        }
        // The library stays loaded for the rest of the run: QLibrary's destructor does not unload.
        return make();
    }

    bool m_loaded = false;
    std::unique_ptr<ReportSender> m_sender;
};
} // namespace

std::unique_ptr<ReportSender> groupReportSender()
{
    return std::make_unique<DeferredGroupReportSender>();
}

} // namespace tallimo
