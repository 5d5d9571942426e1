/*
 * Reads and changes the class lists in the ResultStore's database with prepared SQL on the
 * connection m_store hands out. classList() folds a join of pupils and their aliases into
 * ClassPupil values for ClassList to index; the writers change rows and then call
 * m_store.notifyChange(). Every failure passes through fail(), which leaves a translated message
 * in m_lastError, so callers read lastError() after a false or empty answer. addPupils() and
 * removePupil() run their statements in one transaction, so either all their rows change or none
 * do.
 */
#include "ClassListStore.h"

#include "ResultStore.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace tallimo::store {

namespace {

// lupdate files the texts of this tr() under the class whose functions use it, so they are looked
// up there.
QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo::store::ClassListStore", text);
}

// A name from the teacher or an import, kept as written but without stray white space.
QString tidyName(const QString& name)
{
    // simplified() trims the ends and makes each inner run of white space one space, so "  Ann
    // Lee " is stored as "Ann Lee".
    return ResultStore::storable(name.simplified());
}

} // namespace

bool ClassListStore::fail(const QString& what, const QString& error)
{
    // The driver's text follows as "what: error" on one line; checks made before any SQL pass an
    // empty error and get just what.
    m_lastError =
        error.isEmpty() ? what : what + QStringLiteral(": ") + ResultStore::oneLine(error);
    return false;
}

std::optional<ClassList> ClassListStore::classList(const QString& classroom)
{
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    // The LEFT JOIN gives a pupil without aliases one row with a NULL alias; ordering by p.id,
    // a.id keeps each pupil's rows together, which the loop below relies on.
    query.prepare(QStringLiteral("SELECT p.id AS pupil_id, p.name AS pupil_name, a.alias AS alias,"
                                 " p.school_id AS school_id, p.email AS email"
                                 " FROM pupils p LEFT JOIN pupil_aliases a ON a.pupil_id = p.id"
                                 " WHERE p.classroom = ? ORDER BY p.id, a.id"));
    query.addBindValue(ResultStore::storable(classroom));
    if (!query.exec()) {
        fail(tr("Cannot read the class list"), query.lastError().text());
        return std::nullopt;
    }
    const QSqlRecord columns = query.record();
    const int pupilId = columns.indexOf(QStringLiteral("pupil_id"));
    const int pupilName = columns.indexOf(QStringLiteral("pupil_name"));
    const int alias = columns.indexOf(QStringLiteral("alias"));
    const int schoolId = columns.indexOf(QStringLiteral("school_id"));
    const int email = columns.indexOf(QStringLiteral("email"));
    std::vector<ClassPupil> pupils;
    while (query.next()) {
        const qint64 id = query.value(pupilId).toLongLong();
        // A new pupil starts whenever the id changes: the rows (7, "A") and (7, "B") make one
        // ClassPupil with the aliases A and B.
        if (pupils.empty() || pupils.back().id != id)
            pupils.push_back({id,
                              query.value(pupilName).toString(),
                              {},
                              query.value(schoolId).toString(),
                              query.value(email).toString()});
        // The NULL alias of a pupil without aliases must not become an empty alias.
        if (!query.isNull(alias))
            pupils.back().aliases << query.value(alias).toString();
    }
    return ClassList(classroom, std::move(pupils));
}

std::optional<qint64> ClassListStore::insertPupil(const QString& classroom, const QString& name)
{
    QSqlQuery query(m_store.database());
    QString sql = QStringLiteral("INSERT INTO pupils (classroom, name) VALUES (?, ?)");
    if (m_store.isPostgres())
        sql += QStringLiteral(" RETURNING id");
    query.prepare(sql);
    query.addBindValue(ResultStore::storable(classroom));
    query.addBindValue(tidyName(name));
    if (!query.exec()) {
        fail(tr("Cannot add the pupil"), query.lastError().text());
        return std::nullopt;
    }
    // A missing RETURNING row gives id 0 rather than nothing; the SQLite id comes from the
    // driver's lastInsertId().
    return m_store.isPostgres() ? (query.next() ? query.value(0).toLongLong() : 0)
                                : query.lastInsertId().toLongLong();
}

