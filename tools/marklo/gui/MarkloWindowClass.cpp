// The class board's class list: names matched to pupils, the class view and the class report.
#include "ClassListDialog.h"
#include "ClassListStore.h"
#include "ClassView.h"
#include "ClassViewModel.h"
#include "DisplayText.h"
#include "FilterBar.h"
#include "MarkloSettings.h"
#include "MarkloWindow.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>

namespace tallimo::marklo {

QWidget* MarkloWindow::buildTabs()
{
    m_classViewModel->setStrugglingRule(MarkloSettings().strugglingRule());

    m_classView = new ClassView(m_classViewModel);
    connect(m_classView, &ClassView::classListRequested, this, &MarkloWindow::showClassList);
    connect(m_classView, &ClassView::strugglingRuleChanged, this, &MarkloWindow::setStrugglingRule);
    // A double click on a name on nobody's list puts it on the list; on a pupil, opens the page.
    connect(m_classView->table(), &QTableView::doubleClicked, this, [this](const QModelIndex& at) {
        const QString name = m_classViewModel->rowName(at.row());
        if (at.data(ClassViewModel::PupilIdRole).toLongLong() != 0) {
            showPupilPage(name);
        } else if (const std::optional<qint64> pupil =
                       askPupilForName(this, name, m_classViewModel->classList())) {
            addNameToClassList(name, *pupil);
        }
    });
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("boardTabs"));
    tabs->addTab(m_table, tr("&Results"));
    tabs->addTab(m_classView, tr("&Class"));
    updateClassPeriod();
    return tabs;
}

void MarkloWindow::updateClassPeriod()
{
    m_classViewModel->setPeriod(m_lesson ? m_lesson->id : 0, QDate::currentDate());
    m_classView->setPeriodText(
        m_lesson ? tr("This lesson: %1").arg(visibleText(m_lesson->name, 60))
                 : tr("Today, %1").arg(QDate::currentDate().toString(Qt::ISODate)));
}

void MarkloWindow::reloadClassList()
{
    ClassList list(m_classroom, {});
    if (m_store) {
        ClassListStore lists(*m_store);
        const std::optional<ClassList> read = lists.classList(m_classroom);
        if (read)
            list = *read;
        else
            m_lastError = lists.lastError();
    }
    m_model->setClassList(list);
    m_classViewModel->setClassList(list);
}

void MarkloWindow::showClassList()
{
    if (!m_store)
        return;
    ClassListStore lists(*m_store);
    ClassListDialog dialog(lists, m_classroom, this);
    connect(&dialog, &ClassListDialog::changed, this, &MarkloWindow::reloadClassList);
    dialog.exec();
}

bool MarkloWindow::addNameToClassList(const QString& name, qint64 pupilId)
{
    if (!m_store)
        return false;
    ClassListStore lists(*m_store);
    const bool added = pupilId == 0 ? lists.addPupil(m_classroom, name).has_value()
                                    : lists.addAlias(pupilId, name);
    if (!added) {
        m_lastError = lists.lastError();
        updateStatus();
        return false;
    }
    reloadClassList();
    return true;
}

void MarkloWindow::addSelectedNameToClassList()
{
    const StoredResult* selected = selectedResult();
    if (!selected)
        return;
    const StoredResult& result = *selected;
    if (result.classroom != m_classroom) {
        m_lastError =
            tr("The result is of another classroom, %1.").arg(visibleText(result.classroom, 60));
        updateStatus();
        return;
    }
    const QString name = result.pupilName;
    if (const std::optional<qint64> pupil =
            askPupilForName(this, name, m_classViewModel->classList()))
        addNameToClassList(name, *pupil);
}

void MarkloWindow::setStrugglingRule(const StrugglingRule& rule)
{
    MarkloSettings().setStrugglingRule(rule);
    m_classViewModel->setStrugglingRule(rule);
}

std::vector<StoredResult> MarkloWindow::roundsOfPupil(const QString& receivedName,
                                                      QString* shownName) const
{
    const ClassList& list = m_classViewModel->classList();
    const qint64 pupilId = list.match(receivedName);
    *shownName = pupilId != 0 ? list.pupil(pupilId)->name : receivedName;
    const QString key = normalisedName(receivedName);
    std::vector<StoredResult> rounds;
    for (const StoredResult& result : m_model->results()) {
        if (pupilId != 0 ? pupilOf(result, list) == pupilId
                         : normalisedName(result.pupilName) == key)
            rounds.push_back(result);
    }
    std::sort(rounds.begin(), rounds.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    return rounds;
}

ClassReportContent MarkloWindow::classReportContent() const
{
    ClassReportContent content;
    content.classroom = m_classroom;
    content.results = shownResults();
    content.classList = m_classViewModel->classList();
    content.rule = m_classViewModel->strugglingRule();
    content.includeRounds = m_reportRoundsAction->isChecked();
    content.period = m_filters->chosenPeriodText();
    if (content.period.isEmpty())
        content.period = tr("Every result");
    return content;
}

void MarkloWindow::printClassReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Class report"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() == QDialog::Accepted)
        paintClassReport(printer, classReportContent());
}

} // namespace tallimo::marklo
