// The class board's class list: names matched to pupils, the class view and the class report.
#include "ClassListDialog.h"
#include "ClassListStore.h"
#include "ClassView.h"
#include "ClassViewModel.h"
#include "DisplayText.h"
#include "FilterBar.h"
#include "LocalDates.h"
#include "MarkloSettings.h"
#include "MarkloWindow.h"
#include "StoreNames.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>

namespace tallimo::marklo {

// Builds the Results and Class tabs. m_table must already exist, since it becomes the first tab,
// and the class view gets its period once here before the tabs are returned.
QWidget* MarkloWindow::buildTabs()
{
    ClassViewModel* classView = m_board->classViewModel();
    m_classView = new ClassView(classView);
    connect(m_classView, &ClassView::classListRequested, this, &MarkloWindow::showClassList);
    connect(m_classView, &ClassView::strugglingRuleChanged, this, &MarkloWindow::setStrugglingRule);
    // A double click on a name on nobody's list puts it on the list; on a pupil, opens the page.
    connect(m_classView->table(), &QTableView::doubleClicked, this,
            [this, classView](const QModelIndex& at) {
                // The row's name is read before the branch because both opening the page and
                // adding the name to the list use it.
                const QString name = classView->rowName(at.row());
                if (at.data(ClassViewModel::PupilIdRole).toLongLong() != 0) {
                    showPupilPage(name);
                } else if (const std::optional<qint64> pupil =
                               askPupilForName(this, name, classView->classList())) {
                    // askPupilForName gives no value when the teacher cancels, and then nothing is
                    // added.
                    m_board->addNameToClassList(name, *pupil);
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
    const std::optional<Lesson>& lesson = m_board->lesson();
    // With a lesson running, the model gets its id; otherwise it gets 0. Today's date is passed
    // either way, and the label below follows the same choice.
    m_board->classViewModel()->setPeriod(lesson ? lesson->id : 0, QDate::currentDate());
    m_classView->setPeriodText(lesson ? tr("This lesson: %1").arg(visibleText(lesson->name, 60))
                                      : tr("Today, %1").arg(shownDate(QDate::currentDate())));
}

void MarkloWindow::showClassList()
{
    // The dialog deletes itself when closed, so no pointer to it is kept, and each call opens a
    // new one.
    auto* dialog = new ClassListDialog(m_board, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MarkloWindow::addSelectedNameToClassList()
{
    const StoredResult* selected = selectedResult();
    if (!selected)
        return;
    const StoredResult& result = *selected;
    // A result from any classroom other than the board's current one is refused with a status
    // message instead of a dialog.
    if (result.classroom != m_board->classroom()) {
        m_board->showMessage(
            tr("The result is of another classroom, %1.").arg(visibleText(result.classroom, 60)));
        return;
    }
    const QString name = result.pupilName;
    if (const std::optional<qint64> pupil = askPupilForName(this, name, m_board->classList()))
        m_board->addNameToClassList(name, *pupil);
}

void MarkloWindow::setStrugglingRule(const StrugglingRule& rule)
{
    // The rule is saved to the settings and then applied to the class view model.
    MarkloSettings().setStrugglingRule(rule);
    m_board->classViewModel()->setStrugglingRule(rule);
}

std::vector<StoredResult> MarkloWindow::roundsOfPupil(const QString& receivedName,
                                                      QString* shownName) const
{
    const ClassList& list = m_board->classList();
    // match gives 0 when no pupil on the list has this name. Example: a name nobody is listed
    // under gives 0, so shownName becomes the name as received, and rounds are gathered by
    // comparing normalised names with key.
    const qint64 pupilId = list.match(receivedName);
    *shownName = pupilId != 0 ? list.pupil(pupilId)->name : receivedName;
    const QString key = normalisedName(receivedName);
    std::vector<StoredResult> rounds;
    for (const StoredResult& result : m_board->model()->results()) {
        if (pupilId != 0 ? pupilOf(result, list) == pupilId
                         : normalisedName(result.pupilName) == key)
            rounds.push_back(result);
    }
    // Rounds are sorted by ascending id. This is the order PupilPage::setRounds reads from its end
    // to list the newest first.
    std::sort(rounds.begin(), rounds.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    return rounds;
}

ClassReportContent MarkloWindow::classReportContent() const
{
    ClassReportContent content;
    content.classroom = m_board->classroom();
    content.results = shownResults();
    content.classList = m_board->classList();
    content.rule = m_board->classViewModel()->strugglingRule();
    // m_reportRoundsAction must already be built by the menus before a report is made.
    content.includeRounds = m_reportRoundsAction->isChecked();
    content.period = m_filters->chosenPeriodText();
    // Empty text means no period was chosen in the filters, so the report says it covers every
    // result.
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
    // The report is painted only if the dialog is accepted. Its content is taken at that moment,
    // from the rows shown then.
    if (dialog.exec() == QDialog::Accepted)
        paintClassReport(printer, classReportContent());
}

} // namespace tallimo::marklo
