/*
 * Ties the receiver of score reports, the storing queue and the table models together for one
 * classroom. Received reports become results that go through the StoreQueue. Every database read
 * and write runs as a queue job, and its reply lambda updates the models on this object. Opening a
 * database bumps m_opened, and each reply compares its captured number so answers meant for an
 * earlier database are dropped. A timer and the queue's databaseChanged signal pull in rows,
 * removals, lessons and class-list changes made by other programs sharing the database.
 */
#include "ClassBoard.h"

#include "BoardLog.h"
#include "ClassViewModel.h"
#include "DisplayText.h"
#include "MarkloSettings.h"
#include "OsUserName.h"
#include "ReportCopy.h"
#include "ResultFromRecord.h"
#include "ResultJournal.h"
#include "ResultTableModel.h"
#include "address/GroupAddress.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/ScoreReportReceiver.h"

#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace tallimo::marklo {

namespace {
// How often the table looks for results that other programs wrote into a shared database.
constexpr int kRefreshMs = 2000;
// Rows committed by other writers may appear below the highest id already shown.
constexpr qint64 kLateCommitWindow = 200;
// The newest rows, shown at once; the rest of a large database follows in one more page.
constexpr int kFirstPage = 1000;

// What a database holds for this classroom when it opens.
struct Opening {
    std::vector<Lesson> lessons;
    std::optional<ClassList> classList;
    // At most kFirstPage rows; a full page makes the opening reply read the rest below the last
    // row's id.
    std::vector<StoredResult> newest;
    // The removed ids at opening, kept in m_removedIds so that followChanges can later spot
    // results that were put back.
    QList<qint64> removedIds;
};

// What other programs changed since the board last looked.
struct Changes {
    std::vector<StoredResult> added;
    QList<qint64> removedIds;
    // Results removed at the previous look but no longer listed as removed, read again by id.
    std::vector<StoredResult> restored;
    std::vector<Lesson> lessons;
    // Empty when the class list could not be read; the reply then keeps the current list.
    std::optional<ClassList> classList;
};
} // namespace

ClassBoard::ClassBoard(QObject* parent)
    : QObject(parent), m_queue(new StoreQueue(this)), m_model(new ResultTableModel(this)),
      m_classViewModel(new ClassViewModel(m_model, this)),
      m_receiver(new ScoreReportReceiver(this)), m_refreshTimer(new QTimer(this))
{
    m_classViewModel->setStrugglingRule(MarkloSettings().strugglingRule());
    connect(m_receiver, &ScoreReportReceiver::reportReceived, this, &ClassBoard::acceptReport);
    connect(m_receiver, &ScoreReportReceiver::datagramRejected, this, &ClassBoard::noteRejected);
    connect(m_receiver, &ScoreReportReceiver::failed, this, &ClassBoard::showMessage);
    connect(m_queue, &StoreQueue::stored, this, &ClassBoard::showStored);
    connect(m_queue, &StoreQueue::resultsRead, this,
            [this](const std::vector<StoredResult>& found) { m_model->addResults(found, true); });
    // Refreshes run only after a database has loaded and start kLateCommitWindow ids below the
    // highest shown: with highest id 1500 they read ids after 1300, and with 150 they read ids
    // after 0.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        // Read on the storing thread: a database that hangs delays the rows, never the window.
        if (m_loaded)
            m_queue->readAfter(qMax<qint64>(0, m_model->highestId() - kLateCommitWindow));
    });
    m_refreshTimer->start(kRefreshMs);
    connect(m_queue, &StoreQueue::databaseChanged, this, &ClassBoard::followChanges);

    // Without a saved classroom the host name is used, and m_classroomNamed stays false, so
    // results stored under it can be moved once the teacher names one.
    m_classroom = MarkloSettings().classroom();
    m_classroomNamed = !m_classroom.isEmpty();
    if (!m_classroomNamed)
        m_classroom = QSysInfo::machineHostName();
    // An empty list for the classroom, so the models hold a list before any database opens.
    takeClassList(ClassList(m_classroom, {}));
    // Results that waited for the database when Marklo last closed are stored first.
    if (!m_queue->openJournal(defaultJournalPath()))
        m_message = m_queue->lastError();
}

