#pragma once

#include "ClassList.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tallimo::store {

class ResultStore;

// The class lists, kept in the results' database. Every change is committed before it returns.
class ClassListStore {
public:
    explicit ClassListStore(ResultStore& store) : m_store(store) {}

    // The classroom's pupils in the order they were added, each with its aliases.
    std::optional<ClassList> classList(const QString& classroom);
    // Adds a pupil; the new pupil's id, or nothing with lastError().
    std::optional<qint64> addPupil(const QString& classroom, const QString& name);
    // Adds, in one transaction, each name that matches no pupil of the classroom yet; how many.
    std::optional<int> addPupils(const QString& classroom, const QStringList& names);
    // Removes the pupil and its aliases; the results stay as they are.
    bool removePupil(qint64 pupilId);
    bool addAlias(qint64 pupilId, const QString& alias);
    bool removeAlias(qint64 pupilId, const QString& alias);

    QString lastError() const { return m_lastError; }

private:
    std::optional<qint64> insertPupil(const QString& classroom, const QString& name);
    bool fail(const QString& what, const QString& error);

    ResultStore& m_store;
    QString m_lastError;
};

} // namespace tallimo::store