std::optional<qint64> ClassListStore::addPupil(const QString& classroom, const QString& name)
{
    // The name is checked the way ClassList compares names, so a name made only of spaces or
    // bidirectional controls is refused before anything is written.
    if (normalisedName(name).isEmpty()) {
        fail(tr("A pupil needs a name"), {});
        return std::nullopt;
    }
    const std::optional<qint64> id = insertPupil(classroom, name);
    if (id)
        m_store.notifyChange();
    return id;
}

std::optional<int> ClassListStore::addPupils(const QString& classroom, const QStringList& names)
{
    // The list is read first so that names already on it, as a name or an alias, are skipped.
    const std::optional<ClassList> current = classList(classroom);
    if (!current)
        return std::nullopt;
    QSqlDatabase db = m_store.database();
    if (!db.transaction()) {
        fail(tr("Cannot start a transaction"), db.lastError().text());
        return std::nullopt;
    }
    QSet<QString> known;
    int added = 0;
    for (const QString& name : names) {
        const QString key = normalisedName(name);
        // known holds the keys added in this call, so "Ann" and " ann " in one import add only one
        // pupil.
        if (key.isEmpty() || known.contains(key) || current->match(name) != 0)
            continue;
        known.insert(key);
        // One failed insert rolls back all of this call's inserts; insertPupil() has already set
        // the error.
        if (!insertPupil(classroom, name)) {
            db.rollback();
            return std::nullopt;
        }
        ++added;
    }
    m_store.notifyChange();
    if (!db.commit()) {
        fail(tr("Cannot add the pupils"), db.lastError().text());
        db.rollback();
        return std::nullopt;
    }
    return added;
}

bool ClassListStore::removePupil(qint64 pupilId)
{
    QSqlDatabase db = m_store.database();
    if (!db.transaction())
        return fail(tr("Cannot start a transaction"), db.lastError().text());
    QSqlQuery query(db);
    // The aliases go first, then the pupil, in one transaction, so a failure of either statement
    // leaves both tables as they were.
    for (const QString& sql : {QStringLiteral("DELETE FROM pupil_aliases WHERE pupil_id = ?"),
                               QStringLiteral("DELETE FROM pupils WHERE id = ?")}) {
        query.prepare(sql);
        query.addBindValue(pupilId);
        if (!query.exec()) {
            const QString error = query.lastError().text();
            db.rollback();
            return fail(tr("Cannot remove the pupil"), error);
        }
    }
    m_store.notifyChange();
    if (!db.commit()) {
        const QString error = db.lastError().text();
        db.rollback();
        return fail(tr("Cannot remove the pupil"), error);
    }
    return true;
}

bool ClassListStore::addAlias(qint64 pupilId, const QString& alias)
{
    if (normalisedName(alias).isEmpty())
        return fail(tr("An empty name cannot be an alias"), {});
    QSqlQuery query(m_store.database());
    // The pupil must exist: an alias of nobody would only hide the name.
    query.prepare(QStringLiteral("INSERT INTO pupil_aliases (pupil_id, alias)"
                                 " SELECT id, ? FROM pupils WHERE id = ?"));
    query.addBindValue(tidyName(alias));
    query.addBindValue(pupilId);
    if (!query.exec())
        return fail(tr("Cannot add the alias"), query.lastError().text());
    // INSERT … SELECT inserts nothing, without an error, when the pupil is gone, so only the row
    // count shows it.
    if (query.numRowsAffected() != 1)
        return fail(tr("The pupil is no longer on the class list"), {});
    m_store.notifyChange();
    return true;
}

bool ClassListStore::removeAlias(qint64 pupilId, const QString& alias)
{
    QSqlQuery query(m_store.database());
    query.prepare(QStringLiteral("DELETE FROM pupil_aliases WHERE pupil_id = ? AND alias = ?"));
    query.addBindValue(pupilId);
    // The alias is tidied the way addAlias() stored it, so the same typed text finds the row; a
    // pair that matches no row still returns true.
    query.addBindValue(tidyName(alias));
    if (!query.exec())
        return fail(tr("Cannot remove the alias"), query.lastError().text());
    m_store.notifyChange();
    return true;
}

} // namespace tallimo::store