ClassBoard::~ClassBoard() = default;

QHostAddress ClassBoard::group() const
{
    return m_receiver->group();
}

const ClassList& ClassBoard::classList() const
{
    return m_classViewModel->classList();
}

void ClassBoard::showMessage(const QString& message)
{
    m_message = message;
    emit messageChanged();
}

bool ClassBoard::collectFor(const QString& keyFilePath, Remember remember)
{
    const MarkloKey key = readMarkloKeyFile(keyFilePath);
    // An empty program id means the key file cannot be used; the message differs when
    // readMarkloKeyFile gave a refusal reason.
    if (key.programId.isEmpty()) {
        showMessage(key.refusal.isEmpty()
                        ? tr("%1 is missing, unreadable or has no program id on its line 2.")
                              .arg(keyFilePath)
                        : damagedKeyFileMessage(keyFilePath, key) + QLatin1Char('.'));
        return false;
    }
    if (!m_receiver->start(key.programId))
        return false; // failed() has given the reason
    m_keyFilePath = keyFilePath;
    m_programId = key.programId;
    // The key file path is saved only on request, and only after the receiver has started.
    if (remember == Remember::Yes)
        MarkloSettings().setKeyFile(keyFilePath);
    qCInfo(lcBoard).noquote() << "collecting for group" << m_receiver->group().toString();
    showMessage({});
    emit collectingChanged();
    return true;
}

void ClassBoard::acceptReport(const ScoreReport& report)
{
    // A result is tagged with the lesson running when it arrives, not when it is stored.
    StoredResult result = resultFromReport(report, m_classroom);
    if (m_lesson)
        result.lessonId = m_lesson->id;
    m_queue->enqueue(result);
}

void ClassBoard::noteRejected(const QString& reason, const QHostAddress& sender)
{
    // Each rejected datagram is counted and replaces the message line.
    ++m_rejected;
    showMessage(tr("Ignored a malformed datagram from %1: %2.").arg(sender.toString(), reason));
}

