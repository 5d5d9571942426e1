/*
 * The teacher's main window wraps a ClassBoard, which holds the result model, store queue and
 * database, and shows its results through a ResultFilterProxy driven by the FilterBar. Board
 * signals flow into the window: new source rows feed the filter bar's lessons, proxy changes
 * refresh the status line and, through a zero-delay single-shot timer, any open pupil pages and
 * the class overview. A board message shows in the status line until its 20-second timer runs out,
 * after which statusText falls back to the counts, unless the board is waiting for the database.
 * Switching databases snapshots the old results and class list and, once the new one has loaded,
 * offers to copy them across.
 */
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
#include "StoreNames.h"
#include "TextLabel.h"
#include "address/GroupAddress.h"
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

namespace tallimo::marklo {

namespace {
// How long a message stays in the status line before the counts come back.
constexpr int kMessageMs = 20000;
} // namespace

MarkloWindow::MarkloWindow(QWidget* parent)
    : QMainWindow(parent), m_board(new ClassBoard(this)), m_proxy(new ResultFilterProxy(this)),
      m_table(makeTable()), m_filters(new FilterBar(m_proxy)), m_collectingLabel(textLabel()),
      m_statusLabel(textLabel()), m_viewsTimer(new QTimer(this)), m_messageTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("markloWindow"));
    setWindowTitle(tr("Marklo"));

    m_collectingLabel->setObjectName(QStringLiteral("collectingLabel"));
    m_collectingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_collectingLabel->setWordWrap(true);
    m_statusLabel->setObjectName(QStringLiteral("statusLine"));
    // A long message is cut to the window's width; the tool tip holds it whole.
    m_statusLabel->setMinimumWidth(1);
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->addWidget(m_statusLabel, 1);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_collectingLabel);
    layout->addWidget(m_filters);
    layout->addWidget(buildTabs(), 1);
    setCentralWidget(central);
    // buildMenus runs before connectBoard, so m_endLessonAction exists before the
    // collectingChanged handler can use it.
    buildMenus();
    resize(900, 560);

    // The views timer is started with 0 on each change, so a burst of row changes in one
    // event-loop pass causes a single refresh of the open views.
    m_viewsTimer->setSingleShot(true);
    connect(m_viewsTimer, &QTimer::timeout, this, &MarkloWindow::updateOpenViews);
    // statusText shows the board's message only while this timer is active. Its timeout calls
    // updateStatus, which drops the message in favour of the counts.
    m_messageTimer->setSingleShot(true);
    m_messageTimer->setInterval(kMessageMs);
    connect(m_messageTimer, &QTimer::timeout, this, &MarkloWindow::updateStatus);
    connectBoard();
    // These first calls bring the filters, label and status in line with the board, since no
    // collectingChanged signal has arrived yet.
    m_filters->setOwnClassroom(m_board->classroom());
    updateCollectingLabel();
    updateStatus();
}

MarkloWindow::~MarkloWindow() = default;

ResultTableModel* MarkloWindow::model() const
{
    return m_board->model();
}

StoreQueue* MarkloWindow::storeQueue() const
{
    return m_board->storeQueue();
}

ClassViewModel* MarkloWindow::classViewModel() const
{
    return m_board->classViewModel();
}

QTableView* MarkloWindow::makeTable()
{
    // The proxy gets its source before the table gets the proxy, so the table never shows an empty
    // model.
    m_proxy->setSourceModel(m_board->model());
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("resultsTable"));
    table->setModel(m_proxy);
    table->setSortingEnabled(true);
    // By default the newest received result is on top.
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

void MarkloWindow::connectBoard()
{
    // This listens to the source model, not the proxy, so filter-hidden rows still reach the
    // filter bar, and the row numbers are source rows.
    connect(m_board->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsArrived(first, last); });
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy, changed, this, &MarkloWindow::resultsChanged);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &MarkloWindow::resultsChanged);
    connect(m_board->storeQueue(), &StoreQueue::statusChanged, this, &MarkloWindow::updateStatus);
    // Each new message restarts the full 20-second display time.
    connect(m_board, &ClassBoard::messageChanged, this, [this] {
        m_shownMessage = m_board->message();
        m_messageTimer->start();
        updateStatus();
    });
    connect(m_board, &ClassBoard::collectingChanged, this, [this] {
        m_filters->setOwnClassroom(m_board->classroom());
        m_endLessonAction->setEnabled(m_board->lesson().has_value());
        updateClassPeriod();
        updateCollectingLabel();
    });
    connect(m_board, &ClassBoard::lessonsChanged, this,
            [this] { m_filters->setLessons(m_board->lessons()); });
    connect(m_board, &ClassBoard::waitingChanged, this, &MarkloWindow::updateWaiting);
    connect(m_board, &ClassBoard::loaded, this, &MarkloWindow::updateStatus);
}

