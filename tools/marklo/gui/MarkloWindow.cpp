#include "MarkloWindow.h"

#include "ClassListDialog.h"
#include "ClassOverviewChart.h"
#include "ClassViewModel.h"
#include "DisplayText.h"
#include "FilterBar.h"
#include "MarkloSettings.h"
#include "PupilPage.h"
#include "ReportCopy.h"
#include "ResultFromRecord.h"
#include "StatusLine.h"
#include "protocol/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/ScoreReportReceiver.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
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
      m_table(makeTable()), m_filters(new FilterBar(m_proxy)), m_collectingLabel(new QLabel),
      m_statusLabel(new QLabel), m_refreshTimer(new QTimer(this)), m_viewsTimer(new QTimer(this)),
      m_classViewModel(new ClassViewModel(m_model, this))
{
    setObjectName(QStringLiteral("markloWindow"));
    setWindowTitle(tr("Marklo"));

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
    layout->addWidget(m_filters);
    layout->addWidget(buildTabs(), 1);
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
            [this](const QModelIndex&, int first, int last) { rowsArrived(first, last); });
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy, changed, this, &MarkloWindow::resultsChanged);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &MarkloWindow::resultsChanged);
    connectQueue();
    connect(m_refreshTimer, &QTimer::timeout, this, &MarkloWindow::refreshFromDatabase);
    m_refreshTimer->start(kRefreshMs);
    m_viewsTimer->setSingleShot(true);
    connect(m_viewsTimer, &QTimer::timeout, this, &MarkloWindow::updateOpenViews);

    m_classroom = MarkloSettings().classroom();
    m_classroomNamed = !m_classroom.isEmpty();
    if (!m_classroomNamed)
        m_classroom = QSysInfo::machineHostName();
    m_filters->setOwnClassroom(m_classroom);
    // Results that waited for the database when Marklo last closed are stored first.
    if (!m_queue->openJournal(defaultJournalPath()))
        m_lastError = m_queue->lastError();
    updateCollectingLabel();
    updateStatus();
}

MarkloWindow::~MarkloWindow() = default;

QTableView* MarkloWindow::makeTable()
{
    m_proxy->setSourceModel(m_model);
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("resultsTable"));
    table->setModel(m_proxy);
    table->setSortingEnabled(true);
    table->sortByColumn(ResultTableModel::Received, Qt::DescendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setColumnWidth(ResultTableModel::Pupil, 180);
    table->setColumnWidth(ResultTableModel::Mode, 150);
    table->setColumnWidth(ResultTableModel::Received, 150);
    table->setColumnWidth(ResultTableModel::Time, 130);
    connect(table, &QTableView::doubleClicked, this, &MarkloWindow::openSelectedPupil);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    return table;
}

