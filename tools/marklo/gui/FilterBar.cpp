#include "FilterBar.h"

#include "DisplayText.h"
#include "LocalDates.h"
#include "ResultFilterProxy.h"
#include "ResultFromRecord.h"
#include "StoreNames.h"
#include "TextLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace tallimo::marklo {

namespace {
// Wide enough for "Pupil" and a few letters typed, whatever the lessons are called.
constexpr int kPupilFilterChars = 14;
// A long lesson name is shown whole in the open list, not in the closed box.
constexpr int kPeriodFilterChars = 22;
} // namespace

FilterBar::FilterBar(ResultFilterProxy* proxy, QWidget* parent) : QWidget(parent), m_proxy(proxy)
{
    setObjectName(QStringLiteral("filterBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makePupilFilter(), 1);
    row->addWidget(makeModeFilter());
    row->addWidget(makeClassroomFilter());
    row->addWidget(makePeriodFilter());
    row->addWidget(makeDateRange());
    refillPeriods();
}

QLineEdit* FilterBar::makePupilFilter()
{
    m_pupil = new QLineEdit;
    m_pupil->setObjectName(QStringLiteral("pupilFilter"));
    m_pupil->setPlaceholderText(tr("Pupil"));
    m_pupil->setClearButtonEnabled(true);
    m_pupil->setMinimumWidth(m_pupil->fontMetrics().averageCharWidth() * kPupilFilterChars);
    connect(m_pupil, &QLineEdit::textChanged, m_proxy, &ResultFilterProxy::setPupilFilter);
    return m_pupil;
}

QComboBox* FilterBar::makeModeFilter()
{
    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("modeFilter"));
    m_mode->addItem(tr("Every mode"), 0);
    for (int mode : kPracticeModesAsShown)
        m_mode->addItem(modeName(mode), mode);
    connect(m_mode, &QComboBox::currentIndexChanged, this,
            [this] { m_proxy->setModeFilter(m_mode->currentData().toInt()); });
    return m_mode;
}

QComboBox* FilterBar::makeClassroomFilter()
{
    m_classroom = new QComboBox;
    m_classroom->setObjectName(QStringLiteral("classroomFilter"));
    m_classroom->addItem(tr("Every classroom"), QString());
    connect(m_classroom, &QComboBox::currentIndexChanged, this,
            [this] { m_proxy->setClassroomFilter(m_classroom->currentData().toString()); });
    return m_classroom;
}

QComboBox* FilterBar::makePeriodFilter()
{
    m_period = new QComboBox;
    m_period->setObjectName(QStringLiteral("lessonFilter"));
    m_period->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_period->setMinimumContentsLength(kPeriodFilterChars);
    connect(m_period, &QComboBox::currentIndexChanged, this, &FilterBar::periodChosen);
    return m_period;
}

QWidget* FilterBar::makeDateRange()
{
    auto* range = new QWidget;
    range->setObjectName(QStringLiteral("dateRange"));
    auto* row = new QHBoxLayout(range);
    row->setContentsMargins(0, 0, 0, 0);
    m_dateRangeBox = new QCheckBox(tr("From"));
    m_dateRangeBox->setObjectName(QStringLiteral("dateRangeBox"));
    m_fromDate = new QDateEdit(QDate::currentDate());
    m_fromDate->setObjectName(QStringLiteral("fromDate"));
    m_toDate = new QDateEdit(QDate::currentDate());
    m_toDate->setObjectName(QStringLiteral("toDate"));
    for (QDateEdit* edit : {m_fromDate, m_toDate}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(dateFieldFormat());
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, &FilterBar::applyDates);
    }
    connect(m_dateRangeBox, &QCheckBox::toggled, this, &FilterBar::applyDates);
    auto* toLabel = textLabel(tr("to"));
    toLabel->setObjectName(QStringLiteral("toLabel"));
    row->addWidget(m_dateRangeBox);
    row->addWidget(m_fromDate);
    row->addWidget(toLabel);
    row->addWidget(m_toDate);
    return range;
}