void MarkloWindow::openDatabase(const DatabaseTarget& target)
{
    m_filters->reset();
    m_board->openDatabase(target);
    startRetention();
    updateStatus();
}

void MarkloWindow::switchDatabase(const DatabaseTarget& target)
{
    // The old database's results, class list and description are kept as copies, taken before
    // openDatabase.
    const std::vector<StoredResult> before = m_board->model()->results();
    const ClassList list = m_board->classList();
    const QString from = m_board->databaseText();
    openDatabase(target);
    // Nothing is offered when there is nothing to copy, or when the database description is the
    // same before and after.
    if ((before.empty() && list.isEmpty()) || from == m_board->databaseText())
        return;
    // Asked once the new database is read, so that the question names what it holds.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_board, &ClassBoard::loaded, this,
                          [this, connection, before, list, from](bool ok) {
                              disconnect(*connection);
                              if (ok)
                                  offerToCopy(before, list, from);
                          });
}

void MarkloWindow::offerToCopy(const std::vector<StoredResult>& results, const ClassList& list,
                               const QString& from)
{
    // count drives the %n plural in the question.
    const int count = static_cast<int>(results.size());
    QMessageBox box(QMessageBox::Question, tr("Copy the Results?"),
                    tr("Copy the %n result(s) of %1 into %2, with the class list of %3 and its "
                       "other spellings? A result or a name that %2 holds already is not copied "
                       "again.",
                       nullptr, count)
                        .arg(visibleText(from, 200), visibleText(m_board->databaseText(), 200),
                             visibleText(m_board->classroom(), 60)),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("copyResultsBox"));
    showAsPlainText(box);
    QPushButton* copy = box.addButton(tr("Copy"), QMessageBox::AcceptRole);
    copy->setObjectName(QStringLiteral("copyResultsButton"));
    QPushButton* skip = box.addButton(tr("Do Not Copy"), QMessageBox::RejectRole);
    skip->setObjectName(QStringLiteral("skipCopyButton"));
    // Do Not Copy is the default button, so pressing Enter does not copy.
    box.setDefaultButton(skip);
    box.exec();
    if (box.clickedButton() == copy)
        m_board->copyInto(results, list, from);
}

bool MarkloWindow::collectFor(const QString& keyFilePath, Remember remember)
{
    return m_board->collectFor(keyFilePath, remember);
}

void MarkloWindow::rowsArrived(int firstRow, int lastRow)
{
    // A lesson another classroom started since this one read them.
    if (m_filters->addResults(m_board->model()->results(), firstRow, lastRow))
        m_board->reloadLessons();
}

void MarkloWindow::resultsChanged()
{
    updateStatus();
    // Null entries are dropped first, so the timer starts only when a pupil page or the overview
    // is still open.
    m_pupilPages.removeAll(nullptr);
    if (!m_pupilPages.isEmpty() || m_overview)
        m_viewsTimer->start(0);
}

void MarkloWindow::updateOpenViews()
{
    m_pupilPages.removeAll(nullptr);
    for (PupilPage* page : std::as_const(m_pupilPages)) {
        QString shownName;
        // Each open page is refilled from the current model by its pupil's name; the shown name is
        // not used here.
        page->setRounds(roundsOfPupil(page->pupilName(), &shownName));
    }
    if (m_overview)
        m_overview->setResults(shownResults());
}

void MarkloWindow::updateCollectingLabel()
{
    QString text;
    // An empty program id means the board is not collecting.
    if (m_board->programId().isEmpty())
        text = tr("Not collecting: choose or make a key file (File, Key File...).");
    else
        text = tr("Collecting for program id \"%1\" (group %2, UDP port %3).")
                   .arg(visibleText(m_board->programId(), 80),
                        groupAddress(m_board->programId()).toString())
                   .arg(kScoreReportPort);
    const QString classroom = visibleText(m_board->classroom(), 60);
    text += QLatin1Char(' ') +
            (m_board->classroomNamed()
                 ? tr("Classroom: %1.").arg(classroom)
                 : tr("Classroom: %1 (not named yet: File, Settings).").arg(classroom));
    text += QLatin1Char(' ') + tr("Database: %1.").arg(m_board->databaseText());
    if (m_board->lesson())
        text += QLatin1Char(' ') + tr("Lesson: %1.").arg(visibleText(m_board->lesson()->name, 60));
    m_collectingLabel->setText(text);
}

