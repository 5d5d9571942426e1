/*
 * Reads a class list from a path in one of three shapes. readSchoolRoster sends folders, and files
 * named manifest.csv, users.csv or enrollments.csv, to readOneRoster, which reads the manifest,
 * users and enrollments and picks one class. Any other file is parsed as CSV and tried first as a
 * Moodle participants export, then as a plain list of names. Every CSV column is found through
 * CsvTable by its normalised header name, so lookups use keys such as "propertyname" and "first
 * name".
 */
#include "SchoolRoster.h"

#include "ClassList.h"
#include "ClassListImport.h"
#include "ExchangeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace tallimo::exchange {

namespace {

using store::normalisedName;
using store::RosterPupil;

// A CSV file's records by column name: the header's names, normalised.
struct CsvTable {
    // Normalised header name to column index; a repeated header name keeps the index of its last
    // occurrence.
    QHash<QString, int> columns;
    QList<QStringList> rows;

    bool has(const char* column) const { return columns.contains(QLatin1String(column)); }
    QString value(const QStringList& row, const char* column) const
    {
        // An absent column maps to -1, and QStringList::value gives an empty string for -1 or for
        // a row shorter than the header, so a missing field reads as empty.
        return row.value(columns.value(QLatin1String(column), -1)).trimmed();
    }
};

// The file's records; nothing for a file that cannot be read or holds a NUL byte (no CSV does).
std::optional<CsvTable> readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return std::nullopt;
    CsvTable table;
    table.rows = marklo::csvRecordsFromFile(bytes);
    if (!table.rows.isEmpty()) {
        // An empty file leaves both columns and rows empty, so every has() is false.
        const QStringList header = table.rows.takeFirst();
        for (int c = 0; c < header.size(); ++c)
            table.columns.insert(normalisedName(header[c]), c);
    }
    // A last line break leaves a record with one empty field.
    table.rows.removeIf([](const QStringList& row) { return row.join(QString()).isEmpty(); });
    return table;
}

QString joinedName(const QString& first, const QString& last)
{
    // A missing half leaves no stray space: given name "Ana" with an empty family name gives
    // "Ana".
    return (first + QLatin1Char(' ') + last).simplified();
}

bool isOneRosterFile(const QFileInfo& info)
{
    static const QSet<QString> names = {QStringLiteral("manifest.csv"), QStringLiteral("users.csv"),
                                        QStringLiteral("enrollments.csv")};
    // A folder counts as a OneRoster roster whatever it holds; a file counts only by its name,
    // compared in lower case.
    return info.isDir() || names.contains(info.fileName().toLower());
}

