#include "MarkloWindow.h"

#include "ClassOverviewChart.h"
#include "ClassReportPdf.h"
#include "CsvExport.h"
#include "DeletedResultsDialog.h"
#include "DisplayText.h"
#include "FileDialog.h"
#include "KeyFileDialog.h"
#include "OsUserName.h"
#include "PupilPage.h"
#include "ResultFromRecord.h"
#include "SettingsDialog.h"
#include "protocol/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/ScoreReportReceiver.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcMarklo, "marklo")

namespace tallimo::marklo {

namespace {
// How often the table looks for results that other programs wrote into a shared database.
constexpr int kRefreshMs = 2000;
// Rows committed by other writers may appear below the highest id already shown.
constexpr qint64 kLateCommitWindow = 200;
} // namespace

MarkloWindow::MarkloWindow(QWidget* parent)
    : QMainWindow(parent), m_queue(new StoreQueue(this)), m_model(new ResultTableModel(this)),
      m_proxy(new ResultFilterProxy(this)), m_receiver(new ScoreReportReceiver(this)),
      m_table(new QTableView), m_collectingLabel(new QLabel), m_statusLabel(new QLabel),
      m_refreshTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("markloWindow"));
    setWindowTitle(tr("Marklo"));
    m_proxy->setSourceModel(m_model);

    m_table->setObjectName(QStringLiteral("resultsTable"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ResultTableModel::Received, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(ResultTableModel::Pupil, 180);
    m_table->setColumnWidth(ResultTableModel::Mode, 150);
    m_table->setColumnWidth(ResultTableModel::Received, 150);
    m_table->setColumnWidth(ResultTableModel::Time, 130);
    connect(m_table, &QTableView::doubleClicked, this, &MarkloWindow::openSelectedPupil);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_collectingLabel->setObjectName(QStringLiteral("collectingLabel"));
    m_collectingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_collectingLabel->setWordWrap(true);
    m_statusLabel->setObjectName(QStringLiteral("statusLine"));
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->addWidget(m_statusLabel, 1);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_collectingLabel);
    layout->addWidget(buildFilterBar());
    layout->addWidget(m_table, 1);
    setCentralWidget(central);
    buildMenus();
    resize(900, 560);

    connect(m_receiver, &ScoreReportReceiver::reportReceived, this, &MarkloWindow::acceptReport);
    connect(m_receiver, &ScoreReportReceiver::datagramRejected, this, &MarkloWindow::noteRejected);
    connect(m_receiver, &ScoreReportReceiver::failed, this, [this](const QString& message) {
        m_lastError = message;
        updateStatus();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { addFilterChoices(first, last); });
    connect(m_queue, &StoreQueue::stored, this, [this](const StoredResult& result) {
        // Another program may have stored this report first; its row is shown (unless removed).
        if (result.id > 0)
            m_model->addResults({result}, true);
        qCInfo(lcMarklo).noquote() << "shown result" << result.id << "at"
                                   << QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        updateStatus();
    });
    connect(m_queue, &StoreQueue::statusChanged, this, [this](const StoreStatus& status) {
        // The storing thread reached the database that this window could not open.
        if (!m_store && (status.state == StoreStatus::State::Stored ||
                         status.state == StoreStatus::State::Waiting))
            m_lastError.clear();
        updateStatus();
    });
    connect(m_queue, &StoreQueue::resultsRead, this,
            [this](const std::vector<StoredResult>& found) { m_model->addResults(found, true); });
    connect(m_refreshTimer, &QTimer::timeout, this, &MarkloWindow::refreshFromDatabase);
    m_refreshTimer->start(kRefreshMs);

    QSettings settings;
    m_classroom = settings.value(QStringLiteral("classroom")).toString();
    if (m_classroom.isEmpty())
        m_classroom = QSysInfo::machineHostName();
    // Results that waited for the database when Marklo last closed are stored first.
    if (!m_queue->openJournal(defaultJournalPath()))
        m_lastError = m_queue->lastError();
    updateCollectingLabel();
    updateStatus();
}

MarkloWindow::~MarkloWindow() = default;

QWidget* MarkloWindow::buildFilterBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("filterBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    m_pupilFilter = new QLineEdit;
    m_pupilFilter->setObjectName(QStringLiteral("pupilFilter"));
    m_pupilFilter->setPlaceholderText(tr("Pupil"));
    m_pupilFilter->setClearButtonEnabled(true);
    connect(m_pupilFilter, &QLineEdit::textChanged, m_proxy, &ResultFilterProxy::setPupilFilter);

    m_modeFilter = new QComboBox;
    m_modeFilter->setObjectName(QStringLiteral("modeFilter"));
    m_modeFilter->addItem(tr("Every mode"), 0);
    for (int mode : kPracticeModesAsShown)
        m_modeFilter->addItem(modeName(mode), mode);
    connect(m_modeFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_proxy->setModeFilter(m_modeFilter->currentData().toInt()); });

    m_classroomFilter = new QComboBox;
    m_classroomFilter->setObjectName(QStringLiteral("classroomFilter"));
    m_classroomFilter->addItem(tr("Every classroom"), QString());
    connect(m_classroomFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_proxy->setClassroomFilter(m_classroomFilter->currentData().toString()); });

    m_lessonFilter = new QComboBox;
    m_lessonFilter->setObjectName(QStringLiteral("lessonFilter"));
    m_lessonFilter->addItem(tr("Every lesson and day"));
    m_lessonFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_lessonFilter, &QComboBox::currentIndexChanged, this,
            &MarkloWindow::lessonChoiceChanged);

    m_dateRangeBox = new QCheckBox(tr("From"));
    m_dateRangeBox->setObjectName(QStringLiteral("dateRangeBox"));
    m_fromDate = new QDateEdit(QDate::currentDate());
    m_fromDate->setObjectName(QStringLiteral("fromDate"));
    m_toDate = new QDateEdit(QDate::currentDate());
    m_toDate->setObjectName(QStringLiteral("toDate"));
    for (QDateEdit* edit : {m_fromDate, m_toDate}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setEnabled(false);
    }
    const auto applyDates = [this] {
        const bool on = m_dateRangeBox->isChecked();
        m_fromDate->setEnabled(on);
        m_toDate->setEnabled(on);
        m_proxy->setDateRange(on ? m_fromDate->date() : QDate(), on ? m_toDate->date() : QDate());
    };
    connect(m_dateRangeBox, &QCheckBox::toggled, this, applyDates);
    connect(m_fromDate, &QDateEdit::dateChanged, this, applyDates);
    connect(m_toDate, &QDateEdit::dateChanged, this, applyDates);
    auto* toLabel = new QLabel(tr("to"));
    toLabel->setObjectName(QStringLiteral("toLabel"));

    row->addWidget(m_pupilFilter, 1);
    row->addWidget(m_modeFilter);
    row->addWidget(m_classroomFilter);
    row->addWidget(m_lessonFilter);
    row->addWidget(m_dateRangeBox);
    row->addWidget(m_fromDate);
    row->addWidget(toLabel);
    row->addWidget(m_toDate);
    return bar;
}

