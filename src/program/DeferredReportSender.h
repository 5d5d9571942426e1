#pragma once

#include <QString>
#include <memory>

namespace tallimo {

class ReportSender;

// Sends each record as one datagram to the program id's group (sendScoreReport), through the
// sender module beside the executable, loaded on the first send. When it cannot be loaded, that
// first send logs why and nothing is ever sent.
std::unique_ptr<ReportSender> groupReportSender();
// The same with the module at `modulePath`; an empty one is the module beside the executable.
std::unique_ptr<ReportSender> groupReportSender(const QString& modulePath);

} // namespace tallimo
