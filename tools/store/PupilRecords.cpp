/*
 * Gathers what is stored about one pupil name, writes it out as JSON and erases it.
 * findPupilRecords() takes the class-list entries whose name or alias normalises to the given
 * name, gathers every spelling of them, and picks the stored and the removed results whose pupil
 * name normalises to one of those spellings. pupilRecordsJson() serialises that PupilRecords.
 * erasePupilRecords() deletes, by id and in one transaction, exactly the rows it lists, and logs
 * only how many went.
 */
#include "PupilRecords.h"

#include "ResultStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace tallimo::store {

namespace {

QString iso(const QDateTime& when)
{
    // An invalid time gives an empty string; a valid one is written in UTC with a trailing Z.
    return when.isValid() ? when.toUTC().toString(Qt::ISODate) : QString();
}

QJsonObject resultJson(const StoredResult& result)
{
    // The lesson id goes out as text, so a 64-bit id keeps every digit, which a JSON number (a
    // double) may not.
    return {{QStringLiteral("pupil"), result.pupilName},
            {QStringLiteral("classroom"), result.classroom},
            {QStringLiteral("mode"), result.mode},
            {QStringLiteral("modeLine"), result.modeLine},
            {QStringLiteral("score"), result.score},
            {QStringLiteral("total"), result.total},
            {QStringLiteral("scoreLine"), result.scoreLine},
            {QStringLiteral("pupilsTime"), result.timeText},
            {QStringLiteral("receivedUtc"), iso(result.receivedUtc)},
            {QStringLiteral("sender"), result.sender},
            {QStringLiteral("product"), result.product},
            {QStringLiteral("lesson"), QString::number(result.lessonId)}};
}

// Every class-list entry, with its classroom, of one classroom or of all.
std::optional<std::vector<std::pair<QString, ClassPupil>>>
allEntries(ResultStore& store, const QString& classroom, QString* error)
{
    QSqlQuery query(store.database());
    query.setForwardOnly(true);
    QString sql =
        QStringLiteral("SELECT p.id AS pupil_id, p.classroom AS classroom, p.name AS pupil_name,"
                       " p.school_id AS school_id, p.email AS email, a.alias AS alias"
                       " FROM pupils p LEFT JOIN pupil_aliases a ON a.pupil_id = p.id");
    // An empty classroom drops the WHERE and reads every classroom; the bind is added under the
    // same test so that the number of placeholders matches.
    if (!classroom.isEmpty())
        sql += QStringLiteral(" WHERE p.classroom = ?");
    query.prepare(sql + QStringLiteral(" ORDER BY p.id, a.id"));
    if (!classroom.isEmpty())
        query.addBindValue(ResultStore::storable(classroom));
    if (!query.exec()) {
        *error = query.lastError().text();
        return std::nullopt;
    }
    const QSqlRecord row = query.record();
    const auto at = [&](const char* column) {
        return query.value(row.indexOf(QLatin1String(column)));
    };
    std::vector<std::pair<QString, ClassPupil>> entries;
    while (query.next()) {
        const qint64 id = at("pupil_id").toLongLong();
        // Rows come grouped by pupil id, as in ClassListStore::classList(), so a change of id
        // starts a new entry, which is kept with its pupil's classroom.
        if (entries.empty() || entries.back().second.id != id)
            entries.push_back({at("classroom").toString(),
                               {id,
                                at("pupil_name").toString(),
                                {},
                                at("school_id").toString(),
                                at("email").toString()}});
        // The NULL alias of a pupil without aliases is not taken as an empty alias.
        if (!at("alias").isNull())
            entries.back().second.aliases << at("alias").toString();
    }
    return entries;
}

} // namespace

QString PupilRecordsText::describe(const PupilRecords& records)
{
    QStringList parts;
    // %n with the count lets each translation choose its plural form, e.g. "1 result" or "3
    // results".
    parts << tr("%n result(s)", nullptr, static_cast<int>(records.results.size()))
          << tr("%n removed result(s)", nullptr, static_cast<int>(records.removedResults.size()))
          << tr("%n spelling(s) of the name", nullptr, static_cast<int>(records.spellings.size()));
    // There is one part per matched entry, so a pupil on two class lists is named twice.
    for (const QString& classroom : records.entryClassrooms)
        parts << tr("the class-list entry in %1").arg(classroom);
    return parts.join(QStringLiteral(", "));
}

std::optional<PupilRecords> findPupilRecords(ResultStore& store, const QString& name,
                                             const QString& classroom, QString* error)
{
    PupilRecords records;
    records.name = name;
    // Names match once they are normalised, so " AISHA" finds the entry "Aisha".
    const QString key = normalisedName(name);
    const auto entries = allEntries(store, classroom, error);
    if (!entries)
        return std::nullopt;
    QSet<QString> keys;
    for (const auto& [entryClassroom, pupil] : *entries) {
        QStringList names = pupil.aliases;
        names.prepend(pupil.name);
        const bool isThisPupil = std::any_of(
            names.begin(), names.end(), [&](const QString& n) { return normalisedName(n) == key; });
        if (!isThisPupil)
            continue;
        records.entries.push_back(pupil);
        records.entryClassrooms << entryClassroom;
        // The first written form of each key is kept as a spelling, and every key is collected, so
        // an alias "Ash" also finds results stored under "ash".
        for (const QString& n : names) {
            if (!keys.contains(normalisedName(n)))
                records.spellings << n;
            keys.insert(normalisedName(n));
        }
    }
    // With no entry, the name as given is the only key; a name that normalises to nothing matches
    // no result.
    if (keys.isEmpty() && !key.isEmpty()) {
        keys.insert(key);
        records.spellings << name;
    }
    // With a classroom given, a result must also carry exactly that classroom, not only a matching
    // name.
    const auto belongs = [&](const StoredResult& result) {
        return (classroom.isEmpty() || result.classroom == classroom) &&
               keys.contains(normalisedName(result.pupilName));
    };
    std::vector<StoredResult> results = store.results();
    // A failure of results() shows only through lastError().
    if (!store.lastError().isEmpty()) {
        *error = store.lastError();
        return std::nullopt;
    }
    for (StoredResult& result : results) {
        if (belongs(result))
            records.results.push_back(std::move(result));
    }
    std::vector<DeletedResult> removed = store.deletedResults();
    for (DeletedResult& result : removed) {
        if (belongs(result.result))
            records.removedResults.push_back(std::move(result));
    }
    // A name that nothing holds has no spellings to speak of.
    if (records.isEmpty())
        records.spellings.clear();
    return records;
}