void MarkloWindow::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(tr("&Key File..."), this, &MarkloWindow::showKeyFileDialog);
    file->addAction(tr("&Settings..."), this, &MarkloWindow::showSettingsDialog);
    file->addSeparator();
    file->addAction(tr("Export &CSV..."), this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("Export the results"), {},
                                        tr("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportCsv(path);
    });
    file->addAction(tr("Class &Report (PDF)..."), this, [this] {
        const QString path = askForPath(this, PathPurpose::Save, tr("Save the class report"), {},
                                        tr("PDF files (*.pdf)"));
        if (!path.isEmpty())
            exportPdf(path);
    });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* lesson = menuBar()->addMenu(tr("&Lesson"));
    lesson->setObjectName(QStringLiteral("lessonMenu"));
    lesson->addAction(tr("&Start a Lesson..."), this, &MarkloWindow::startLesson);
    m_endLessonAction = lesson->addAction(tr("&End the Lesson"), this, &MarkloWindow::endLesson);
    m_endLessonAction->setEnabled(false);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(tr("&Pupil's Page"), this, &MarkloWindow::openSelectedPupil);
    view->addAction(tr("Class &Overview"), this, &MarkloWindow::showClassOverview);
    view->addSeparator();
    view->addAction(tr("&Removed Results..."), this, &MarkloWindow::showDeletedResults);

    // The table's context menu, and Delete while the table has the focus.
    m_removeAction = new QAction(tr("&Remove Result..."), m_table);
    m_removeAction->setObjectName(QStringLiteral("removeResultAction"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_removeAction, &QAction::triggered, this, &MarkloWindow::removeSelectedResult);
    m_table->addAction(m_removeAction);
}