void ClassBoard::showStored(const StoredResult& result)
{
    // Another program may have stored this report first; its row is shown (unless removed).
    if (result.id > 0)
        m_model->addResults({result}, true);
    // Only ids stored under the host-name classroom, before any name was given, are kept for
    // setClassroom to move.
    if (result.id > 0 && !m_classroomNamed && result.classroom == m_classroom)
        m_storedUnnamed.append(result.id);
    qCDebug(lcBoard).noquote() << "shown result" << result.id << "at"
                               << QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

void ClassBoard::openDatabase(const DatabaseTarget& target)
{
    // Every reply below checks opened against m_opened, so a second openDatabase before the first
    // finishes makes the first reply return early.
    const int opened = ++m_opened;
    m_databaseText = target.describe();
    m_queue->start(target);
    m_model->clear();
    m_lesson.reset();
    m_lessons.clear();
    // Until the opening job answers, timer refreshes and followChanges do nothing.
    m_loaded = false;
    emit lessonsChanged();
    emit collectingChanged();
    runStoreJob(
        tr("opening %1").arg(m_databaseText),
        [classroom = m_classroom](ResultStore& store) {
            Opening opening;
            opening.lessons = store.lessons();
            ClassListStore lists(store);
            opening.classList = lists.classList(classroom);
            // A missing class list is noted on the store; the reply dereferences opening.classList
            // only when the job's error is empty.
            if (!opening.classList)
                store.noteError(lists.lastError());
            opening.newest = store.newestResults(0, kFirstPage);
            opening.removedIds = store.deletedIds();
            return opening;
        },
        [this, opened](const Opening& opening, const QString& error) {
            if (opened != m_opened)
                return;
            if (!error.isEmpty()) {
                emit loaded(false);
                return;
            }
            m_loaded = true;
            m_lessons = opening.lessons;
            m_removedIds = opening.removedIds;
            // A lesson this classroom left running (Marklo was closed or stopped) goes on.
            for (const Lesson& lesson : m_lessons) {
                if (lesson.classroom == m_classroom && !lesson.endedUtc.isValid())
                    m_lesson = lesson;
            }
            takeClassList(*opening.classList);
            m_model->addOlderResults(opening.newest);
            qCInfo(lcBoard).noquote() << "opened" << m_databaseText << "showing its newest"
                                      << opening.newest.size() << "results";
            showMessage({});
            emit lessonsChanged();
            emit collectingChanged();
            emit loaded(true);
            // A full first page may mean more rows, so the rest are read below the last shown
            // row's id; with exactly 1000 results, this extra read comes back empty.
            if (static_cast<int>(opening.newest.size()) == kFirstPage)
                loadOlderThan(opening.newest.back().id);
        });
}

void ClassBoard::followChanges()
{
    if (!m_loaded)
        return;
    // Only one follow job runs at a time. A signal arriving during it sets m_followAgain, and the
    // reply starts one more run, so a burst of signals adds at most one extra read.
    if (m_following) {
        m_followAgain = true;
        return;
    }
    m_following = true;
    const int opened = m_opened;
    // Not a job the teacher waits for: the status line and the menus stay as they are.
    m_queue->run(
        this,
        [after = qMax<qint64>(0, m_model->highestId() - kLateCommitWindow),
         removedBefore = m_removedIds, classroom = m_classroom](ResultStore& store) {
            Changes changes;
            changes.added = store.results(after);
            changes.removedIds = store.deletedIds();
            QList<qint64> putBack;
            // An id that was removed last time but is missing from the current removed list has
            // been put back elsewhere, so its row is read again.
            for (const qint64 id : removedBefore) {
                if (!changes.removedIds.contains(id))
                    putBack.append(id);
            }
            if (!putBack.isEmpty())
                changes.restored = store.resultsWithIds(putBack);
            changes.lessons = store.lessons();
            ClassListStore lists(store);
            changes.classList = lists.classList(classroom);
            return changes;
        },
        [this, opened](const Changes& changes, const QString& error) {
            m_following = false;
            // A reply from before a database switch is dropped, but m_following is still cleared
            // and a pending rerun still starts.
            if (opened == m_opened && error.isEmpty()) {
                m_model->addResults(changes.added, true);
                for (const qint64 id : changes.removedIds)
                    m_model->removeResult(id);
                m_model->addResults(changes.restored, true);
                m_removedIds = changes.removedIds;
                takeLessons(changes.lessons);
                // The class list is replaced only when its pupils differ, so an unchanged refresh
                // does not reset the models.
                if (changes.classList && changes.classList->pupils() != classList().pupils())
                    takeClassList(*changes.classList);
            }
            if (m_followAgain) {
                m_followAgain = false;
                followChanges();
            }
        });
}

void ClassBoard::takeLessons(const std::vector<Lesson>& lessons)
{
    const auto same = [](const Lesson& a, const Lesson& b) {
        return a.id == b.id && a.endedUtc == b.endedUtc;
    };
    // Lessons are compared by id and end time only; an unchanged list emits nothing.
    if (std::equal(lessons.begin(), lessons.end(), m_lessons.begin(), m_lessons.end(), same))
        return;
    m_lessons = lessons;
    // The lesson of this classroom, started or ended in another window.
    std::optional<Lesson> running;
    for (const Lesson& lesson : m_lessons) {
        if (lesson.classroom == m_classroom && !lesson.endedUtc.isValid())
            running = lesson;
    }
    const bool lessonChanged =
        running.has_value() != m_lesson.has_value() || (running && running->id != m_lesson->id);
    m_lesson = running;
    emit lessonsChanged();
    if (lessonChanged)
        emit collectingChanged();
}

void ClassBoard::loadOlderThan(qint64 id)
{
    const int opened = m_opened;
    runStoreJob(
        tr("reading the older results"),
        [id](ResultStore& store) {
            // Reads every result below id in one page, with no limit on the count.
            return store.newestResults(id, std::numeric_limits<int>::max());
        },
        [this, opened](const std::vector<StoredResult>& older, const QString&) {
            if (opened == m_opened)
                m_model->addOlderResults(older);
        });
}

void ClassBoard::copyInto(const std::vector<StoredResult>& results, const ClassList& list,
                          const QString& from)
{
    // Through the queue, as received results go: the new database's claims keep out a report
    // it holds already.
    for (const StoredResult& result : results)
        m_queue->enqueue(copyForAnotherDatabase(result));
    // The message counts the results handed to the queue, not the results the new database
    // accepted.
    const int count = static_cast<int>(results.size());
    editClassList(
        tr("copying the class list"),
        [list](ClassListStore& lists, const QString& classroom) {
            const std::optional<ClassList> there = lists.classList(classroom);
            if (!there)
                return lists.lastError();
            for (const ClassPupil& pupil : list.pupils()) {
                // A pupil already matched by name or alias is reused, and any other pupil is
                // added; the first failure stops the copy with its error.
                qint64 id = there->match(pupil.name);
                if (id == 0) {
                    const std::optional<qint64> added = lists.addPupil(classroom, pupil.name);
                    if (!added)
                        return lists.lastError();
                    id = *added;
                }
                for (const QString& alias : pupil.aliases) {
                    // Aliases the target list already matches are skipped, so copying twice adds
                    // no duplicates.
                    if (there->match(alias) == 0 && !lists.addAlias(id, alias))
                        return lists.lastError();
                }
            }
            return QString();
        },
        [this, count, list, from](const QString& error) {
            if (error.isEmpty())
                showMessage(tr("Copied %n result(s) from %1, with the class list of %2 pupil(s) "
                               "and their other spellings.",
                               nullptr, count)
                                .arg(visibleText(from, 200))
                                .arg(list.pupils().size()));
        });
}

void ClassBoard::setClassroom(const QString& classroom)
{
    // An empty name changes nothing but the signal; the current name only marks the classroom as
    // named.
    if (classroom.isEmpty() || classroom == m_classroom) {
        m_classroomNamed |= !classroom.isEmpty();
        emit collectingChanged();
        return;
    }
    // Results stored under the host-name classroom before a name was given are moved to the new
    // one, and the table swaps their rows for the moved ones.
    if (!m_classroomNamed && !m_storedUnnamed.isEmpty()) {
        runStoreJob(
            tr("moving the results to %1").arg(visibleText(classroom, 60)),
            [ids = m_storedUnnamed, from = m_classroom, classroom](ResultStore& store) {
                if (!store.moveToClassroom(ids, from, classroom))
                    return std::vector<StoredResult>();
                return store.resultsWithIds(ids);
            },
            [this](const std::vector<StoredResult>& moved, const QString&) {
                for (const StoredResult& result : moved)
                    m_model->removeResult(result.id);
                m_model->addResults(moved, false);
            });
    }
    // Cleared while the move job may still be pending; the job holds its own copy of the ids.
    m_storedUnnamed.clear();
    m_classroom = classroom;
    m_classroomNamed = true;
    // The class list is read again for the new name; takeClassList drops any list still arriving
    // for the old one.
    reloadClassList();
    emit collectingChanged();
}

void ClassBoard::startLesson(const QString& name)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    runStoreJob(
        tr("starting the lesson %1").arg(visibleText(name, 60)),
        [name, classroom = m_classroom, running = m_lesson, now](ResultStore& store) {
            if (running && !store.endLesson(running->id, now))
                return std::optional<Lesson>();
            return store.startLesson(name, classroom, now);
        },
        [this](const std::optional<Lesson>& lesson, const QString&) {
            if (!lesson)
                return;
            m_lesson = lesson;
            m_lessons.push_back(*lesson);
            emit lessonsChanged();
            emit collectingChanged();
        });
}