void MarkloWindow::connectQueue()
{
    connect(m_queue, &StoreQueue::stored, this, [this](const StoredResult& result) {
        // Another program may have stored this report first; its row is shown (unless removed).
        if (result.id > 0)
            m_model->addResults({result}, true);
        if (result.id > 0 && !m_classroomNamed && result.classroom == m_classroom)
            m_storedUnnamed.append(result.id);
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
}

bool MarkloWindow::openDatabase(const DatabaseTarget& target)
{
    auto store = std::make_unique<ResultStore>();
    m_databaseText = target.describe();
    m_target = target;
    // Whether or not the database answers now, the queue keeps trying it; it starts once this
    // connection has made and upgraded the database, so that the two never race to do so.
    const bool opened = store->open(target);
    m_queue->start(target);
    startRetention();
    m_filters->reset();
    m_model->clear();
    m_lesson.reset();
    m_endLessonAction->setEnabled(false);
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
    const std::vector<Lesson> lessons = m_store->lessons();
    for (const Lesson& lesson : lessons) {
        if (lesson.classroom == m_classroom && !lesson.endedUtc.isValid())
            m_lesson = lesson;
    }
    m_endLessonAction->setEnabled(m_lesson.has_value());
    m_filters->setLessons(lessons);
    m_model->addResults(m_store->results(), false);
    reloadClassList();
    updateClassPeriod();
    qCInfo(lcMarklo).noquote() << "opened" << m_databaseText << "showing" << m_model->rowCount()
                               << "stored results";
    updateCollectingLabel();
    updateStatus();
    return true;
}

bool MarkloWindow::switchDatabase(const DatabaseTarget& target)
{
    const std::vector<StoredResult> before = m_model->results();
    const QString from = m_databaseText;
    if (!openDatabase(target))
        return false;
    if (!before.empty() && from != m_databaseText)
        offerToCopy(before, from);
    return true;
}

void MarkloWindow::offerToCopy(const std::vector<StoredResult>& results, const QString& from)
{
    const int count = static_cast<int>(results.size());
    QMessageBox box(QMessageBox::Question, tr("Copy the Results?"),
                    tr("Copy the %n result(s) of %1 into %2? A result that %2 holds already is "
                       "not copied again.",
                       nullptr, count)
                        .arg(visibleText(from, 200), visibleText(m_databaseText, 200)),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("copyResultsBox"));
    QPushButton* copy = box.addButton(tr("Copy"), QMessageBox::AcceptRole);
    copy->setObjectName(QStringLiteral("copyResultsButton"));
    QPushButton* skip = box.addButton(tr("Do Not Copy"), QMessageBox::RejectRole);
    skip->setObjectName(QStringLiteral("skipCopyButton"));
    box.setDefaultButton(skip);
    box.exec();
    if (box.clickedButton() != copy)
        return;
    // Through the queue, as received results go: the new database's claims keep out a report
    // it holds already.
    for (const StoredResult& result : results)
        m_queue->enqueue(copyForAnotherDatabase(result));
    m_lastError = tr("Copying %n result(s) from %1.", nullptr, count).arg(visibleText(from, 200));
    updateStatus();
}

bool MarkloWindow::collectFor(const QString& keyFilePath, Remember remember)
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
    if (remember == Remember::Yes)
        MarkloSettings().setKeyFile(keyFilePath);
    qCInfo(lcMarklo).noquote() << "collecting for group" << m_receiver->group().toString();
    updateCollectingLabel();
    updateStatus();
    return true;
}

void MarkloWindow::setClassroom(const QString& classroom)
{
    if (classroom.isEmpty() || classroom == m_classroom) {
        m_classroomNamed |= !classroom.isEmpty();
        updateCollectingLabel();
        return;
    }
    if (!m_classroomNamed && m_store && !m_storedUnnamed.isEmpty()) {
        if (m_store->moveToClassroom(m_storedUnnamed, m_classroom, classroom)) {
            const std::vector<StoredResult> moved = m_store->resultsWithIds(m_storedUnnamed);
            for (const StoredResult& result : moved)
                m_model->removeResult(result.id);
            m_model->addResults(moved, false);
        } else {
            m_lastError = m_store->lastError();
        }
    }
    m_storedUnnamed.clear();
    m_classroom = classroom;
    m_classroomNamed = true;
    m_filters->setOwnClassroom(m_classroom);
    reloadClassList();
    updateCollectingLabel();
    updateStatus();
}

void MarkloWindow::acceptReport(const ScoreReport& report)
{
    StoredResult result = resultFromReport(report, m_classroom);
    if (m_lesson)
        result.lessonId = m_lesson->id;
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

void MarkloWindow::rowsArrived(int firstRow, int lastRow)
{
    // A lesson another classroom started since this one read them.
    if (m_filters->addResults(m_model->results(), firstRow, lastRow) && m_store)
        m_filters->setLessons(m_store->lessons());
}

void MarkloWindow::resultsChanged()
{
    updateStatus();
    m_pupilPages.removeAll(nullptr);
    if (!m_pupilPages.isEmpty() || m_overview)
        m_viewsTimer->start(0);
}

void MarkloWindow::updateOpenViews()
{
    m_pupilPages.removeAll(nullptr);
    for (PupilPage* page : std::as_const(m_pupilPages)) {
        QString shownName;
        page->setRounds(roundsOfPupil(page->pupilName(), &shownName));
    }
    if (m_overview)
        m_overview->setResults(shownResults());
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
    text += QLatin1Char(' ') + (m_classroomNamed
                                    ? tr("Classroom: %1.").arg(visibleText(m_classroom, 60))
                                    : tr("Classroom: %1 (not named yet: File, Settings).")
                                          .arg(visibleText(m_classroom, 60)));
    text += QLatin1Char(' ') + tr("Database: %1.").arg(m_databaseText);
    if (m_lesson)
        text += QLatin1Char(' ') + tr("Lesson: %1.").arg(visibleText(m_lesson->name, 60));
    m_collectingLabel->setText(text);
}

void MarkloWindow::updateStatus()
{
    m_statusLabel->setText(StatusLine::text(
        {m_proxy->rowCount(), m_model->rowCount(), m_rejected, m_queue->status(), m_lastError}));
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
                    tr("%n result(s) are waiting for the database.\n\nThey are kept in %1 and "
                       "stored when Marklo next starts and reaches the database.",
                       nullptr, static_cast<int>(m_queue->waitingCount()))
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

std::vector<StoredResult> MarkloWindow::shownResults() const
{
    std::vector<StoredResult> shown;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        shown.push_back(m_model->resultAt(m_proxy->mapToSource(m_proxy->index(row, 0)).row()));
    std::sort(shown.begin(), shown.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    return shown;
}

PupilPage* MarkloWindow::showPupilPage(const QString& pupilName)
{
    QString shownName;
    const std::vector<StoredResult> rounds = roundsOfPupil(pupilName, &shownName);
    auto* page = new PupilPage(shownName, rounds, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    m_pupilPages.append(page);
    page->show();
    return page;
}

ClassOverviewWindow* MarkloWindow::showClassOverview()
{
    if (!m_overview) {
        m_overview = new ClassOverviewWindow(shownResults(), this);
        m_overview->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_overview->show();
    m_overview->raise();
    return m_overview;
}

} // namespace tallimo::marklo
