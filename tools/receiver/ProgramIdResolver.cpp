#include "receiver/ProgramIdResolver.h"

#include "address/GroupAddress.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/GroupRange.h"
#include "receiver/NewKeyFile.h"

#include <QCoreApplication>

namespace tallimo {

namespace {

// lupdate files the texts of a free tr() under the enclosing namespace, so they are looked up
// there.
QString tr(const char* text)
{
    // The context "tallimo" matches the namespace lupdate records.
    return QCoreApplication::translate("tallimo", text);
}

QStringList warningsFor(const QString& programId, const QHostAddress& group)
{
    QStringList warnings;
    // Code points are counted through toUcs4(), so a character outside the Basic Multilingual
    // Plane counts as one: "ab😀d" has 4 and is warned about.
    if (programId.toUcs4().size() <= 4)
        warnings << tr("Vumo Tallimo sends nothing for a program id of 4 characters or fewer, "
                       "such as \"%1\".")
                        .arg(programId);
    QString range;
    switch (groupRangeOf(group)) {
    case GroupRange::Ordinary:
        // An Ordinary group adds nothing, leaving only the short-id warning if there was one.
        return warnings;
    case GroupRange::SourceSpecific:
        range = tr("232.0.0.0/8, which is kept for source-specific multicast");
        break;
    case GroupRange::LocalNetworkControl:
        range = tr("224.0.0.0/24, which is kept for the network's own control traffic");
        break;
    }
    warnings << tr("The program id \"%1\" sends to the group %2, in %3: network switches and "
                   "routers may not pass its results on. Make a new key file for the classroom "
                   "if results do not arrive.")
                    .arg(programId, group.toString(), range);
    return warnings;
}

// Only error is set; programId stays empty, so ok() is false.
ResolvedProgramId failure(const QString& error)
{
    ResolvedProgramId resolved;
    resolved.error = error;
    return resolved;
}

} // namespace

ResolvedProgramId resolveProgramId(ProgramIdSource source, const QString& value)
{
    ResolvedProgramId resolved;
    switch (source) {
    case ProgramIdSource::Given:
        // Any non-empty text is accepted as it stands, without trimming.
        if (value.isEmpty())
            return failure(tr("the program id is empty"));
        resolved.programId = value;
        break;
    case ProgramIdSource::KeyFile: {
        const MarkloKey key = readMarkloKeyFile(value);
        // A refusal is checked before the empty id, so a damaged file gets the more specific
        // message.
        if (!key.refusal.isEmpty())
            return failure(damagedKeyFileMessage(value, key));
        if (key.programId.isEmpty())
            return failure(
                tr("%1 is missing, unreadable or has no program id on its line 2").arg(value));
        resolved.programId = key.programId;
        break;
    }
    case ProgramIdSource::NewKeyFile: {
        // A new id has 14 characters and was already drawn with an Ordinary group, so
        // warningsFor() adds nothing for it.
        const QString programId = newProgramId();
        QString error;
        if (!writeNewKeyFile(value, programId, &error))
            return failure(error);
        resolved.programId = programId;
        resolved.notices << tr("Wrote the key file %1 with the new program id \"%2\". Copy it, "
                               "named MarkloKeyFile, next to Vumo Tallimo on every pupil's "
                               "computer.")
                                .arg(value, programId);
        break;
    }
    }
    // Reached only on success, whatever the source.
    resolved.group = groupAddress(resolved.programId);
    resolved.warnings = warningsFor(resolved.programId, resolved.group);
    return resolved;
}

} // namespace tallimo