void ClassBoard::endLesson()
{
    if (!m_lesson)
        return;
    const qint64 id = m_lesson->id;
    // Results from now on belong to no lesson, whenever the database hears of it.
    m_lesson.reset();
    emit collectingChanged();
    runStoreJob(
        tr("ending the lesson"),
        [id](ResultStore& store) { return store.endLesson(id, QDateTime::currentDateTimeUtc()); },
        [](bool, const QString&) {});
}

void ClassBoard::reloadLessons()
{
    runStoreJob(
        tr("reading the lessons"), [](ResultStore& store) { return store.lessons(); },
        [this](const std::vector<Lesson>& lessons, const QString& error) {
            if (error.isEmpty())
                takeLessons(lessons);
        });
}

void ClassBoard::removeResult(qint64 id, std::function<void(bool)> done)
{
    runStoreJob(
        tr("removing a result"),
        [id, classroom = m_classroom](ResultStore& store) {
            // The deletion is recorded with the operating-system user and the current UTC time.
            return store.deleteResult(id, classroom, osUserName(), QDateTime::currentDateTimeUtc());
        },
        [this, id, done = std::move(done)](bool removed, const QString&) {
            if (removed) {
                m_model->removeResult(id);
                showMessage(tr("Removed a result; View, Removed Results can put it back."));
            }
            // done is called whether or not the removal worked, and is given the outcome.
            if (done)
                done(removed);
        });
}

