// The school's systems from the window: a class list imported, grades exported for the period and
// classroom shown, a pupil's data exported or erased, and old results removed. The database work
// runs as the board's jobs on the storing thread; the window only asks and shows the answers.
#include "BoardLog.h"
#include "ClassBoard.h"
#include "ClassViewModel.h"
#include "FileDialog.h"
#include "FilterBar.h"
#include "JournalErasure.h"
#include "MarkloSettings.h"
#include "MarkloWindow.h"
#include "PupilRecords.h"
#include "ResultRetention.h"
#include "ResultTableModel.h"
#include "SchoolRosterStore.h"

#include <QInputDialog>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace tallimo::marklo {

namespace {

using exchange::ExchangeCommand;
using exchange::ExchangeOutcome;

// One day in milliseconds, 86,400,000, which fits in an int.
constexpr int kRetentionEveryMs = 24 * 60 * 60 * 1000;

// What an erasure did: the rows it took out of the table, or why it did nothing.
struct Erasure {
    QString message;
    // In the finding job, true means there are records to erase. In the erasing job, true means
    // they were erased.
    bool done = false;
    // These are filled only after an erasure, so the window can drop the same rows from its table.
    QList<qint64> resultIds;
};

} // namespace

void MarkloWindow::addSchoolActions(QMenu* file)
{
    QMenu* school = file->addMenu(tr("S&chool's Systems"));
    school->setObjectName(QStringLiteral("schoolMenu"));
    // slot is generic, so the helper accepts each action's own lambda. The menu is the
    // connection's context object, so the connections end when the menu is destroyed.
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
    const QString path = askForPath(
        this, PathPurpose::Open, tr("Import a Class List"), {},
        tr("Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)"));
    // An empty path means the teacher cancelled the file dialog.
    if (path.isEmpty())
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::ImportClassList;
    command.classroom = m_board->classroom();
    command.file = path;
    // The job captures only the command by value and works on the store it is given. The second
    // lambda then handles the outcome on the window.
    m_board->runStoreJob(
        tr("Importing the class list"),
        [command](ResultStore& store) { return runExchangeCommandOn(command, store); },
        [this](const ExchangeOutcome& outcome, const QString& error) {
            // A non-empty error means the job itself failed; this handler deals only with outcomes
            // of jobs that ran.
            if (!error.isEmpty())
                return;
            m_board->showMessage(outcome.message);
            // On exit code 0 the class list is reloaded so the new pupils show. Any other code
            // repeats the message in a warning box.
            if (outcome.exitCode == 0)
                m_board->reloadClassList();
            else
                QMessageBox::warning(this, tr("Import a Class List"), outcome.message);
        });
}

