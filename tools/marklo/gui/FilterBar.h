#pragma once

#include "Lesson.h"
#include "PeriodChoice.h"
#include "StoreNames.h"
#include "StoredResult.h"

#include <QSet>
#include <QWidget>
#include <set>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tallimo::marklo {

class ResultFilterProxy;

// The row of filters above the results table: part of a pupil's name, a practice mode, a
// classroom, a lesson or a day, and a range of days. It offers only what the results and
// lessons it was given hold.
class FilterBar : public QWidget {
    Q_OBJECT
public:
    explicit FilterBar(ResultFilterProxy* proxy, QWidget* parent = nullptr);

    // Forgets every classroom, day and lesson offered, as for another database.
    void reset();
    void setOwnClassroom(const QString& classroom);
    // Offers the classrooms and days of these results; true when one belongs to a lesson not
    // offered yet.
    bool addResults(const std::vector<StoredResult>& results, int first, int last);
    void setLessons(const std::vector<Lesson>& lessons);
    void addLesson(const Lesson& lesson);
    // The chosen lesson or day as the filter shows it, else the chosen range of days; empty
    // for every result.
    QString chosenPeriodText() const;

private:
    QLineEdit* makePupilFilter();
    QComboBox* makeModeFilter();
    QComboBox* makeClassroomFilter();
    QComboBox* makePeriodFilter();
    QWidget* makeDateRange();
    void refillPeriods();
    void periodChosen();
    void applyDates();

    ResultFilterProxy* m_proxy;
    QLineEdit* m_pupil;
    QComboBox* m_mode;
    QComboBox* m_classroom;
    QComboBox* m_period;
    QCheckBox* m_dateRangeBox;
    QDateEdit* m_fromDate;
    QDateEdit* m_toDate;

    QString m_ownClassroom;
    QSet<QString> m_classrooms;
    std::set<QDate> m_days;
    std::vector<Lesson> m_lessons;
    QSet<qint64> m_lessonIds;
};

} // namespace tallimo::marklo
