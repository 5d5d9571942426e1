#pragma once

#include <QString>
#include <memory>

namespace tallimo {

// Hands a scrambled score record to the collector of a program id. The program sends through the
// group socket (program/DeferredReportSender); tests and soak runs hand in their own.
class ReportSender {
public:
    virtual ~ReportSender() = default;
    // False when nothing was sent.
    virtual bool send(const QString& programId, const QString& scrambledRecord) = 0;
};

} // namespace tallimo
