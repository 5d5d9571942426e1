#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tallimo::store {

// A name as pupils type it, reduced to what tells names apart: bidirectional controls removed,
// Unicode NFKC, case folded, runs of white space made one space and the ends trimmed. "Aisha",
// " AISHA " and "aisha" all become "aisha".
QString normalisedName(const QString& name);

// One pupil of a class list, with the other spellings that are the same pupil.
struct ClassPupil {
    qint64 id = 0;
    QString name;
    QStringList aliases;
    QString schoolId{}; // the pupil's id on the school's systems; empty when not known
    QString email{};

    bool operator==(const ClassPupil&) const = default;
};

// The pupils of one classroom. A received name belongs to the pupil whose name or alias it
// matches once both are normalised; the results themselves are never rewritten, so adding or
// removing an alias changes which rounds a pupil has, and nothing else.
class ClassList {
public:
    ClassList() = default;
    ClassList(const QString& classroom, std::vector<ClassPupil> pupils);

    const QString& classroom() const { return m_classroom; }
    const std::vector<ClassPupil>& pupils() const { return m_pupils; }
    bool isEmpty() const { return m_pupils.empty(); }

    // The id of the pupil this received name belongs to; 0 when it matches nobody. A pupil's
    // own name wins over another pupil's alias, and an earlier pupil over a later one.
    qint64 match(const QString& receivedName) const;
    // The same for a name normalisedName() has already reduced.
    qint64 matchNormalised(const QString& key) const { return m_pupilOfName.value(key, 0); }
    const ClassPupil* pupil(qint64 id) const;

private:
    QString m_classroom;
    std::vector<ClassPupil> m_pupils;
    QHash<QString, qint64> m_pupilOfName;
};

} // namespace tallimo::store
