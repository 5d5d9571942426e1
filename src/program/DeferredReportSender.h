#pragma once

#include <memory>

namespace tallimo {

class ReportSender;

// Sends each record as one datagram to the program id's group (sendScoreReport), through the
// group socket's library, which it loads when the first report is sent.
std::unique_ptr<ReportSender> groupReportSender();

} // namespace tallimo
