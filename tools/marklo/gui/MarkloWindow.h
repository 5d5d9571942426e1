#pragma once

#include "ClassFigures.h"
#include "ClassReportPdf.h"
#include "ExchangeCommand.h"
#include "Lesson.h"
#include "ResultFilterProxy.h"
#include "ResultStore.h"
#include "ResultTableModel.h"
#include "StoreQueue.h"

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

// The class board: where Marklo collects, the live table of results with its filters, and the
// menus to the key file, the settings, the pupil's page, the class overview and the exports.
class MarkloWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MarkloWindow(QWidget* parent = nullptr);
    ~MarkloWindow() override;

    // Opens the database and shows what it holds. False, with the reason in the status line.
    bool openDatabase(const DatabaseTarget& target);
    // Opens another database and offers once to copy the results shown from the one before
    // into it; a result the new one holds already is not copied again.
    bool switchDatabase(const DatabaseTarget& target);
    // Collects for the program id of this key file; Remember::Yes keeps it for the next start.
    enum class Remember { Yes, No };
    bool collectFor(const QString& keyFilePath, Remember remember = Remember::Yes);
    // The classroom stored with each result. Naming it for the first time also moves the
    // results this window stored under the computer's name to it.
    void setClassroom(const QString& classroom);

    // A report that arrived: journalled at once, stored in its own transaction on the storing
    // thread, then shown.
    void acceptReport(const ScoreReport& report);
    void noteRejected(const QString& reason, const QHostAddress& sender);

    // Moves a result of this classroom to the removed results, noting who removed it; the
    // database refuses another classroom's. removeSelectedResult() asks first.
    bool removeResult(qint64 id);
    void removeSelectedResult();
    // Puts a removed result of this classroom back in the table.
    bool restoreResult(qint64 id);
    void showDeletedResults();

    ResultTableModel* model() const { return m_model; }
    ResultFilterProxy* proxy() const { return m_proxy; }
    ResultStore* store() const { return m_store.get(); }
    StoreQueue* storeQueue() const { return m_queue; }
    QString programId() const { return m_programId; }
    qint64 rejectedCount() const { return m_rejected; }
    QString lastError() const { return m_lastError; }

    void showKeyFileDialog();
    void showSettingsDialog();
    PupilPage* showPupilPage(const QString& pupilName);
    ClassOverviewWindow* showClassOverview();
    void showGuide();
    void showAbout();
    void exportCsv(const QString& path);
    void exportPdf(const QString& path);

    // The class list (MarkloWindowClass.cpp): matched names, the class view and the report.
    ClassViewModel* classViewModel() const { return m_classViewModel; }
    ClassView* classView() const { return m_classView; }
    // Reads this classroom's list again (one query on this thread) and matches with it.
    void reloadClassList();
    void showClassList();
    // Makes a name on nobody's list a new pupil (pupilId 0) or another spelling of a pupil.
    bool addNameToClassList(const QString& name, qint64 pupilId);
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

private:
    // MarkloWindow.cpp: the table, the database and collecting.
    QTableView* makeTable();
    void connectQueue();
    void refreshFromDatabase();
    void updateStatus();
    void updateCollectingLabel();
    void rowsArrived(int firstRow, int lastRow);
    void resultsChanged();
    void updateOpenViews();
    void offerToCopy(const std::vector<StoredResult>& results, const QString& from);
    std::vector<StoredResult> shownResults() const;
    bool confirmCloseWhileWaiting();
    // MarkloMenus.cpp: the menus and what they open.
    void buildMenus();
    void startLesson();
    void endLesson();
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
    void startRetention();
    void removeOldResults();
    QStringList knownPupilNames() const;
    // A pupil's name, chosen from those known or written; empty when the teacher cancels.
    QString askForPupil(const QString& title);

    std::unique_ptr<ResultStore> m_store;
    std::optional<DatabaseTarget> m_target;
    QTimer* m_retentionTimer = nullptr;
    QDateTime m_retentionCutoff;
    StoreQueue* m_queue;
    ResultTableModel* m_model;
    ResultFilterProxy* m_proxy;
    ScoreReportReceiver* m_receiver;
    QTableView* m_table;
    FilterBar* m_filters;
    QLabel* m_collectingLabel;
    QLabel* m_statusLabel;
    QTimer* m_refreshTimer;
    // Open pupil pages and the overview are redrawn once per burst of changes.
    QTimer* m_viewsTimer;
    QAction* m_endLessonAction = nullptr;
    QAction* m_removeAction = nullptr;
    QList<QPointer<PupilPage>> m_pupilPages;
    QPointer<ClassOverviewWindow> m_overview;
    ClassViewModel* m_classViewModel;
    ClassView* m_classView = nullptr;
    QAction* m_reportRoundsAction = nullptr;

    QString m_keyFilePath;
    QString m_programId;
    QString m_classroom;
    bool m_classroomNamed = false;
    // Results stored while the classroom had no name yet, to move once it has one.
    QList<qint64> m_storedUnnamed;
    QString m_databaseText;
    QString m_lastError;
    std::optional<Lesson> m_lesson;
    qint64 m_rejected = 0;
};

} // namespace tallimo::marklo