bool MarkloWindow::openDatabase(const DatabaseTarget& target)
{
    auto store = std::make_unique<ResultStore>();
    m_databaseText = target.describe();
    // Whether or not the database answers now, the queue keeps trying it; it starts once this
    // connection has made and upgraded the database, so that the two never race to do so.
    const bool opened = store->open(target);
    m_queue->start(target);
    if (!opened) {
        m_lastError = store->lastError();
        m_store.reset();
        updateCollectingLabel();
        updateStatus();
        return false;
    }
    m_store = std::move(store);
    m_lastError.clear();
    // A lesson this classroom left running (Marklo was closed or stopped) goes on.
    m_lesson.reset();
    for (const Lesson& lesson : m_store->lessons()) {
        if (lesson.classroom == m_classroom && !lesson.endedUtc.isValid())
            m_lesson = lesson;
    }
    m_endLessonAction->setEnabled(m_lesson.has_value());
    resetFilterChoices();
    for (const Lesson& lesson : m_store->lessons())
        addLessonChoice(lesson);
    m_model->clear();
    m_model->addResults(m_store->results(), false);
    qCInfo(lcMarklo).noquote() << "opened" << m_databaseText << "showing" << m_model->rowCount()
                               << "stored results";
    updateCollectingLabel();
    updateStatus();
    return true;
}

bool MarkloWindow::collectFor(const QString& keyFilePath)
{
    const MarkloKey key = readMarkloKeyFile(keyFilePath);
    if (key.programId.isEmpty()) {
        m_lastError = key.refusal.isEmpty()
                          ? tr("%1 is missing, unreadable or has no program id on its line 2.")
                                .arg(keyFilePath)
                          : damagedKeyFileMessage(keyFilePath, key) + QLatin1Char('.');
        updateStatus();
        return false;
    }
    if (!m_receiver->start(key.programId))
        return false; // failed() has put the reason in the status line
    m_keyFilePath = keyFilePath;
    m_programId = key.programId;
    m_lastError.clear();
    QSettings().setValue(QStringLiteral("keyFile"), keyFilePath);
    qCInfo(lcMarklo).noquote() << "collecting for group" << m_receiver->group().toString();
    updateCollectingLabel();
    updateStatus();
    return true;
}

void MarkloWindow::setClassroom(const QString& classroom)
{
    m_classroom = classroom;
    updateCollectingLabel();
}

void MarkloWindow::acceptReport(const ScoreReport& report)
{
    StoredResult result = resultFromReport(report, m_classroom);
    if (m_lesson)
        result.lessonId = m_lesson->id;
    ++m_receivedThisRun;
    m_queue->enqueue(result);
}

void MarkloWindow::noteRejected(const QString& reason, const QHostAddress& sender)
{
    ++m_rejected;
    qCInfo(lcMarklo).noquote() << "ignored a malformed datagram:" << reason;
    m_lastError = tr("Ignored a malformed datagram from %1: %2.").arg(sender.toString(), reason);
    updateStatus();
}