void MarkloWindow::exportForSchool(ExchangeCommand::Format format)
{
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::Export;
    command.format = format;
    command.classroom = m_board->classroom();
    command.rule = m_board->classViewModel()->strugglingRule();
    // A workbook needs no grade choice; the Moodle and OneRoster exports ask how each mode's grade
    // is made.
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
    const QString name = exchange::safeFileName(command.classroom);
    // The suggested name comes from the classroom. OneRoster asks for a folder, with no file
    // filter.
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
    // The period runs from the earliest to the latest local day among the rows shown. With no rows
    // shown, both ends stay null.
    for (const StoredResult& result : shown) {
        const QDate day = result.receivedUtc.toLocalTime().date();
        period.from = period.from.isNull() ? day : std::min(period.from, day);
        period.to = period.to.isNull() ? day : std::max(period.to, day);
    }
    period.shownTitle = m_filters->chosenPeriodText();
    // The grades are worked out here from the rows shown, before the job starts, and the job
    // captures them by value.
    const exchange::ClassGrades grades = exchange::classGrades(shown, m_board->classList(), period);
    m_board->runStoreJob(
        tr("Exporting the grades"),
        [command, grades](ResultStore& store) {
            // Only OneRoster needs the school's class id, and it is looked up in the store inside
            // the job.
            const QString classId = command.format == ExchangeCommand::Format::OneRoster
                                        ? schoolClassId(store, command.classroom)
                                        : QString();
            return writeGradesFile(command, grades, classId);
        },
        [this](const ExchangeOutcome& outcome, const QString& error) {
            if (!error.isEmpty())
                return;
            m_board->showMessage(outcome.message);
            // The message goes to the status line. A failure, or a message of more than one line,
            // is also shown in a box.
            if (outcome.exitCode != 0 || outcome.message.contains(QLatin1Char('\n')))
                QMessageBox::information(this, tr("Export"), outcome.message);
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
    const ClassList& list = m_board->classList();
    // Names on the class list come first. After them come received names that match nobody on the
    // list, each added once.
    for (const ClassPupil& pupil : list.pupils())
        names << pupil.name;
    for (const StoredResult& result : m_board->model()->results()) {
        if (list.match(result.pupilName) == 0 && !names.contains(result.pupilName))
            names << result.pupilName;
    }
    return names;
}

void MarkloWindow::exportPupilData()
{
    const QString pupil = askForPupil(tr("Export a Pupil's Data"));
    if (pupil.isEmpty())
        return;
    ExchangeCommand command;
    command.action = ExchangeCommand::Action::ExportPupil;
    command.classroom = m_board->classroom();
    command.pupil = pupil;
    command.output = askForPath(this, PathPurpose::Save, tr("Export a Pupil's Data"),
                                exchange::safeFileName(pupil) + QStringLiteral(".json"),
                                tr("JSON files (*.json)"));
    if (command.output.isEmpty())
        return;
    m_board->runStoreJob(
        tr("Exporting the pupil's data"),
        [command](ResultStore& store) { return runExchangeCommandOn(command, store); },
        [this](const ExchangeOutcome& outcome, const QString& error) {
            if (!error.isEmpty())
                return;
            m_board->showMessage(outcome.message);
            if (outcome.exitCode != 0)
                QMessageBox::warning(this, tr("Export a Pupil's Data"), outcome.message);
        });
}

void MarkloWindow::erasePupil()
{
    const QString pupil = askForPupil(tr("Erase a Pupil"));
    if (pupil.isEmpty())
        return;
    const QString classroom = m_board->classroom();
    // First what would go, for the confirmation.
    m_board->runStoreJob(
        tr("Finding the pupil's data"),
        [pupil, classroom](ResultStore& store) {
            QString error;
            const std::optional<PupilRecords> records =
                findPupilRecords(store, pupil, classroom, &error);
            // A failed lookup gives its error text. Records that are found but empty give an empty
            // message with done false, which becomes the "No pupil named" warning below.
            if (!records)
                return Erasure{error, false, {}};
            return Erasure{records->isEmpty() ? QString() : PupilRecordsText::describe(*records),
                           !records->isEmpty(),
                           {}};
        },
        [this, pupil, classroom](const Erasure& plan, const QString& error) {
            if (!error.isEmpty())
                return;
            if (!plan.done) {
                QMessageBox::warning(this, tr("Erase a Pupil"),
                                     plan.message.isEmpty()
                                         ? tr("No pupil named %1 is in %2.").arg(pupil, classroom)
                                         : plan.message);
                return;
            }
            const auto answer = QMessageBox::question(
                this, tr("Erase a Pupil"),
                tr("Erase everything stored about %1 in %2: %3? This cannot be undone. "
                   "Afterwards only the date and the number of rows erased remain.")
                    .arg(pupil, classroom, plan.message),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer == QMessageBox::Yes)
                erasePupilConfirmed(pupil);
        });
}

void MarkloWindow::erasePupilConfirmed(const QString& pupil)
{
    const QString classroom = m_board->classroom();
    // The journal path is read here, on the window's side, and captured for the job.
    const QString journal = m_board->storeQueue()->journalPath();
    m_board->runStoreJob(
        tr("Erasing the pupil"),
        [pupil, classroom, journal](ResultStore& store) {
            QString error;
            const std::optional<PupilRecords> records =
                findPupilRecords(store, pupil, classroom, &error);
            if (!records || records->isEmpty())
                return Erasure{error, false, {}};
            // Matches results of this classroom whose pupil name normalises the same as any of the
            // spellings found for the pupil.
            const auto named = [&](const StoredResult& result) {
                const QString key = normalisedName(result.pupilName);
                return result.classroom == classroom &&
                       std::any_of(records->spellings.begin(), records->spellings.end(),
                                   [&](const QString& spelling) {
                                       return normalisedName(spelling) == key;
                                   });
            };
            // Waiting results in the journal are handled first, and the stored records are erased
            // only if that succeeds. Either failure returns its error with done false.
            if (!waitingResultsNaming(journal, named, true, &error) ||
                !erasePupilRecords(store, *records, QDateTime::currentDateTimeUtc(), &error))
                return Erasure{error, false, {}};
            Erasure done{
                tr("Erased %1: %2").arg(pupil, PupilRecordsText::describe(*records)), true, {}};
            // The ids of the erased results are collected so the table can drop exactly those
            // rows.
            for (const StoredResult& result : records->results)
                done.resultIds << result.id;
            return done;
        },
        [this](const Erasure& erasure, const QString& error) {
            if (!error.isEmpty())
                return;
            m_board->showMessage(erasure.message);
            if (!erasure.done) {
                QMessageBox::warning(this, tr("Erase a Pupil"), erasure.message);
                return;
            }
            for (const qint64 id : erasure.resultIds)
                m_board->model()->removeResult(id);
            // The class list is reloaded after the rows are removed, since the erasure may have
            // changed it.
            m_board->reloadClassList();
        });
}

void MarkloWindow::startRetention()
{
    // The timer is created once, on the first call. It is stopped each time, so a later call, e.g.
    // after the settings change, restarts the schedule.
    if (!m_retentionTimer) {
        m_retentionTimer = new QTimer(this);
        connect(m_retentionTimer, &QTimer::timeout, this, &MarkloWindow::removeOldResults);
    }
    m_retentionTimer->stop();
    // Zero or fewer months turns retention off: nothing is removed and the timer stays stopped.
    if (MarkloSettings().retentionMonths() <= 0)
        return;
    // Old results are removed at once, then again every day while the window runs.
    removeOldResults();
    m_retentionTimer->start(kRetentionEveryMs);
}

void MarkloWindow::removeOldResults()
{
    const QDateTime cutoff =
        retentionCutoff(QDateTime::currentDateTimeUtc(), MarkloSettings().retentionMonths());
    // An invalid cutoff means there is nothing to remove.
    if (!cutoff.isValid())
        return;
    m_board->runStoreJob(
        tr("Removing old results"),
        [cutoff](ResultStore& store) {
            QString error;
            // A failed removal becomes -1 so the callback can tell it apart from 0 removed; the
            // job's error text is not passed on.
            return removeResultsReceivedBefore(store, cutoff, &error).value_or(-1);
        },
        [this, cutoff](qint64 removed, const QString& error) {
            if (!error.isEmpty() || removed < 0)
                return;
            qCInfo(lcBoard).noquote() << "retention removed" << removed << "results received before"
                                      << cutoff.toString(Qt::ISODate);
            std::vector<qint64> gone;
            // Ids are collected first and removed afterwards, so the model's result list does not
            // change while it is being walked.
            for (const StoredResult& result : m_board->model()->results()) {
                if (result.receivedUtc < cutoff)
                    gone.push_back(result.id);
            }
            for (const qint64 id : gone)
                m_board->model()->removeResult(id);
        });
}

} // namespace tallimo::marklo