void FilterBar::applyDates()
{
    const bool on = m_dateRangeBox->isChecked();
    m_fromDate->setEnabled(on);
    m_toDate->setEnabled(on);
    m_proxy->setDateRange(on ? m_fromDate->date() : QDate(), on ? m_toDate->date() : QDate());
}

void FilterBar::reset()
{
    {
        const QSignalBlocker blocker(m_classroom);
        while (m_classroom->count() > 1)
            m_classroom->removeItem(m_classroom->count() - 1);
        m_classroom->setCurrentIndex(0);
    }
    m_proxy->setClassroomFilter({});
    m_classrooms.clear();
    m_days.clear();
    m_lessons.clear();
    m_lessonIds.clear();
    refillPeriods();
}

void FilterBar::setOwnClassroom(const QString& classroom)
{
    if (classroom == m_ownClassroom)
        return;
    m_ownClassroom = classroom;
    refillPeriods();
}

bool FilterBar::addResults(const std::vector<StoredResult>& results, int first, int last)
{
    bool unknownLesson = false;
    bool newDay = false;
    for (int row = first; row <= last; ++row) {
        const StoredResult& result = results[row];
        if (!m_classrooms.contains(result.classroom)) {
            m_classrooms.insert(result.classroom);
            m_classroom->addItem(visibleText(result.classroom, 40), result.classroom);
        }
        newDay |= m_days.insert(result.receivedUtc.toLocalTime().date()).second;
        unknownLesson |= result.lessonId != 0 && !m_lessonIds.contains(result.lessonId);
    }
    if (newDay)
        refillPeriods();
    return unknownLesson;
}

void FilterBar::setLessons(const std::vector<Lesson>& lessons)
{
    m_lessons = lessons;
    m_lessonIds.clear();
    for (const Lesson& lesson : m_lessons)
        m_lessonIds.insert(lesson.id);
    refillPeriods();
}

void FilterBar::addLesson(const Lesson& lesson)
{
    if (m_lessonIds.contains(lesson.id))
        return;
    m_lessonIds.insert(lesson.id);
    m_lessons.push_back(lesson);
    refillPeriods();
}

QString FilterBar::chosenPeriodText() const
{
    if (m_period->currentIndex() > 0)
        return m_period->currentText();
    if (m_dateRangeBox->isChecked())
        return tr("%1 to %2").arg(shownDate(m_fromDate->date()), shownDate(m_toDate->date()));
    return {};
}

void FilterBar::refillPeriods()
{
    const auto chosen = m_period->currentData().value<PeriodChoice>();
    const QSignalBlocker blocker(m_period);
    m_period->clear();
    int chosenAt = 0;
    auto* items = qobject_cast<QStandardItemModel*>(m_period->model());
    for (const PeriodChoice& choice : PeriodChoice::listFor(m_lessons, m_days, m_ownClassroom)) {
        m_period->addItem(choice.text, QVariant::fromValue(choice));
        const int at = m_period->count() - 1;
        if (choice.kind == PeriodChoice::Kind::Heading) {
            QStandardItem* heading = items->item(at);
            heading->setFlags(heading->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
        } else if (choice.kind == chosen.kind && choice.day == chosen.day &&
                   choice.lessonId == chosen.lessonId) {
            chosenAt = at;
        }
    }
    m_period->setCurrentIndex(chosenAt);
    // A lesson or day of another database is gone: the filter follows what is shown.
    if (chosenAt == 0 && chosen.kind != PeriodChoice::Kind::Everything)
        periodChosen();
}

void FilterBar::periodChosen()
{
    const auto choice = m_period->currentData().value<PeriodChoice>();
    switch (choice.kind) {
    case PeriodChoice::Kind::Lesson:
        m_proxy->setLessonFilter(choice.lessonId);
        m_dateRangeBox->setChecked(false);
        break;
    case PeriodChoice::Kind::Day:
        m_proxy->setLessonFilter(0);
        m_fromDate->setDate(choice.day);
        m_toDate->setDate(choice.day);
        m_dateRangeBox->setChecked(true);
        break;
    case PeriodChoice::Kind::Everything:
    case PeriodChoice::Kind::Heading:
        m_proxy->setLessonFilter(0);
        m_dateRangeBox->setChecked(false);
        break;
    }
}

} // namespace tallimo::marklo