std::optional<SchoolRoster> readOneRoster(const QDir& folder, const QString& classroom,
                                          QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    const std::optional<CsvTable> manifest =
        readCsv(folder.filePath(QStringLiteral("manifest.csv")));
    if (!manifest || !manifest->has("propertyname") || !manifest->has("value"))
        return fail(ExchangeText::tr("%1 is not a OneRoster roster: it has no manifest.csv")
                        .arg(QDir::toNativeSeparators(folder.path())));
    QString version;
    for (const QStringList& row : manifest->rows) {
        if (manifest->value(row, "propertyname") == QLatin1String("oneroster.version"))
            version = manifest->value(row, "value");
    }
    // A manifest with no version row leaves version empty, which fails this check too, as does
    // "2.0".
    if (!version.startsWith(QLatin1String("1.")))
        return fail(ExchangeText::tr("The roster's manifest names no OneRoster 1.x version"));
    const std::optional<CsvTable> users = readCsv(folder.filePath(QStringLiteral("users.csv")));
    const std::optional<CsvTable> enrollments =
        readCsv(folder.filePath(QStringLiteral("enrollments.csv")));
    if (!users || !users->has("sourcedid") || !users->has("givenname") ||
        !users->has("familyname") || !enrollments || !enrollments->has("classsourcedid") ||
        !enrollments->has("usersourcedid"))
        return fail(ExchangeText::tr("The roster needs users.csv and enrollments.csv"));

    // Only a status of tobedeleted, in any letter case, marks a row inactive; an empty or missing
    // status counts as active.
    const auto active = [](const CsvTable& table, const QStringList& row) {
        return table.value(row, "status")
                   .compare(QLatin1String("tobedeleted"), Qt::CaseInsensitive) != 0;
    };
    QHash<QString, QStringList> userRows;
    for (const QStringList& row : users->rows) {
        if (active(*users, row))
            userRows.insert(users->value(row, "sourcedid"), row);
    }
    // A student of a class: enrolled as one, or, when the enrolment names no role, a student by
    // the users.csv entry.
    const auto isStudent = [&](const QStringList& enrollment) {
        const QString role = enrollments->value(enrollment, "role");
        // An enrolment of an inactive or unknown user finds an empty row here, so its users.csv
        // role reads as empty.
        const QStringList user = userRows.value(enrollments->value(enrollment, "usersourcedid"));
        const QString userRole =
            users->has("role") ? users->value(user, "role") : users->value(user, "roles");
        // With an enrolment role, only an exact "student" counts; without one, the users.csv role
        // or roles field need only contain "student", so "student,guardian" counts.
        return role.isEmpty() ? userRole.contains(QLatin1String("student"), Qt::CaseInsensitive)
                              : role.compare(QLatin1String("student"), Qt::CaseInsensitive) == 0;
    };
    QStringList classIds; // in the order of enrollments.csv
    QHash<QString, QStringList> studentsOf;
    for (const QStringList& row : enrollments->rows) {
        if (!active(*enrollments, row) || !isStudent(row))
            continue;
        const QString classId = enrollments->value(row, "classsourcedid");
        // A class id is listed once, at its first student enrolment; a user enrolled twice in one
        // class appears twice in studentsOf.
        if (!studentsOf.contains(classId))
            classIds << classId;
        studentsOf[classId] << enrollments->value(row, "usersourcedid");
    }
    if (classIds.isEmpty())
        return fail(ExchangeText::tr("The roster enrols no student in any class"));

    // The class: the one the classroom names by title, class code or sourcedId, else the only one.
    QString classId = classIds.size() == 1 ? classIds.first() : QString();
    QStringList titles;
    const std::optional<CsvTable> classes = readCsv(folder.filePath(QStringLiteral("classes.csv")));
    const QString wanted = normalisedName(classroom);
    // Each class is matched by its classes.csv title or class code, then by its sourcedId. A later
    // match overwrites an earlier one, so when two classes fit, the last in enrollments order
    // wins. Without classes.csv, the sourcedId is both the title and the only key.
    for (const QString& id : classIds) {
        QString title = id;
        if (classes) {
            for (const QStringList& row : classes->rows) {
                if (classes->value(row, "sourcedid") != id)
                    continue;
                title = classes->value(row, "title");
                if (!wanted.isEmpty() &&
                    (normalisedName(title) == wanted ||
                     normalisedName(classes->value(row, "classcode")) == wanted))
                    classId = id;
            }
        }
        if (!wanted.isEmpty() && normalisedName(id) == wanted)
            classId = id;
        titles << title;
    }
    if (classId.isEmpty())
        return fail(ExchangeText::tr("The roster has several classes (%1); name one with the "
                                     "classroom")
                        .arg(titles.join(QStringLiteral(", "))));

    SchoolRoster roster;
    roster.kind = SchoolRoster::Kind::OneRoster;
    roster.classId = classId;
    for (const QString& userId : studentsOf.value(classId)) {
        const QStringList user = userRows.value(userId);
        // Students whose users.csv row is missing or marked tobedeleted are left out.
        if (user.isEmpty())
            continue;
        roster.pupils.push_back(
            {joinedName(users->value(user, "givenname"), users->value(user, "familyname")), userId,
             users->value(user, "email")});
    }
    return roster;
}

// A Moodle participants export, or nothing when the file is not one.
std::optional<SchoolRoster> readMoodleParticipants(const CsvTable& table)
{
    if (!table.has("first name") || !table.has("surname") ||
        !(table.has("id number") || table.has("email address")))
        return std::nullopt;
    SchoolRoster roster;
    roster.kind = SchoolRoster::Kind::Moodle;
    for (const QStringList& row : table.rows) {
        // The course's teachers are participants too.
        const QString roles = table.value(row, "roles");
        // A row whose roles mention teacher is skipped unless they also mention student; an empty
        // roles field keeps the row.
        if (roles.contains(QLatin1String("teacher"), Qt::CaseInsensitive) &&
            !roles.contains(QLatin1String("student"), Qt::CaseInsensitive))
            continue;
        // ID number or email stays empty when its column is absent, which is allowed as long as
        // one of the two columns exists.
        roster.pupils.push_back(
            {joinedName(table.value(row, "first name"), table.value(row, "surname")),
             table.value(row, "id number"), table.value(row, "email address")});
    }
    return roster;
}

} // namespace

std::optional<SchoolRoster> readSchoolRoster(const QString& path, const QString& classroom,
                                             QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = ExchangeText::tr("There is no file %1").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (isOneRosterFile(info))
        return readOneRoster(info.isDir() ? QDir(path) : info.dir(), classroom, error);

    std::optional<SchoolRoster> roster;
    if (const std::optional<CsvTable> table = readCsv(path)) {
        roster = readMoodleParticipants(*table);
        // Not a participants export: the file's bytes are read a second time and handed to the
        // name-list reader.
        if (!roster) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            roster = SchoolRoster{};
            for (const QString& name : marklo::pupilNamesFromFile(file.readAll()))
                roster->pupils.push_back({name, {}, {}});
        }
    }
    // A file that cannot be read or holds a NUL byte leaves roster empty and is refused here, as
    // is a roster whose names all normalise to empty.
    const bool named = roster && std::any_of(roster->pupils.begin(), roster->pupils.end(),
                                             [](const RosterPupil& pupil) {
                                                 return !normalisedName(pupil.name).isEmpty();
                                             });
    if (!named) {
        *error = ExchangeText::tr("%1 is not a class list: it names no pupil")
                     .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return roster;
}

} // namespace tallimo::exchange