QString MarkloWindow::statusText() const
{
    const QString waiting = m_board->waitingFor();
    // Waiting for the database outranks both a message and the counts.
    if (!waiting.isEmpty())
        return tr("Waiting for the database: %1...").arg(waiting);
    // A message older than a while gives way to the counts.
    const QString message = m_messageTimer->isActive() ? m_shownMessage : QString();
    // StatusLine::text receives the rows shown, all rows, the rejected count, the queue's status
    // and the message, which is empty once its timer has run out.
    return StatusLine::text({m_proxy->rowCount(), m_board->model()->rowCount(),
                             m_board->rejectedCount(), m_board->storeQueue()->status(), message});
}

void MarkloWindow::updateStatus()
{
    const QString text = statusText();
    m_statusLabel->setToolTip(toolTipText(text));
    // Cut to the width it is shown in; a window not shown yet has none to cut to.
    m_statusLabel->setText(
        m_statusLabel->isVisible()
            ? m_statusLabel->fontMetrics().elidedText(text, Qt::ElideRight, m_statusLabel->width())
            : text);
}

void MarkloWindow::updateWaiting()
{
    const QString waiting = m_board->waitingFor();
    const QString reason =
        waiting.isEmpty() ? QString() : tr("Waiting for the database: %1...").arg(waiting);
    // While waiting, each database action is disabled and its tool tip gives the reason. Otherwise
    // the tool tip is the action's text without its mnemonic: "&Start a Lesson..." becomes "Start
    // a Lesson...".
    for (QAction* action : std::as_const(m_databaseActions)) {
        action->setEnabled(waiting.isEmpty());
        action->setToolTip(reason.isEmpty() ? action->text().remove(QLatin1Char('&')) : reason);
        action->setStatusTip(reason);
    }
    // End the Lesson needs both conditions: no wait and a running lesson.
    m_endLessonAction->setEnabled(waiting.isEmpty() && m_board->lesson().has_value());
    updateStatus();
}

void MarkloWindow::closeEvent(QCloseEvent* event)
{
    // Only results still waiting in the store queue lead to a question. Ignoring the event keeps
    // the window open.
    if (m_board->storeQueue()->waitingCount() > 0 && !confirmCloseWhileWaiting())
        event->ignore();
    else
        event->accept();
}

void MarkloWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    updateStatus();
}

void MarkloWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    updateStatus();
}

bool MarkloWindow::confirmCloseWhileWaiting()
{
    // The message names the journal file, in native separators, where the waiting results are
    // kept.
    QMessageBox box(QMessageBox::Warning, tr("Results Waiting"),
                    tr("%n result(s) are waiting for the database.\n\nThey are kept in %1 and "
                       "stored when Marklo next starts and reaches the database.",
                       nullptr, static_cast<int>(m_board->storeQueue()->waitingCount()))
                        .arg(QDir::toNativeSeparators(m_board->storeQueue()->journalPath())),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("closeWhileWaitingBox"));
    showAsPlainText(box);
    QPushButton* keepWaiting = box.addButton(tr("Keep Waiting"), QMessageBox::RejectRole);
    keepWaiting->setObjectName(QStringLiteral("keepWaitingButton"));
    QPushButton* close = box.addButton(tr("Close"), QMessageBox::AcceptRole);
    close->setObjectName(QStringLiteral("closeAnywayButton"));
    // Keep Waiting is the default, so pressing Enter does not close the window.
    box.setDefaultButton(keepWaiting);
    box.exec();
    return box.clickedButton() == close;
}

std::vector<StoredResult> MarkloWindow::shownResults() const
{
    std::vector<StoredResult> shown;
    // The function walks the proxy's rows, so filters apply, and maps each row to its source
    // result. Sorting by id makes the order independent of the column the table is sorted by.
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        shown.push_back(
            m_board->model()->resultAt(m_proxy->mapToSource(m_proxy->index(row, 0)).row()));
    std::sort(shown.begin(), shown.end(),
              [](const StoredResult& a, const StoredResult& b) { return a.id < b.id; });
    return shown;
}

PupilPage* MarkloWindow::showPupilPage(const QString& pupilName)
{
    QString shownName;
    // roundsOfPupil fills shownName, the name the page shows as its title.
    const std::vector<StoredResult> rounds = roundsOfPupil(pupilName, &shownName);
    auto* page = new PupilPage(shownName, rounds, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Each call opens a new page, even for a pupil already open. Pages are recorded so that result
    // changes refresh them.
    m_pupilPages.append(page);
    page->show();
    return page;
}

ClassOverviewWindow* MarkloWindow::showClassOverview()
{
    // A new overview is made only when m_overview is null. Otherwise the existing window is shown
    // and brought to the front.
    if (!m_overview) {
        m_overview = new ClassOverviewWindow(shownResults(), this);
        m_overview->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_overview->show();
    m_overview->raise();
    return m_overview;
}

} // namespace tallimo::marklo
