// The school's systems from the window: a class list imported, grades exported for the period and
// classroom shown, a pupil's data exported or erased, and old results removed. The database work
// runs on threads of its own, each with its own connection, never on the window's.
#include "BackgroundJob.h"
#include "ClassViewModel.h"
#include "FileDialog.h"
#include "FilterBar.h"
#include "MarkloSettings.h"
#include "MarkloWindow.h"
#include "PupilRecords.h"
#include "ResultJournal.h"
#include "ResultRetention.h"
#include "SchoolRosterStore.h"

#include <QInputDialog>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcMarklo)

namespace tallimo::marklo {

namespace {

using exchange::ExchangeCommand;
using exchange::ExchangeOutcome;

constexpr int kRetentionEveryMs = 24 * 60 * 60 * 1000;

struct ErasureDone {
    ExchangeOutcome outcome;
    std::vector<StoredResult> results; // what the database holds afterwards
};

} // namespace

void MarkloWindow::addSchoolActions(QMenu* file)
{
    QMenu* school = file->addMenu(tr("S&chool's Systems"));
    school->setObjectName(QStringLiteral("schoolMenu"));
    const auto add = [school](const QString& text, const char* name, auto&& slot) {
        QAction* action = school->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, school, slot);
    };
    add(tr("&Import a Class List..."), "importClassListAction",
        [this] { importSchoolClassList(); });
    school->addSeparator();
    add(tr("Export a &Workbook (.xlsx)..."), "exportWorkbookAction",
        [this] { exportForSchool(ExchangeCommand::Format::Xlsx); });
    add(tr("Export Grades for &Moodle..."), "exportMoodleAction",
        [this] { exportForSchool(ExchangeCommand::Format::Moodle); });
    add(tr("Export a &OneRoster Gradebook..."), "exportOneRosterAction",
        [this] { exportForSchool(ExchangeCommand::Format::OneRoster); });
    school->addSeparator();
    add(tr("Export a &Pupil's Data..."), "exportPupilDataAction", [this] { exportPupilData(); });
    add(tr("&Erase a Pupil..."), "erasePupilAction", [this] { erasePupil(); });
}