void ClassBoard::restoreResult(qint64 id, std::function<void(bool)> done)
{
    runStoreJob(
        tr("putting a result back"),
        [id, classroom = m_classroom](ResultStore& store) {
            return store.restoreResult(id, classroom);
        },
        [this, done = std::move(done)](const std::optional<StoredResult>& restored,
                                       const QString&) {
            // A restored result goes back into the table and clears the message line.
            if (restored) {
                m_model->addResults({*restored}, true);
                showMessage({});
            }
            if (done)
                done(restored.has_value());
        });
}

void ClassBoard::readDeletedResults(
    std::function<void(const std::vector<DeletedResult>&, const QString& error)> reply)
{
    runStoreJob(
        tr("reading the removed results"),
        [](ResultStore& store) { return store.deletedResults(); }, std::move(reply));
}

void ClassBoard::addNameToClassList(const QString& name, qint64 pupilId,
                                    std::function<void(bool)> done)
{
    editClassList(
        tr("adding %1 to the class list").arg(visibleText(name, 60)),
        [name, pupilId](ClassListStore& lists, const QString& classroom) {
            // pupilId 0 adds a new pupil called name; any other id gives that pupil name as an
            // extra spelling.
            const bool added = pupilId == 0 ? lists.addPupil(classroom, name).has_value()
                                            : lists.addAlias(pupilId, name);
            return added ? QString() : lists.lastError();
        },
        [done = std::move(done)](const QString& error) {
            if (done)
                done(error.isEmpty());
        });
}

void ClassBoard::editClassList(const QString& what, ClassListEdit edit,
                               std::function<void(const QString& error)> done)
{
    runStoreJob(
        what,
        [edit = std::move(edit), classroom = m_classroom](ResultStore& store) {
            // The edit and the reread run in one job, so the reply gets the list as the edit left
            // it; an edit error is noted on the store, and no list is returned.
            ClassListStore lists(store);
            const QString error = edit(lists, classroom);
            std::optional<ClassList> list;
            if (error.isEmpty())
                list = lists.classList(classroom);
            if (!error.isEmpty() || !list)
                store.noteError(error.isEmpty() ? lists.lastError() : error);
            return list;
        },
        [this, done = std::move(done)](const std::optional<ClassList>& list, const QString& error) {
            // The list is taken only when it was read; done receives the error either way.
            if (list)
                takeClassList(*list);
            if (done)
                done(error);
        });
}

void ClassBoard::reloadClassList()
{
    // An edit that changes nothing, so only the reread half of editClassList has an effect.
    editClassList(tr("reading the class list"),
                  [](ClassListStore&, const QString&) { return QString(); });
}

void ClassBoard::takeClassList(const ClassList& list)
{
    // A list read for the classroom before the teacher renamed it is not this classroom's.
    if (list.classroom() != m_classroom)
        return;
    // The table and the class view get the same list, so their pupils stay in step.
    m_model->setClassList(list);
    m_classViewModel->setClassList(list);
    emit classListChanged();
}

} // namespace tallimo::marklo
