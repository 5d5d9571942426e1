#pragma once

#include "DatabaseTarget.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tallimo::collector {

struct CollectorOptions {
    QString programId;
    QString keyFile;    // read the program id from this key file
    QString newKeyFile; // write a new key file with a fresh program id here
    QString appendTo;   // also append the records to this CSV file
    std::optional<store::DatabaseTarget> database; // store the results here first
    QString classroom;                             // the stored results' classroom
    std::optional<qint64> count;                   // stop after this many reports
    std::optional<qint64> timeoutMs;               // stop after this long
};

struct ParsedOptions {
    std::optional<CollectorOptions> options; // nothing: print `message` and stop
    QString message;
    int exitCode = 0;
};

// Parses the command line (arguments[0] is the program). --help gives the teacher's help text.
ParsedOptions parseCollectorOptions(const QStringList& arguments);

} // namespace tallimo::collector