void MarkloWindow::importSchoolClassList()
{
    if (!m_target)
        return;
    const QString path = askForPath(
        this, PathPurpose::Open, tr("Import a Class List"), {},
        tr("Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::ImportClassList;
    command.classroom = m_classroom;
    command.file = path;
    exchange::runInBackground<ExchangeOutcome>(
        this, [command, target = *m_target] { return runExchangeCommand(command, target); },
        [this](const ExchangeOutcome& outcome) {
            m_lastError = outcome.message;
            if (outcome.exitCode == 0)
                reloadClassList();
            else
                QMessageBox::warning(this, tr("Import a Class List"), outcome.message);
            updateStatus();
        });
}

void MarkloWindow::exportForSchool(ExchangeCommand::Format format)
{
    if (!m_target)
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::Export;
    command.format = format;
    command.classroom = m_classroom;
    command.rule = m_classViewModel->strugglingRule();
    if (format != ExchangeCommand::Format::Xlsx) {
        const QStringList choices = {tr("The latest round"), tr("The best round"),
                                     tr("The average of the rounds")};
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, tr("Grades"), tr("Each practice mode's grade is:"), choices, 2, false, &ok);
        if (!ok)
            return;
        command.choice = std::array{exchange::GradeChoice::Latest, exchange::GradeChoice::Best,
                                    exchange::GradeChoice::Average}[choices.indexOf(chosen)];
    }
    const QString name = exchange::safeFileName(m_classroom);
    command.output =
        format == ExchangeCommand::Format::Xlsx
            ? askForPath(this, PathPurpose::Save, tr("Export a Workbook"),
                         name + QStringLiteral(".xlsx"), tr("Workbooks (*.xlsx)"))
        : format == ExchangeCommand::Format::Moodle
            ? askForPath(this, PathPurpose::Save, tr("Export Grades for Moodle"),
                         name + QStringLiteral("-moodle.csv"), tr("CSV files (*.csv)"))
            : askForPath(this, PathPurpose::Save, tr("Export a OneRoster Gradebook (a folder)"),
                         name + QStringLiteral("-oneroster"));
    if (command.output.isEmpty())
        return;
    // The rows shown make the period, as for the class report.
    const std::vector<StoredResult> shown = shownResults();
    exchange::GradePeriod period;
    for (const StoredResult& result : shown) {
        const QDate day = result.receivedUtc.toLocalTime().date();
        period.from = period.from.isNull() ? day : std::min(period.from, day);
        period.to = period.to.isNull() ? day : std::max(period.to, day);
    }
    period.shownTitle = m_filters->chosenPeriodText();
    const exchange::ClassGrades grades =
        exchange::classGrades(shown, m_classViewModel->classList(), period);
    exchange::runInBackground<ExchangeOutcome>(
        this,
        [command, grades, target = *m_target] {
            QString classId;
            ResultStore store;
            if (command.format == ExchangeCommand::Format::OneRoster && store.open(target))
                classId = schoolClassId(store, command.classroom);
            return writeGradesFile(command, grades, classId);
        },
        [this](const ExchangeOutcome& outcome) {
            m_lastError = outcome.message;
            if (outcome.exitCode != 0 || outcome.message.contains(QLatin1Char('\n')))
                QMessageBox::information(this, tr("Export"), outcome.message);
            updateStatus();
        });
}

QString MarkloWindow::askForPupil(const QString& title)
{
    bool ok = false;
    const QString pupil =
        QInputDialog::getItem(this, title, tr("Pupil:"), knownPupilNames(), 0, true, &ok);
    return ok ? pupil.trimmed() : QString();
}

QStringList MarkloWindow::knownPupilNames() const
{
    QStringList names;
    for (const ClassPupil& pupil : m_classViewModel->classList().pupils())
        names << pupil.name;
    for (const StoredResult& result : m_model->results()) {
        if (m_classViewModel->classList().match(result.pupilName) == 0 &&
            !names.contains(result.pupilName))
            names << result.pupilName;
    }
    return names;
}

void MarkloWindow::exportPupilData()
{
    if (!m_target)
        return;
    const QString pupil = askForPupil(tr("Export a Pupil's Data"));
    if (pupil.isEmpty())
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::ExportPupil;
    command.classroom = m_classroom;
    command.pupil = pupil;
    command.output = askForPath(this, PathPurpose::Save, tr("Export a Pupil's Data"),
                                exchange::safeFileName(pupil) + QStringLiteral(".json"),
                                tr("JSON files (*.json)"));
    if (command.output.isEmpty())
        return;
    exchange::runInBackground<ExchangeOutcome>(
        this, [command, target = *m_target] { return runExchangeCommand(command, target); },
        [this](const ExchangeOutcome& outcome) {
            m_lastError = outcome.message;
            if (outcome.exitCode != 0)
                QMessageBox::warning(this, tr("Export a Pupil's Data"), outcome.message);
            updateStatus();
        });
}

void MarkloWindow::erasePupil()
{
    if (!m_target)
        return;
    const QString pupil = askForPupil(tr("Erase a Pupil"));
    if (pupil.isEmpty())
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::ErasePupil;
    command.classroom = m_classroom;
    command.pupil = pupil;
    command.journalPath = m_queue->journalPath();
    // Unconfirmed, the command only says what would go.
    exchange::runInBackground<ExchangeOutcome>(
        this, [command, target = *m_target] { return runExchangeCommand(command, target); },
        [this, command](const ExchangeOutcome& plan) {
            if (!plan.message.contains(QLatin1String("--yes"))) {
                QMessageBox::warning(this, tr("Erase a Pupil"), plan.message);
                return;
            }
            QString error;
            const auto answer = QMessageBox::question(
                this, tr("Erase a Pupil"),
                tr("Erase everything stored about %1 in %2? This cannot be undone. Afterwards "
                   "only the date and the number of rows erased remain.")
                    .arg(command.pupil, m_classroom),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Yes)
                return;
            ExchangeCommand confirmed = command;
            confirmed.confirmed = true;
            exchange::runInBackground<ErasureDone>(
                this,
                [confirmed, target = *m_target] {
                    ErasureDone done{runExchangeCommand(confirmed, target), {}};
                    ResultStore store;
                    if (store.open(target))
                        done.results = store.results();
                    return done;
                },
                [this](const ErasureDone& done) {
                    m_lastError = done.outcome.message;
                    if (done.outcome.exitCode != 0) {
                        QMessageBox::warning(this, tr("Erase a Pupil"), done.outcome.message);
                    } else {
                        m_model->clear();
                        m_model->addResults(done.results, false);
                        reloadClassList();
                    }
                    updateStatus();
                });
        });
}

void MarkloWindow::startRetention()
{
    if (!m_retentionTimer) {
        m_retentionTimer = new QTimer(this);
        connect(m_retentionTimer, &QTimer::timeout, this, &MarkloWindow::removeOldResults);
        connect(m_queue, &StoreQueue::oldResultsRemoved, this, [this](qint64 count) {
            qCInfo(lcMarklo).noquote() << "retention removed" << count << "results received before"
                                       << m_retentionCutoff.toString(Qt::ISODate);
            std::vector<qint64> gone;
            for (const StoredResult& result : m_model->results()) {
                if (result.receivedUtc < m_retentionCutoff)
                    gone.push_back(result.id);
            }
            for (const qint64 id : gone)
                m_model->removeResult(id);
        });
    }
    m_retentionTimer->stop();
    if (MarkloSettings().retentionMonths() <= 0)
        return;
    removeOldResults();
    m_retentionTimer->start(kRetentionEveryMs);
}

void MarkloWindow::removeOldResults()
{
    m_retentionCutoff =
        retentionCutoff(QDateTime::currentDateTimeUtc(), MarkloSettings().retentionMonths());
    if (m_retentionCutoff.isValid())
        m_queue->removeResultsBefore(m_retentionCutoff);
}

} // namespace tallimo::marklo