void MarkloWindow::refreshFromDatabase()
{
    // Read on the storing thread: a database that hangs delays the rows, never the window.
    m_queue->readAfter(qMax<qint64>(0, m_model->highestId() - kLateCommitWindow));
}

void MarkloWindow::updateCollectingLabel()
{
    QString text;
    if (m_programId.isEmpty())
        text = tr("Not collecting: choose or make a key file (File, Key File...).");
    else
        text = tr("Collecting for program id \"%1\" (group %2, UDP port %3).")
                   .arg(visibleText(m_programId, 80), groupAddress(m_programId).toString())
                   .arg(kScoreReportPort);
    text += QLatin1Char(' ') +
            tr("Classroom: %1. Database: %2.").arg(visibleText(m_classroom, 60), m_databaseText);
    if (m_lesson)
        text += QLatin1Char(' ') + tr("Lesson: %1.").arg(visibleText(m_lesson->name, 60));
    m_collectingLabel->setText(text);
}

void MarkloWindow::updateStatus()
{
    const int results = m_model->rowCount();
    QString text = results == 1 ? tr("1 result") : tr("%1 results").arg(results);
    text += m_rejected == 1 ? tr("; 1 malformed datagram ignored")
                            : tr("; %1 malformed datagrams ignored").arg(m_rejected);
    const StoreStatus storing = m_queue->status();
    if (storing.waiting > 0)
        text += tr("; %1 waiting for the database").arg(storing.waiting);
    if (storing.state == StoreStatus::State::Reconnecting)
        text +=
            QStringLiteral(". ") + tr("The database cannot be reached; trying again in %1 s (%2)")
                                       .arg(storing.retryInSeconds)
                                       .arg(visibleText(storing.reason, 200));
    else if (storing.state == StoreStatus::State::Unanswered)
        text += QStringLiteral(". ") +
                tr("The database does not answer (%1)").arg(visibleText(storing.reason, 200));
    else if (storing.state == StoreStatus::State::Refused)
        text +=
            QStringLiteral(". ") +
            tr("The database does not take the results (%1)").arg(visibleText(storing.reason, 200));
    if (!m_lastError.isEmpty())
        text += QStringLiteral(". ") + visibleText(m_lastError, 300);
    m_statusLabel->setText(text);
}

void MarkloWindow::closeEvent(QCloseEvent* event)
{
    if (m_queue->waitingCount() > 0 && !confirmCloseWhileWaiting())
        event->ignore();
    else
        event->accept();
}

bool MarkloWindow::confirmCloseWhileWaiting()
{
    QMessageBox box(QMessageBox::Warning, tr("Results Waiting"),
                    tr("%1 results are waiting for the database.\n\nThey are kept in %2 and "
                       "stored when Marklo next starts and reaches the database.")
                        .arg(m_queue->waitingCount())
                        .arg(QDir::toNativeSeparators(m_queue->journalPath())),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("closeWhileWaitingBox"));
    QPushButton* keepWaiting = box.addButton(tr("Keep Waiting"), QMessageBox::RejectRole);
    keepWaiting->setObjectName(QStringLiteral("keepWaitingButton"));
    QPushButton* close = box.addButton(tr("Close"), QMessageBox::AcceptRole);
    close->setObjectName(QStringLiteral("closeAnywayButton"));
    box.setDefaultButton(keepWaiting);
    box.exec();
    return box.clickedButton() == close;
}

void MarkloWindow::resetFilterChoices()
{
    for (QComboBox* box : {m_classroomFilter, m_lessonFilter}) {
        while (box->count() > 1)
            box->removeItem(box->count() - 1);
    }
    m_classroomChoices.clear();
    m_dayChoices.clear();
    m_lessonChoices.clear();
}

