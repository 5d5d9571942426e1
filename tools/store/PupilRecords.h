#pragma once

#include "ClassList.h"
#include "StoredResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tallimo::store {

class ResultStore;

// Everything stored about one pupil: the class-list entries that are this pupil, every spelling
// of its name, and every result and removed result received under one of them.
struct PupilRecords {
    QString name;          // as the teacher asked for it
    QStringList spellings; // the entries' names and other spellings, or the name alone
    std::vector<ClassPupil> entries;
    QStringList entryClassrooms; // the classroom of each entry
    std::vector<StoredResult> results;
    std::vector<DeletedResult> removedResults;

    bool isEmpty() const { return entries.empty() && results.empty() && removedResults.empty(); }
};

// What the pupil's records hold, in a sentence for a confirmation ("3 results, 1 removed result,
// 2 spellings and the class-list entry in Room 4").
struct PupilRecordsText {
    Q_DECLARE_TR_FUNCTIONS(PupilRecordsText)
public:
    static QString describe(const PupilRecords& records);
};

// Finds the pupil by name: a pupil of a class list whose name or other spelling it matches (case,
// spaces and compatibility forms set aside), with all that pupil's spellings; or else a name
// received that is on no list. Only this classroom's when one is given. Nothing, with *error,
// when the database cannot be read.
std::optional<PupilRecords> findPupilRecords(ResultStore& store, const QString& name,
                                             const QString& classroom, QString* error);

// The records as one readable JSON document (UTF-8, indented).
QByteArray pupilRecordsJson(const PupilRecords& records, const QDateTime& exportedUtc);

// Removes every result, removed result, class-list entry and spelling of the records in one
// transaction, and notes the erasure as its date and the number of rows removed, without the
// name. The number of rows removed, or nothing with *error; then nothing is removed.
std::optional<qint64> erasePupilRecords(ResultStore& store, const PupilRecords& records,
                                        const QDateTime& erasedUtc, QString* error);

} // namespace tallimo::store