QByteArray pupilRecordsJson(const PupilRecords& records, const QDateTime& exportedUtc)
{
    QJsonArray entries;
    // entries and entryClassrooms are filled together, so index i pairs an entry with its
    // classroom.
    for (std::size_t i = 0; i < records.entries.size(); ++i) {
        const ClassPupil& pupil = records.entries[i];
        entries.append(QJsonObject{
            {QStringLiteral("classroom"), records.entryClassrooms.value(static_cast<qsizetype>(i))},
            {QStringLiteral("name"), pupil.name},
            {QStringLiteral("otherSpellings"), QJsonArray::fromStringList(pupil.aliases)},
            {QStringLiteral("schoolId"), pupil.schoolId},
            {QStringLiteral("email"), pupil.email}});
    }
    QJsonArray results;
    for (const StoredResult& result : records.results)
        results.append(resultJson(result));
    QJsonArray removed;
    for (const DeletedResult& result : records.removedResults) {
        QJsonObject object = resultJson(result.result);
        // A removed result also carries who removed it and when.
        object.insert(QStringLiteral("removedBy"), result.deletedBy);
        object.insert(QStringLiteral("removedUtc"), iso(result.deletedUtc));
        removed.append(object);
    }
    const QJsonObject document{
        {QStringLiteral("pupil"), records.name},
        {QStringLiteral("exportedUtc"), iso(exportedUtc)},
        {QStringLiteral("spellings"), QJsonArray::fromStringList(records.spellings)},
        {QStringLiteral("classLists"), entries},
        {QStringLiteral("results"), results},
        {QStringLiteral("removedResults"), removed}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

std::optional<qint64> erasePupilRecords(ResultStore& store, const PupilRecords& records,
                                        const QDateTime& erasedUtc, QString* error)
{
    QSqlDatabase db = store.database();
    // SQLite keeps a deleted row's bytes in its free pages until they are reused; erased, they
    // are overwritten.
    if (!store.isPostgres())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA secure_delete = ON"));
    if (!db.transaction()) {
        *error = db.lastError().text();
        return std::nullopt;
    }
    qint64 removed = 0;
    QSqlQuery query(db);
    // run() binds the values in order and leaves the message of any failure in *error. A counted
    // statement adds its affected rows to removed, with an unknown count (-1) taken as 0.
    const auto run = [&](const QString& sql, const QVariantList& values, bool counted) {
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        if (counted)
            removed += qMax(0, query.numRowsAffected());
        return true;
    };
    bool ok = true;
    for (const StoredResult& result : records.results) {
        // The && chain runs no statement after the first failure. The report claims of a result
        // are deleted with it but are not counted.
        ok = ok && run(QStringLiteral("DELETE FROM results WHERE id = ?"), {result.id}, true) &&
             run(QStringLiteral("DELETE FROM report_claims WHERE result_id = ?"), {result.id},
                 false);
    }
    for (const DeletedResult& result : records.removedResults) {
        ok = ok &&
             run(QStringLiteral("DELETE FROM deleted_results WHERE id = ?"), {result.result.id},
                 true) &&
             run(QStringLiteral("DELETE FROM report_claims WHERE result_id = ?"),
                 {result.result.id}, false);
    }
    for (const ClassPupil& pupil : records.entries) {
        // Alias rows and the pupil row are both counted, so an entry with two aliases adds 3.
        ok =
            ok &&
            run(QStringLiteral("DELETE FROM pupil_aliases WHERE pupil_id = ?"), {pupil.id}, true) &&
            run(QStringLiteral("DELETE FROM pupils WHERE id = ?"), {pupil.id}, true);
    }
    // The log holds only the time and the count, nothing that names the pupil; four results and an
    // entry with two aliases would record 7.
    ok = ok && run(QStringLiteral("INSERT INTO erasures (erased_utc, rows_removed) VALUES (?, ?)"),
                   {erasedUtc.toUTC().toString(Qt::ISODateWithMs), removed}, false);
    if (ok)
        store.notifyChange();
    if (!ok || !db.commit()) {
        // After a failed statement *error is already set, so only a failed commit needs its
        // message read here.
        if (ok)
            *error = db.lastError().text();
        db.rollback();
        return std::nullopt;
    }
    // And the write-ahead log, which still holds the pages as they were, is emptied into the
    // file (as far as no other program is reading from it).
    if (!store.isPostgres())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // The total of counted rows: results, removed results, aliases and pupils.
    return removed;
}

} // namespace tallimo::store
