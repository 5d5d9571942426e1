#pragma once

#include "ClassList.h"
#include "ClassListStore.h"
#include "DatabaseTarget.h"
#include "Lesson.h"
#include "ResultStore.h"
#include "StoreNames.h"
#include "StoreQueue.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tallimo {
class ScoreReportReceiver;
struct ScoreReport;
} // namespace tallimo

namespace tallimo::marklo {

class ClassViewModel;
class ResultTableModel;

// The teacher's collecting session, without a widget: the receiver, the store queue, the table
// and class-view models, the program id, the classroom, the lesson and the class list. Every
// database action runs as a job on the storing thread and answers later on this one, so a
// database that hangs delays the answer and never the caller. While a job waits, waitingFor()
// names it.
class ClassBoard : public QObject {
    Q_OBJECT
public:
    explicit ClassBoard(QObject* parent = nullptr);
    ~ClassBoard() override;

    // Collects for the program id of this key file; Remember::Yes keeps it for the next start.
    enum class Remember { Yes, No };
    bool collectFor(const QString& keyFilePath, Remember remember = Remember::Yes);
    // A report that arrived: journalled at once, stored in its own transaction on the storing
    // thread, then shown.
    void acceptReport(const tallimo::ScoreReport& report);
    void noteRejected(const QString& reason, const QHostAddress& sender);

    // Stores into this database from now on and shows what it holds: loaded() once the newest
    // rows are in the table; older pages follow.
    void openDatabase(const DatabaseTarget& target);
    // Copies these results, and the class list of this classroom with its spellings, into the
    // database now open; a result or a name it holds already is not copied again.
    void copyInto(const std::vector<StoredResult>& results, const ClassList& list,
                  const QString& from);

    // The classroom stored with each result. Naming it for the first time also moves the
    // results stored under the computer's name to it.
    void setClassroom(const QString& classroom);

    void startLesson(const QString& name);
    void endLesson();
    // Reads the lessons again: a result named one this board has not seen.
    void reloadLessons();

    // Moves a result of this classroom to the removed results, noting who removed it; the
    // database refuses another classroom's. done(true) once it is out of the table.
    void removeResult(qint64 id, std::function<void(bool)> done = {});
    // Puts a removed result of this classroom back in the table.
    void restoreResult(qint64 id, std::function<void(bool)> done = {});
    void readDeletedResults(
        std::function<void(const std::vector<DeletedResult>&, const QString& error)> reply);

    // Makes a name on nobody's list a new pupil (pupilId 0) or another spelling of a pupil.
    void addNameToClassList(const QString& name, qint64 pupilId,
                            std::function<void(bool)> done = {});
    // Any change to this classroom's class list: edit returns its error (empty when done); the
    // list is read again afterwards and classListChanged() tells.
    using ClassListEdit = std::function<QString(ClassListStore& lists, const QString& classroom)>;
    void editClassList(const QString& what, ClassListEdit edit,
                       std::function<void(const QString& error)> done = {});
    void reloadClassList();

    // Any other work on the database: work(ResultStore&) runs on the storing thread, then
    // reply(value, error) here. `what` says what waits while it waits.
    template <typename Work, typename Reply>
    void runStoreJob(const QString& what, Work work, Reply reply)
    {
        m_waiting.append(what);
        emit waitingChanged();
        m_queue->run(this, std::move(work),
                     [this, what, reply = std::move(reply)](auto& value, const QString& error) {
                         m_waiting.removeOne(what);
                         emit waitingChanged();
                         if (!error.isEmpty())
                             showMessage(error);
                         reply(value, error);
                     });
    }
    // What the oldest job still waiting for the database does; empty when none waits.
    QString waitingFor() const { return m_waiting.isEmpty() ? QString() : m_waiting.first(); }

    ResultTableModel* model() const { return m_model; }
    ClassViewModel* classViewModel() const { return m_classViewModel; }
    StoreQueue* storeQueue() const { return m_queue; }
    QString keyFilePath() const { return m_keyFilePath; }
    QString programId() const { return m_programId; }
    QHostAddress group() const;
    QString classroom() const { return m_classroom; }
    bool classroomNamed() const { return m_classroomNamed; }
    QString databaseText() const { return m_databaseText; }
    bool isLoaded() const { return m_loaded; }
    const std::optional<Lesson>& lesson() const { return m_lesson; }
    const std::vector<Lesson>& lessons() const { return m_lessons; }
    const ClassList& classList() const;
    qint64 rejectedCount() const { return m_rejected; }
    // The last thing to tell the teacher: an error, or what was done.
    QString message() const { return m_message; }
    void showMessage(const QString& message);

signals:
    // The program id, classroom, database or lesson changed: the line that says what is collected.
    void collectingChanged();
    void messageChanged();
    void waitingChanged();
    // The newest rows of the database opened are shown (false: it could not be read).
    void loaded(bool ok);
    void lessonsChanged();
    void classListChanged();

private:
    void loadOlderThan(qint64 id);
    // Reads what other programs changed: new rows, removals and restores, lessons, the list.
    void followChanges();
    void takeLessons(const std::vector<Lesson>& lessons);
    void takeClassList(const ClassList& list);
    void showStored(const StoredResult& result);

    StoreQueue* m_queue;
    ResultTableModel* m_model;
    ClassViewModel* m_classViewModel;
    ScoreReportReceiver* m_receiver;
    QTimer* m_refreshTimer;

    QString m_keyFilePath;
    QString m_programId;
    QString m_classroom;
    bool m_classroomNamed = false;
    // Results stored while the classroom had no name yet, to move once it has one.
    QList<qint64> m_storedUnnamed;
    QString m_databaseText;
    // Counts the databases opened: a reply for one opened before is dropped.
    int m_opened = 0;
    bool m_loaded = false;
    std::optional<Lesson> m_lesson;
    std::vector<Lesson> m_lessons;
    QString m_message;
    QStringList m_waiting;
    // The removed results' ids when last read: one gone from them was put back.
    QList<qint64> m_removedIds;
    bool m_following = false;
    bool m_followAgain = false;
    qint64 m_rejected = 0;
};

} // namespace tallimo::marklo
