#include "ClassList.h"

namespace tallimo::store {

namespace {

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString normalisedName(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (const char32_t c : name.toUcs4()) {
        if (!isBidiControl(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    QString folded = kept.normalized(QString::NormalizationForm_KC).toCaseFolded();
    // QString folds one letter to one letter; the full folding also makes "ß" (and "ẞ", which
    // folds to it) "ss", as a pupil typing without that key writes it.
    folded.replace(QChar(0x00DF), QStringLiteral("ss"));
    // Folding can undo NFKC for a few letters, so the form is taken again after it.
    return folded.normalized(QString::NormalizationForm_KC).simplified();
}

ClassList::ClassList(const QString& classroom, std::vector<ClassPupil> pupils)
    : m_classroom(classroom), m_pupils(std::move(pupils))
{
    for (const ClassPupil& pupil : m_pupils) {
        const QString key = normalisedName(pupil.name);
        if (!key.isEmpty() && !m_pupilOfName.contains(key))
            m_pupilOfName.insert(key, pupil.id);
    }
    for (const ClassPupil& pupil : m_pupils) {
        for (const QString& alias : pupil.aliases) {
            const QString key = normalisedName(alias);
            if (!key.isEmpty() && !m_pupilOfName.contains(key))
                m_pupilOfName.insert(key, pupil.id);
        }
    }
}

qint64 ClassList::match(const QString& receivedName) const
{
    return m_pupilOfName.value(normalisedName(receivedName), 0);
}

const ClassPupil* ClassList::pupil(qint64 id) const
{
    for (const ClassPupil& pupil : m_pupils) {
        if (pupil.id == id)
            return &pupil;
    }
    return nullptr;
}

} // namespace tallimo::store
