#include "program/DeferredReportSender.h"

#include "log/LogCategories.h"
#include "platform/BundlePaths.h"
#include "report/ReportSender.h"

#include <QDir>
#include <QLibrary>

namespace tallimo {
namespace {
// The group socket and Qt Network live in a library of their own beside the executable, loaded
// when the first report is sent: a machine without a key file never sends one, and no pupil
// waits for Qt Network at start. The build names its file.
constexpr auto kSenderModule = TALLIMO_REPORT_SENDER_MODULE;

using MakeSender = ReportSender* (*)();

class DeferredGroupReportSender : public ReportSender {
public:
    // An empty path: the module beside the executable, found when the first report is sent
    // (the program makes its sender before it knows where it runs from).
    explicit DeferredGroupReportSender(QString modulePath) : m_modulePath(std::move(modulePath)) {}

    bool send(const QString& programId, const QString& scrambledRecord) override
    {
        if (!m_loaded) {
            m_loaded = true;
            m_sender.reset(load(m_modulePath.isEmpty() ? besideTheExecutable() : m_modulePath));
        }
        return m_sender && m_sender->send(programId, scrambledRecord);
    }

private:
    static QString besideTheExecutable()
    {
        return BundlePaths::executableDir() + QLatin1Char('/') + QLatin1String(kSenderModule);
    }

    // Says once, on the first send, when the module is missing or broken: collection looks on,
    // and without this line nothing would tell why no result arrives.
    static ReportSender* load(const QString& path)
    {
        QLibrary library(path);
        const auto make = reinterpret_cast<MakeSender>(library.resolve("tallimoGroupReportSender"));
        if (!make) {
            qCWarning(lcNetwork).noquote()
                << "the score report's sender" << QDir::toNativeSeparators(path)
                << "cannot be loaded:" << library.errorString() << "- no report is sent";
            return nullptr;
        }
        // The library stays loaded for the rest of the run: QLibrary's destructor does not unload.
        return make();
    }

    QString m_modulePath;
    bool m_loaded = false;
    std::unique_ptr<ReportSender> m_sender;
};
} // namespace

std::unique_ptr<ReportSender> groupReportSender()
{
    return groupReportSender(QString());
}

std::unique_ptr<ReportSender> groupReportSender(const QString& modulePath)
{
    return std::make_unique<DeferredGroupReportSender>(modulePath);
}

} // namespace tallimo
