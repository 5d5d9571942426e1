#pragma once

#include "ClassBoard.h"
#include "ClassFigures.h"
#include "ClassReportPdf.h"
#include "ExchangeCommand.h"
#include "Lesson.h"
#include "ResultFilterProxy.h"
#include "ResultTableModel.h"
#include "StoreNames.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QLabel;
class QTableView;
class QTimer;
class QPagedPaintDevice;

namespace tallimo {
class ScoreReportReceiver;
struct ScoreReport;
} // namespace tallimo

namespace tallimo::marklo {

class ClassOverviewWindow;
class ClassView;
class ClassViewModel;
class FilterBar;
class PupilPage;

// The class board's window: the live table of results with its filters, the class view, and
// the menus to the key file, the settings, the pupil's page, the class overview and the exports.
// What it shows and every database action belong to its ClassBoard; the window asks, waits
// without blocking and shows.
class MarkloWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MarkloWindow(QWidget* parent = nullptr);
    ~MarkloWindow() override;

    ClassBoard* board() const { return m_board; }
    // Opens the database and shows what it holds (ClassBoard::loaded() tells when).
    void openDatabase(const DatabaseTarget& target);
    // Opens another database and, once it is read, offers once to copy the results shown from
    // the one before into it, with the class list; what it holds already is not copied again.
    void switchDatabase(const DatabaseTarget& target);
    using Remember = ClassBoard::Remember;
    bool collectFor(const QString& keyFilePath, Remember remember = Remember::Yes);
    void setClassroom(const QString& classroom) { m_board->setClassroom(classroom); }
    void acceptReport(const ScoreReport& report) { m_board->acceptReport(report); }

    void removeSelectedResult();
    void showDeletedResults();

    ResultTableModel* model() const;
    ResultFilterProxy* proxy() const { return m_proxy; }
    StoreQueue* storeQueue() const;
    QString programId() const { return m_board->programId(); }
    qint64 rejectedCount() const { return m_board->rejectedCount(); }
    QString lastError() const { return m_board->message(); }
    QString statusText() const;

    void showKeyFileDialog();
    void showSettingsDialog();
    PupilPage* showPupilPage(const QString& pupilName);
    ClassOverviewWindow* showClassOverview();
    void showGuide();
    void showAbout();
    void exportCsv(const QString& path);
    void exportPdf(const QString& path);

    // The class list (MarkloWindowClass.cpp): matched names, the class view and the report.
    ClassViewModel* classViewModel() const;
    ClassView* classView() const { return m_classView; }
    void showClassList();
    void addSelectedNameToClassList();
    void setStrugglingRule(const StrugglingRule& rule);
    ClassReportContent classReportContent() const;
    // The rounds of the pupil this received name belongs to, under every spelling: the class
    // list's pupil, or else every name that normalises alike. shownName gets the list's name, or
    // else the name as received.
    std::vector<StoredResult> roundsOfPupil(const QString& receivedName, QString* shownName) const;
    void printClassReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // MarkloWindow.cpp: the table, the status line and the board's answers.
    QTableView* makeTable();
    void connectBoard();
    void updateStatus();
    void updateCollectingLabel();
    void updateWaiting();
    void rowsArrived(int firstRow, int lastRow);
    void resultsChanged();
    void updateOpenViews();
    void offerToCopy(const std::vector<StoredResult>& results, const ClassList& list,
                     const QString& from);
    std::vector<StoredResult> shownResults() const;
    bool confirmCloseWhileWaiting();
    // MarkloMenus.cpp: the menus and what they open.
    void buildMenus();
    void startLesson();
    void openSelectedPupil();
    // The result of the table's current row, or nullptr when no row is current.
    const StoredResult* selectedResult() const;
    QWidget* buildTabs();
    void updateClassPeriod();
    // SchoolExchangeActions.cpp: class lists from and grades to the school's systems, a pupil's
    // data; each runs on a thread of its own with its own connection.
    void addSchoolActions(QMenu* file);
    void importSchoolClassList();
    void exportForSchool(exchange::ExchangeCommand::Format format);
    void exportPupilData();
    void erasePupil();
    void erasePupilConfirmed(const QString& pupil);
    void startRetention();
    void removeOldResults();
    QStringList knownPupilNames() const;
    // A pupil's name, chosen from those known or written; empty when the teacher cancels.
    QString askForPupil(const QString& title);

    ClassBoard* m_board;
    QTimer* m_retentionTimer = nullptr;
    ResultFilterProxy* m_proxy;
    QTableView* m_table;
    FilterBar* m_filters;
    QLabel* m_collectingLabel;
    QLabel* m_statusLabel;
    // Open pupil pages and the overview are redrawn once per burst of changes.
    QTimer* m_viewsTimer;
    // A message is shown for a while, then the counts again.
    QTimer* m_messageTimer;
    QString m_shownMessage;
    // The actions that wait while the database works on a job.
    QList<QAction*> m_databaseActions;
    QAction* m_endLessonAction = nullptr;
    QAction* m_removeAction = nullptr;
    QList<QPointer<PupilPage>> m_pupilPages;
    QPointer<ClassOverviewWindow> m_overview;
    ClassView* m_classView = nullptr;
    QAction* m_reportRoundsAction = nullptr;
};

} // namespace tallimo::marklo
