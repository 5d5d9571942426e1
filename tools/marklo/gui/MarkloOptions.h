#pragma once

#include "ExchangeCommand.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tallimo::marklo {

struct MarkloOptions {
    QString keyFile;   // collect for this key file's program id at once, and remember it
    QString database;  // an SQLite path or a postgresql:// URL; empty: the one in the settings
    QString classroom; // the name stored with each result; empty: the one in the settings
    // A command for the school's systems, run without a window; its classroom is filled in later
    // when --classroom is not given.
    std::optional<exchange::ExchangeCommand> command;
};

struct ParsedMarkloOptions {
    std::optional<MarkloOptions> options; // nothing: print `message` and stop with `exitCode`
    QString message;
    int exitCode = 0;
};

ParsedMarkloOptions parseMarkloOptions(const QStringList& arguments);

} // namespace tallimo::marklo
