/*
 * Imports a school roster into a classroom's class list and looks up the classroom's class id on
 * the school's systems, both through the connection a ResultStore holds. importRoster reads the
 * list once through ClassListStore. Then, inside one transaction, it matches each roster pupil
 * with pupilOfRoster, adds or renames pupils through ClassListStore, and fills in school ids and
 * emails with its own UPDATE statements. Every early return after the transaction starts goes
 * through failed, which rolls back so the list stays as it was.
 */
#include "SchoolRosterStore.h"

#include "ClassListStore.h"
#include "ResultStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tallimo::store {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo::store", text);
}

bool exec(QSqlQuery& query, const QVariantList& values, QString* error)
{
    // Binds values by position in order, so each list must follow the statement's ? marks; a
    // failed statement leaves the driver's error in *error.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    *error = tr("Cannot update the class list") + QStringLiteral(": ") + query.lastError().text();
    return false;
}

// An empty text binds as one, never as NULL.
QString notNull(const QString& text)
{
    // A null QString would bind as SQL NULL, which the NOT NULL columns refuse and which the ? =
    // '' test below never matches.
    return text.isEmpty() ? QStringLiteral("") : text;
}

// The pupil of the list that a pupil of the roster is, or 0.
qint64 pupilOfRoster(const ClassList& list, const QHash<QString, qint64>& bySchoolId,
                     const QHash<QString, qint64>& added, const RosterPupil& pupil)
{
    // School id is tried first; bySchoolId also holds the ids this import has already assigned.
    if (!pupil.schoolId.isEmpty() && bySchoolId.contains(pupil.schoolId))
        return bySchoolId.value(pupil.schoolId);
    const QString key = normalisedName(pupil.name);
    // Pupils added earlier in this import are not in the list snapshot, so a name repeated in the
    // roster reaches the pupil already added instead of adding it twice.
    if (added.contains(key))
        return added.value(key);
    const qint64 byName = list.matchNormalised(key);
    const ClassPupil* found = list.pupil(byName);
    // A pupil already known by another id is another child of the same name.
    if (found && !found->schoolId.isEmpty() && !pupil.schoolId.isEmpty() &&
        found->schoolId != pupil.schoolId)
        return 0;
    // A roster Sam with school id 42 against a listed Sam with id 17 gets 0 and is added as a new
    // pupil; a listed Sam without an id is taken over.
    return byName;
}

} // namespace

std::optional<RosterImportCounts> importRoster(ResultStore& store, const QString& classroom,
                                               const std::vector<RosterPupil>& pupils,
                                               const QString& classId, QString* error)
{
    ClassListStore lists(store);
    // The list is read once before the transaction, so known below always refers to this snapshot,
    // not to rows this import has written.
    const std::optional<ClassList> list = lists.classList(classroom);
    if (!list) {
        *error = lists.lastError();
        return std::nullopt;
    }
    QHash<QString, qint64> bySchoolId;
    for (const ClassPupil& pupil : list->pupils()) {
        if (!pupil.schoolId.isEmpty())
            bySchoolId.insert(pupil.schoolId, pupil.id);
    }
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        *error = tr("Cannot start a transaction") + QStringLiteral(": ") + db.lastError().text();
        return std::nullopt;
    }
    const auto failed = [&] {
        db.rollback();
        return std::nullopt;
    };
    QSqlQuery update(db);
    RosterImportCounts counts;
    QHash<QString, qint64> added; // normalised name -> pupil, for the pupils this import adds
    for (const RosterPupil& pupil : pupils) {
        // simplified collapses inner whitespace; a name that normalises to nothing is skipped
        // without counting.
        const QString name = ResultStore::storable(pupil.name.simplified());
        if (normalisedName(name).isEmpty())
            continue;
        qint64 id = pupilOfRoster(*list, bySchoolId, added, pupil);
        const ClassPupil* known = list->pupil(id);
        // Renamed: found by its id, under a name that is none of its spellings.
        const bool renamed = known && list->match(name) != id;
        if (id == 0) {
            const std::optional<qint64> newId = lists.addPupil(classroom, name);
            if (!newId) {
                *error = lists.lastError();
                return failed();
            }
            id = *newId;
            ++counts.added;
        } else if (known && !renamed &&
                   (pupil.schoolId.isEmpty() || known->schoolId == pupil.schoolId) &&
                   (pupil.email.isEmpty() || known->email == pupil.email)) {
            // Same name, no new school id or email: nothing to write and nothing to count.
            continue;
        } else {
            if (renamed) {
                // The old name stays a spelling of the pupil, so its past rounds stay its own.
                update.prepare(QStringLiteral("UPDATE pupils SET name = ? WHERE id = ?"));
                if (!exec(update, {name, id}, error))
                    return failed();
                if (!lists.addAlias(id, known->name)) {
                    *error = lists.lastError();
                    return failed();
                }
            }
            // A pupil added earlier in this import has no snapshot entry and is not counted a
            // second time.
            if (known)
                ++counts.updated;
        }
        // Recorded so later roster rows with this name or school id reach the same pupil.
        added.insert(normalisedName(name), id);
        if (!pupil.schoolId.isEmpty())
            bySchoolId.insert(pupil.schoolId, id);
        // What the roster leaves empty keeps what the list knew.
        update.prepare(QStringLiteral(
            "UPDATE pupils SET school_id = CASE WHEN ? = '' THEN school_id ELSE ? END,"
            " email = CASE WHEN ? = '' THEN email ELSE ? END WHERE id = ?"));
        const QString schoolId = notNull(ResultStore::storable(pupil.schoolId.trimmed()));
        const QString email = notNull(ResultStore::storable(pupil.email.trimmed()));
        // Runs for newly added pupils too, since addPupil is given only the name.
        if (!exec(update, {schoolId, schoolId, email, email, id}, error))
            return failed();
    }
    if (!classId.isEmpty()) {
        update.prepare(
            QStringLiteral("INSERT INTO school_classes (classroom, class_id) VALUES (?, ?)"
                           " ON CONFLICT (classroom) DO UPDATE SET class_id = excluded.class_id"));
        if (!exec(update, {ResultStore::storable(classroom), ResultStore::storable(classId)},
                  error))
            return failed();
    }
    // Called before commit; per ResultStore, the notice reaches other connections only once the
    // commit succeeds.
    store.notifyChange();
    if (!db.commit()) {
        *error = tr("Cannot update the class list") + QStringLiteral(": ") + db.lastError().text();
        return failed();
    }
    return counts;
}

QString schoolClassId(ResultStore& store, const QString& classroom)
{
    QSqlQuery query(store.database());
    query.prepare(QStringLiteral("SELECT class_id FROM school_classes WHERE classroom = ?"));
    query.addBindValue(ResultStore::storable(classroom));
    // Empty both when no roster named the classroom and when the query fails.
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}

} // namespace tallimo::store
