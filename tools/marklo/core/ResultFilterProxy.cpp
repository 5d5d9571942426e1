#include "ResultFilterProxy.h"

#include "ClassList.h"
#include "ResultTableModel.h"

namespace tallimo::marklo {

ResultFilterProxy::ResultFilterProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(ResultTableModel::SortRole);
    setDynamicSortFilter(true);
}

void ResultFilterProxy::setPupilFilter(const QString& text)
{
    m_pupil = normalisedName(text);
    invalidateRowsFilter();
}

void ResultFilterProxy::setModeFilter(int mode)
{
    m_mode = mode;
    invalidateRowsFilter();
}

void ResultFilterProxy::setClassroomFilter(const QString& classroom)
{
    m_classroom = classroom;
    invalidateRowsFilter();
}

void ResultFilterProxy::setLessonFilter(qint64 lessonId)
{
    m_lessonId = lessonId;
    invalidateRowsFilter();
}

void ResultFilterProxy::setDateRange(const QDate& from, const QDate& to)
{
    m_from = from;
    m_to = to;
    invalidateRowsFilter();
}

const QString& ResultFilterProxy::foldedName(const StoredResult& result) const
{
    auto folded = m_foldedNames.find(result.id);
    if (folded == m_foldedNames.end())
        folded = m_foldedNames.insert(result.id, normalisedName(result.pupilName));
    return *folded;
}

bool ResultFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    const auto* model = qobject_cast<const ResultTableModel*>(sourceModel());
    if (!model)
        return true;
    const StoredResult& result = model->resultAt(sourceRow);
    // Folded as the class list folds names: case, spaces, full-width letters, bidi controls.
    if (!m_pupil.isEmpty() && !foldedName(result).contains(m_pupil))
        return false;
    if (m_mode != 0 && result.mode != m_mode)
        return false;
    if (!m_classroom.isEmpty() && result.classroom != m_classroom)
        return false;
    if (m_lessonId != 0 && result.lessonId != m_lessonId)
        return false;
    // Converting to local time reads the time zone each time: only when a range is set.
    if (!m_from.isValid() && !m_to.isValid())
        return true;
    const QDate day = result.receivedUtc.toLocalTime().date();
    if (m_from.isValid() && day < m_from)
        return false;
    if (m_to.isValid() && day > m_to)
        return false;
    return true;
}

} // namespace tallimo::marklo
