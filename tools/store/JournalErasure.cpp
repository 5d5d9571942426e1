/*
 * Finds, and on request deletes, waiting results in a journal and in its numbered siblings. scan()
 * reads a journal line by line with parseJournalRecord(), counting the lines whose waiting result
 * the predicate picks and keeping the rest byte for byte. To erase, each journal with a hit is
 * locked before any journal is written, so one journal held elsewhere stops the erasure with
 * nothing changed. The locks live in found until the function returns, while each journal is
 * scanned again and replaced through QSaveFile.
 */
#include "JournalErasure.h"

#include "ResultJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace tallimo::store {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo::store", text);
}

struct JournalScan {
    QByteArray kept;
    int named = 0;
};

std::optional<JournalScan> scan(const QString& path,
                                const std::function<bool(const StoredResult&)>& names)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    JournalScan result;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        const std::optional<JournalRecord> record = parseJournalRecord(line);
        // Lines that do not parse, or that hold no waiting result, are kept as they are.
        if (record && record->waiting && names(*record->waiting)) {
            ++result.named;
            continue;
        }
        result.kept += line;
    }
    return result;
}

} // namespace

std::optional<int> waitingResultsNaming(const QString& journalPath,
                                        const std::function<bool(const StoredResult&)>& names,
                                        bool erase, QString* error)
{
    const QFileInfo info(journalPath);
    // For "results.journal" the pattern is "results*.journal", which matches the file itself and
    // "results-2.journal".
    const QStringList journals = info.dir().entryList(
        {info.completeBaseName() + QStringLiteral("*.") + info.suffix()}, QDir::Files);
    struct Found {
        QString path;
        JournalScan scan;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Found> found;
    int named = 0;
    for (const QString& name : journals) {
        const QString path = info.dir().filePath(name);
        std::optional<JournalScan> scanned = scan(path, names);
        if (!scanned) {
            *error = tr("Cannot read the journal %1").arg(path);
            return std::nullopt;
        }
        if (scanned->named == 0)
            continue;
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        // A stale time of 0 turns off stale-lock detection, so any existing lock file makes
        // tryLock() fail.
        lock->setStaleLockTime(0);
        if (erase && !lock->tryLock()) {
            *error = tr("A running Marklo still holds results of this pupil in its journal %1; "
                        "try again once they are stored or Marklo is closed")
                         .arg(path);
            return std::nullopt;
        }
        named += scanned->named;
        found.push_back({path, *scanned, std::move(lock)});
    }
    // When only counting, nothing was locked or written.
    if (!erase)
        return named;
    for (Found& journal : found) {
        // Read again under the lock: what was read before it may have changed since.
        const std::optional<JournalScan> current = scan(journal.path, names);
        QSaveFile file(journal.path);
        if (!current || !file.open(QIODevice::WriteOnly) ||
            file.write(current->kept) != current->kept.size() || !file.commit()) {
            *error = tr("Cannot write the journal %1").arg(journal.path);
            return std::nullopt;
        }
        // The new file is left readable and writable by its owner only.
        QFile::setPermissions(journal.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return named;
}

} // namespace tallimo::store