void MarkloWindow::addFilterChoices(int firstRow, int lastRow)
{
    bool unknownLesson = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        const StoredResult& result = m_model->resultAt(row);
        if (!m_classroomChoices.contains(result.classroom)) {
            m_classroomChoices.insert(result.classroom);
            m_classroomFilter->addItem(visibleText(result.classroom, 40), result.classroom);
        }
        addDayChoice(result.receivedUtc.toLocalTime().date());
        if (result.lessonId != 0 && !m_lessonChoices.contains(result.lessonId))
            unknownLesson = true;
    }
    // A lesson another classroom started since this one read them.
    if (unknownLesson && m_store) {
        for (const Lesson& lesson : m_store->lessons())
            addLessonChoice(lesson);
    }
    updateStatus();
}

void MarkloWindow::addDayChoice(const QDate& day)
{
    if (m_dayChoices.contains(day))
        return;
    m_dayChoices.insert(day);
    // The days come first, the latest on top, then the lessons.
    int at = 1;
    while (at < m_lessonFilter->count()) {
        const QString key = m_lessonFilter->itemData(at).toString();
        if (!key.startsWith(QLatin1String("day:")) ||
            QDate::fromString(key.mid(4), Qt::ISODate) < day)
            break;
        ++at;
    }
    m_lessonFilter->insertItem(at, tr("Day %1").arg(day.toString(Qt::ISODate)),
                               QStringLiteral("day:") + day.toString(Qt::ISODate));
}

