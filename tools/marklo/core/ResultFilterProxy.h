#pragma once

#include "StoreNames.h"

#include <QDate>
#include <QHash>
#include <QSortFilterProxyModel>

namespace tallimo::marklo {

// Sorts the results table and keeps only the rows matching every filter that is set: part of
// the pupil's name, a practice mode, a classroom, a lesson, and a range of days (local time).
class ResultFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ResultFilterProxy(QObject* parent = nullptr);

    void setPupilFilter(const QString& text);
    void setModeFilter(int mode);                          // 0: every mode
    void setClassroomFilter(const QString& classroom);     // empty: every classroom
    void setLessonFilter(qint64 lessonId);                 // 0: every lesson
    void setDateRange(const QDate& from, const QDate& to); // a null date leaves that end open

    QString pupilFilter() const { return m_pupil; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const QString& foldedName(const StoredResult& result) const;

    QString m_pupil;
    // The pupils' names folded once each, by result id.
    mutable QHash<qint64, QString> m_foldedNames;
    int m_mode = 0;
    QString m_classroom;
    qint64 m_lessonId = 0;
    QDate m_from;
    QDate m_to;
};

} // namespace tallimo::marklo