void MarkloWindow::addLessonChoice(const Lesson& lesson)
{
    if (m_lessonChoices.contains(lesson.id))
        return;
    m_lessonChoices.insert(lesson.id);
    m_lessonFilter->addItem(
        tr("Lesson %1 (%2)")
            .arg(visibleText(lesson.name, 40),
                 lesson.startedUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
        QStringLiteral("lesson:%1").arg(lesson.id));
}

void MarkloWindow::lessonChoiceChanged()
{
    const QString key = m_lessonFilter->currentData().toString();
    if (key.startsWith(QLatin1String("lesson:"))) {
        m_proxy->setLessonFilter(key.mid(7).toLongLong());
        m_dateRangeBox->setChecked(false);
    } else if (key.startsWith(QLatin1String("day:"))) {
        m_proxy->setLessonFilter(0);
        const QDate day = QDate::fromString(key.mid(4), Qt::ISODate);
        m_fromDate->setDate(day);
        m_toDate->setDate(day);
        m_dateRangeBox->setChecked(true);
    } else {
        m_proxy->setLessonFilter(0);
    }
}

void MarkloWindow::startLesson()
{
    if (!m_store)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Start a Lesson"), tr("Lesson name:"),
                                               QLineEdit::Normal, {}, &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    if (m_lesson)
        endLesson();
    m_lesson = m_store->startLesson(name.trimmed(), m_classroom, QDateTime::currentDateTimeUtc());
    if (!m_lesson)
        m_lastError = m_store->lastError();
    m_endLessonAction->setEnabled(m_lesson.has_value());
    if (m_lesson)
        addLessonChoice(*m_lesson);
    updateCollectingLabel();
    updateStatus();
}

void MarkloWindow::endLesson()
{
    if (!m_lesson || !m_store)
        return;
    if (!m_store->endLesson(m_lesson->id, QDateTime::currentDateTimeUtc()))
        m_lastError = m_store->lastError();
    m_lesson.reset();
    m_endLessonAction->setEnabled(false);
    updateCollectingLabel();
    updateStatus();
}

std::vector<StoredResult> MarkloWindow::shownResults() const
{
    std::vector<StoredResult> shown;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        shown.push_back(m_model->resultAt(m_proxy->mapToSource(m_proxy->index(row, 0)).row()));
    std::sort(shown.begin(), shown.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    return shown;
}

bool MarkloWindow::removeResult(qint64 id)
{
    if (!m_store)
        return false;
    if (!m_store->deleteResult(id, m_classroom, osUserName(), QDateTime::currentDateTimeUtc())) {
        m_lastError = m_store->lastError();
        updateStatus();
        return false;
    }
    m_model->removeResult(id);
    m_lastError = tr("Removed a result; View, Removed Results can put it back.");
    updateStatus();
    return true;
}

void MarkloWindow::removeSelectedResult()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const StoredResult& result = m_model->resultAt(m_proxy->mapToSource(current).row());
    const auto answer = QMessageBox::question(
        this, tr("Remove Result"),
        tr("Remove the result of %1 (%2, received %3)? It can be put back from View, Removed "
           "Results.")
            .arg(visibleText(result.pupilName, 60), modeName(result.mode),
                 result.receivedUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    if (answer == QMessageBox::Yes)
        removeResult(result.id);
}

bool MarkloWindow::restoreResult(qint64 id)
{
    if (!m_store)
        return false;
    const std::optional<StoredResult> restored = m_store->restoreResult(id, m_classroom);
    if (!restored) {
        m_lastError = m_store->lastError();
        updateStatus();
        return false;
    }
    m_model->addResults({*restored}, true);
    m_lastError.clear();
    updateStatus();
    return true;
}

void MarkloWindow::showDeletedResults()
{
    if (!m_store)
        return;
    DeletedResultsDialog dialog(
        m_store->deletedResults(), [this](qint64 id) { return restoreResult(id); }, this);
    dialog.exec();
}

void MarkloWindow::openSelectedPupil()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    showPupilPage(m_model->resultAt(m_proxy->mapToSource(current).row()).pupilName);
}

void MarkloWindow::showPupilPage(const QString& pupilName)
{
    std::vector<StoredResult> rounds;
    for (const StoredResult& result : m_model->results()) {
        if (result.pupilName == pupilName)
            rounds.push_back(result);
    }
    auto* page = new PupilPage(pupilName, rounds, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}

void MarkloWindow::showClassOverview()
{
    auto* overview = new ClassOverviewWindow(shownResults(), this);
    overview->setAttribute(Qt::WA_DeleteOnClose);
    overview->show();
}

void MarkloWindow::exportCsv(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeResultsCsv(file, shownResults()) ||
        !file.commit())
        m_lastError = tr("Could not write %1: %2").arg(path, file.errorString());
    else
        m_lastError = tr("Exported %1 results to %2").arg(m_proxy->rowCount()).arg(path);
    updateStatus();
}

void MarkloWindow::exportPdf(const QString& path)
{
    QString title = tr("Class report");
    if (m_lessonFilter->currentIndex() > 0)
        title += QStringLiteral(": ") + m_lessonFilter->currentText();
    QString error;
    if (!writeClassReportPdf(path, title, shownResults(), &error))
        m_lastError = error;
    else
        m_lastError = tr("Wrote the class report %1").arg(path);
    updateStatus();
}

void MarkloWindow::showKeyFileDialog()
{
    KeyFileDialog dialog(m_keyFilePath, this);
    if (dialog.exec() == QDialog::Accepted && !dialog.keyFilePath().isEmpty())
        collectFor(dialog.keyFilePath());
}

void MarkloWindow::showSettingsDialog()
{
    QSettings settings;
    SettingsDialog dialog(m_classroom, settings.value(QStringLiteral("database")).toString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.setValue(QStringLiteral("classroom"), dialog.classroom());
    settings.setValue(QStringLiteral("database"), dialog.database());
    setClassroom(dialog.classroom());
    QString error;
    const std::optional<DatabaseTarget> target =
        dialog.database().isEmpty() ? defaultDatabaseTarget()
                                    : parseDatabaseTarget(dialog.database(), &error);
    if (!target) {
        m_lastError = error;
        updateStatus();
        return;
    }
    openDatabase(*target);
}

} // namespace tallimo::marklo
