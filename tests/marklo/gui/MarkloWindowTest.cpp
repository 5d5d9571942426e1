// The class board offscreen: results are stored before they are shown, nothing is lost while
// the database is away, malformed datagrams are only counted, and the exports hold what the
// filters show.
#include "MarkloWindow.h"

#include "ClassOverviewChart.h"
#include "DeletedResultsDialog.h"
#include "FileDialog.h"
#include "KeyFileDialog.h"
#include "OsUserName.h"
#include "PupilPage.h"
#include "ResultFromRecord.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/ScoreReport.h"

#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <sys/inotify.h>
#include <unistd.h>

using namespace tallimo::marklo;

namespace {

const QHostAddress kPupil(QStringLiteral("10.213.7.1"));

tallimo::ScoreReport report(const QString& name, const QString& modeLine, int score)
{
    return tallimo::scoreReportOf(
        name + QStringLiteral(",Vumo Tallimo 2.2,") + modeLine +
            QStringLiteral("\nYou scored %1 correct out of 10 questions.,9:41 AM 3/14/26")
                .arg(score),
        kPupil, 50000, QDateTime::currentDateTimeUtc());
}

const QString kAddition = QStringLiteral("Skill Level 4: Addition Practice");
const QString kReduce = QStringLiteral("Skill Level 3: Reduce Fractions");
} // namespace

class MarkloWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    DatabaseTarget sqlite(const QString& name) const
    {
        DatabaseTarget target;
        target.sqlitePath = m_dir.filePath(name);
        return target;
    }

private slots:
    void initTestCase()
    {
        // The journal of results waiting for the database lives in the data folder.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    void storesEachResultBeforeShowingIt();
    void keepsResultsUntilTheDatabaseTakesThem();
    void closingWhileResultsWaitAsksAndKeepsThem();
    void countsMalformedDatagramsAndStoresNothing();
    void exportsWhatTheFiltersShow();
    void pupilPageAndOverviewShowTheFigures();
    void trendChartShowsEveryTextWhole();
    void keyFileDialogMakesOpensAndCopies();
    void keyFileIsReadOrRefusedWithItsReason_data();
    void keyFileIsReadOrRefusedWithItsReason();
    void removesOnlyThisClassroomsResultsAndRestoresThem();
    void deleteKeyRemovesOnlyWhenConfirmed_data();
    void deleteKeyRemovesOnlyWhenConfirmed();
    void filterChoicesGrowWithNewResults();
    void fileDialogNeverOpensTheFilesItLists();
};

void MarkloWindowTest::storesEachResultBeforeShowingIt()
{
    const DatabaseTarget target = sqlite(QStringLiteral("stored.sqlite"));
    MarkloWindow window;
    QVERIFY(window.openDatabase(target));
    window.setClassroom(QStringLiteral("Room 4"));
    auto* table = window.findChild<QTableView*>(QStringLiteral("resultsTable"));
    QVERIFY(table);
    // When the row appears, another connection already finds it committed.
    qint64 committedWhenShown = -1;
    connect(window.model(), &QAbstractItemModel::rowsInserted, this, [&] {
        ResultStore reader;
        QVERIFY(reader.open(target));
        committedWhenShown = reader.resultCount();
    });
    window.acceptReport(report(QStringLiteral("Zoë"), kAddition, 7));
    QTRY_COMPARE(table->model()->rowCount(), 1);
    QCOMPARE(committedWhenShown, qint64(1));
    const QModelIndex row = table->model()->index(0, ResultTableModel::Pupil);
    QCOMPARE(row.data().toString(), QStringLiteral("Zoë"));
    QVERIFY(row.data(Qt::BackgroundRole).isValid()); // highlighted as new
    QCOMPARE(table->model()->index(0, ResultTableModel::Score).data().toString(),
             QStringLiteral("7 / 10"));
    QCOMPARE(table->model()->index(0, ResultTableModel::Classroom).data().toString(),
             QStringLiteral("Room 4"));

    MarkloWindow reopened;
    QVERIFY(reopened.openDatabase(target));
    QCOMPARE(reopened.model()->rowCount(), 1);
    QVERIFY(!reopened.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

void MarkloWindowTest::keepsResultsUntilTheDatabaseTakesThem()
{
    MarkloWindow window;
    DatabaseTarget unreachable;
    unreachable.kind = DatabaseTarget::Kind::PostgreSQL;
    unreachable.host = m_dir.filePath(QStringLiteral("no-server-here"));
    unreachable.database = QStringLiteral("marklo");
    QVERIFY(!window.openDatabase(unreachable));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
    window.acceptReport(report(QStringLiteral("Bob"), kReduce, 9));
    QTest::qWait(50);
    QCOMPARE(window.model()->rowCount(), 0); // never shown before it is stored
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("2 waiting for the database")),
             qPrintable(status->text()));

    const DatabaseTarget target = sqlite(QStringLiteral("late.sqlite"));
    QVERIFY(window.openDatabase(target));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 2, 5000);
    ResultStore reader;
    QVERIFY(reader.open(target));
    const std::vector<StoredResult> stored = reader.results();
    QCOMPARE(stored.size(), size_t(2));
    QCOMPARE(stored[0].pupilName, QStringLiteral("Ann"));
    QCOMPARE(stored[1].pupilName, QStringLiteral("Bob"));
}

void MarkloWindowTest::closingWhileResultsWaitAsksAndKeepsThem()
{
    DatabaseTarget unreachable;
    unreachable.kind = DatabaseTarget::Kind::PostgreSQL;
    unreachable.host = m_dir.filePath(QStringLiteral("no-server-here"));
    unreachable.database = QStringLiteral("marklo");
    {
        MarkloWindow window;
        window.show();
        QVERIFY(!window.openDatabase(unreachable));
        window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
        window.acceptReport(report(QStringLiteral("Bob"), kReduce, 9));
        auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
        QTRY_VERIFY2(status->text().contains(QStringLiteral("cannot be reached")),
                     qPrintable(status->text()));

        const auto answer = [&](const char* button) {
            QTimer::singleShot(0, this, [this, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->objectName(), QStringLiteral("closeWhileWaitingBox"));
                QVERIFY2(box->text().contains(QStringLiteral("2 results are waiting")),
                         qPrintable(box->text()));
                box->findChild<QPushButton*>(QLatin1String(button))->click();
            });
        };
        answer("keepWaitingButton");
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        answer("closeAnywayButton");
        QVERIFY(window.close());
    }

    // The next start stores them.
    const DatabaseTarget target = sqlite(QStringLiteral("after-close.sqlite"));
    MarkloWindow window;
    QVERIFY(window.openDatabase(target));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 2, 10000);
    // The rows may show through the first read before the storing thread's word arrives.
    QTRY_COMPARE(window.storeQueue()->waitingCount(), 0);
}

void MarkloWindowTest::countsMalformedDatagramsAndStoresNothing()
{
    const DatabaseTarget target = sqlite(QStringLiteral("malformed.sqlite"));
    MarkloWindow window;
    QVERIFY(window.openDatabase(target));
    window.noteRejected(QStringLiteral("too short for a message header"), kPupil);
    window.noteRejected(QStringLiteral("its text is not valid UTF-8"), kPupil);
    QCOMPARE(window.rejectedCount(), qint64(2));
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("2 malformed datagrams ignored")),
             qPrintable(status->text()));
    QVERIFY(status->text().contains(QStringLiteral("not valid UTF-8")));
    QCOMPARE(window.store()->resultCount(), qint64(0));
    QCOMPARE(window.model()->rowCount(), 0);
}

void MarkloWindowTest::exportsWhatTheFiltersShow()
{
    MarkloWindow window;
    QVERIFY(window.openDatabase(sqlite(QStringLiteral("export.sqlite"))));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
    window.acceptReport(report(QStringLiteral("=cmd|' /C calc'!A0"), kAddition, 6));
    window.acceptReport(report(QStringLiteral("Bob"), kReduce, 9));
    QTRY_COMPARE(window.model()->rowCount(), 3);
    auto* pupil = window.findChild<QLineEdit*>(QStringLiteral("pupilFilter"));
    pupil->setText(QStringLiteral("a")); // Ann and the formula (its "calc")
    QCOMPARE(window.proxy()->rowCount(), 2);

    const QString csvPath = m_dir.filePath(QStringLiteral("export.csv"));
    window.exportCsv(csvPath);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].startsWith(QStringLiteral("Ann,")));
    QVERIFY2(lines[2].startsWith(QStringLiteral("'=cmd|' /C calc'!A0,")), qPrintable(lines[2]));

    const QString pdfPath = m_dir.filePath(QStringLiteral("report.pdf"));
    window.exportPdf(pdfPath);
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    QVERIFY(pdfBytes.startsWith("%PDF-"));
    QVERIFY2(pdfBytes.size() > 5000, QByteArray::number(pdfBytes.size()));
}

void MarkloWindowTest::pupilPageAndOverviewShowTheFigures()
{
    std::vector<StoredResult> rounds;
    for (int score : {4, 9, 6}) {
        StoredResult r;
        r.id = score;
        r.pupilName = QStringLiteral("Ann");
        r.mode = 2;
        r.score = score;
        r.total = 10;
        r.receivedUtc = QDateTime::currentDateTimeUtc();
        rounds.push_back(r);
    }
    PupilPage page(QStringLiteral("Ann"), rounds);
    QTableWidget* figures = page.figuresTable();
    QCOMPARE(figures->rowCount(), 1);
    QCOMPARE(figures->item(0, 1)->text(), QStringLiteral("3"));
    QCOMPARE(figures->item(0, 2)->text(), QStringLiteral("60%")); // last
    QCOMPARE(figures->item(0, 3)->text(), QStringLiteral("90%")); // best
    QCOMPARE(figures->item(0, 4)->text(), QStringLiteral("63%")); // average
    QCOMPARE(page.roundsTable()->rowCount(), 3);
    QCOMPARE(page.roundsTable()->item(0, 2)->text(), QStringLiteral("6 / 10")); // newest first

    ClassOverviewWindow overview(rounds);
    QVERIFY(overview.chartView()->chart()->title().contains(QStringLiteral("average 63%")));
}

void MarkloWindowTest::trendChartShowsEveryTextWhole()
{
    // A pupil who played every mode: the legend then holds the five longest names.
    std::vector<StoredResult> rounds;
    for (int mode = 1; mode <= 5; ++mode) {
        for (int score : {3, 8}) {
            StoredResult r;
            r.id = static_cast<qint64>(rounds.size()) + 1;
            r.pupilName = QStringLiteral("Ann");
            r.mode = mode;
            r.score = score;
            r.total = 10;
            r.receivedUtc = QDateTime::currentDateTimeUtc();
            rounds.push_back(r);
        }
    }
    PupilPage page(QStringLiteral("Ann"), rounds);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* view = page.findChild<QChartView*>(QStringLiteral("trendChart"));
    QVERIFY(view);
    QCoreApplication::processEvents();

    QStringList texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    for (int mode = 1; mode <= 5; ++mode)
        QVERIFY2(texts.contains(tallimo::modeName(mode)), qPrintable(texts.join(QLatin1Char('|'))));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)),
                 qPrintable(texts.join(QLatin1Char('|'))));
}

void MarkloWindowTest::keyFileDialogMakesOpensAndCopies()
{
    KeyFileDialog dialog({});
    const QString made = m_dir.filePath(QStringLiteral("MarkloKeyFile"));
    QVERIFY(dialog.makeNewKeyFile(made));
    const QString id = tallimo::readMarkloKeyFile(made).programId;
    QVERIFY(id.size() > 4);
    QCOMPARE(dialog.keyFilePath(), made);
    auto* key = dialog.findChild<QLabel*>(QStringLiteral("keyLabel"));
    QVERIFY(key->text().contains(id));
    QVERIFY(!dialog.makeNewKeyFile(made)); // never overwrites a key in use

    QVERIFY(dialog.saveCopy(m_dir.filePath(QStringLiteral("usb-stick-copy"))));
    QCOMPARE(tallimo::readMarkloKeyFile(m_dir.filePath(QStringLiteral("usb-stick-copy"))).programId,
             id);

    QFile notAKey(m_dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notAKey.open(QIODevice::WriteOnly));
    notAKey.write("just one line");
    notAKey.close();
    QVERIFY(!dialog.useKeyFile(notAKey.fileName()));
    QCOMPARE(dialog.keyFilePath(), made);
    auto* where = dialog.findChild<QLabel*>(QStringLiteral("keyFileWhere"));
    QVERIFY(where->text().contains(QStringLiteral("/etc/vumo-tallimo/MarkloKeyFile")));
}

void MarkloWindowTest::keyFileIsReadOrRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("shown"); // in the dialog's key line, or the refusal when empty
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Latin-1 id") << QByteArray("Marklo\nKlasse-\xe4\n")
                                << "Program id: Klasse-ä\nGroup: 235.122.39.248"
                                << "";
    QTest::newRow("NUL byte") << QByteArray("Marklo\nKlasse\0-4b\n", 18) << ""
                              << "is damaged: its first two lines hold a NUL byte";
    QTest::newRow("one line") << QByteArray("just one line") << ""
                              << "no program id on its line 2";
}

// The dialog and the class board read a key file as the pupil's program does, and say why they
// refuse one. (A usable key would make the board join its group: that is tested in the network
// test's own namespaces.)
void MarkloWindowTest::keyFileIsReadOrRefusedWithItsReason()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("MarkloKeyFile")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    file.close();

    KeyFileDialog dialog({});
    QCOMPARE(dialog.useKeyFile(file.fileName()), refusal.isEmpty());
    auto* key = dialog.findChild<QLabel*>(QStringLiteral("keyLabel"));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("keyFileMessage"));
    if (refusal.isEmpty()) {
        QVERIFY2(key->text().contains(shown), qPrintable(key->text()));
        return;
    }
    QVERIFY2(message->text().contains(refusal), qPrintable(message->text()));

    MarkloWindow window;
    QVERIFY(!window.collectFor(file.fileName()));
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(file.fileName()) && status->text().contains(refusal),
             qPrintable(status->text()));
}

void MarkloWindowTest::removesOnlyThisClassroomsResultsAndRestoresThem()
{
    const DatabaseTarget target = sqlite(QStringLiteral("remove.sqlite"));
    StoredResult theirs =
        resultFromReport(report(QStringLiteral("Theirs"), kAddition, 4), QStringLiteral("Room 5"));
    {
        ResultStore other;
        QVERIFY(other.open(target));
        QVERIFY(other.addResult(theirs));
    }
    MarkloWindow window;
    window.setClassroom(QStringLiteral("Room 4"));
    QVERIFY(window.openDatabase(target));
    window.acceptReport(report(QStringLiteral("Test round"), kAddition, 1));
    QTRY_COMPARE(window.model()->rowCount(), 2);
    const qint64 mine = window.model()->resultAt(1).id;

    QVERIFY(!window.removeResult(theirs.id));
    QCOMPARE(window.model()->rowCount(), 2);
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("another classroom")),
             qPrintable(status->text()));

    QVERIFY(window.removeResult(mine));
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(window.model()->resultAt(0).id, theirs.id);
    const std::vector<DeletedResult> deleted = window.store()->deletedResults();
    QCOMPARE(deleted.size(), size_t(1));
    QCOMPARE(deleted[0].deletedBy, osUserName());
    QVERIFY(!deleted[0].deletedBy.isEmpty());

    // Put back from the list of removed results.
    DeletedResultsDialog dialog(deleted, [&](qint64 id) { return window.restoreResult(id); });
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("deletedResultsTable"));
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Test round"));
    list->selectRow(0);
    dialog.findChild<QPushButton*>(QStringLiteral("restoreButton"))->click();
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(window.model()->rowCount(), 2);
    QCOMPARE(window.store()->resultCount(), qint64(2));
    QVERIFY(window.store()->deletedResults().empty());
}

void MarkloWindowTest::deleteKeyRemovesOnlyWhenConfirmed_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("confirmed") << QMessageBox::Yes << 0;
    QTest::newRow("declined") << QMessageBox::No << 1;
}

void MarkloWindowTest::deleteKeyRemovesOnlyWhenConfirmed()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, rowsLeft);
    MarkloWindow window;
    window.setClassroom(QStringLiteral("Room 4"));
    QVERIFY(window.openDatabase(sqlite(QStringLiteral("delete-key-%1.sqlite").arg(rowsLeft))));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 3));
    QTRY_COMPARE(window.model()->rowCount(), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("resultsTable"));
    table->setFocus();
    table->selectRow(0);
    QString question;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        box->button(answer)->click();
    });
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY2(question.contains(QStringLiteral("Remove the result of Ann")), qPrintable(question));
    QCOMPARE(window.model()->rowCount(), rowsLeft);
    QCOMPARE(window.store()->resultCount(), qint64(rowsLeft));
}

void MarkloWindowTest::filterChoicesGrowWithNewResults()
{
    MarkloWindow window;
    window.setClassroom(QStringLiteral("Room 4"));
    QVERIFY(window.openDatabase(sqlite(QStringLiteral("choices.sqlite"))));
    auto* classrooms = window.findChild<QComboBox*>(QStringLiteral("classroomFilter"));
    auto* lessons = window.findChild<QComboBox*>(QStringLiteral("lessonFilter"));
    QCOMPARE(classrooms->count(), 1);
    QCOMPARE(lessons->count(), 1);
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 3));
    window.acceptReport(report(QStringLiteral("Bob"), kAddition, 4));
    QTRY_COMPARE(window.model()->rowCount(), 2);
    QCOMPARE(classrooms->count(), 2);
    QCOMPARE(classrooms->itemData(1).toString(), QStringLiteral("Room 4"));
    QCOMPARE(lessons->count(), 2);
    QCOMPARE(lessons->itemData(1).toString(),
             QStringLiteral("day:") + QDate::currentDate().toString(Qt::ISODate));

    // A lesson another classroom started after this window read the lessons, and a result in it.
    ResultStore other;
    QVERIFY(other.open(sqlite(QStringLiteral("choices.sqlite"))));
    const std::optional<Lesson> lesson = other.startLesson(
        QStringLiteral("Fractions"), QStringLiteral("Room 5"), QDateTime::currentDateTimeUtc());
    QVERIFY(lesson);
    StoredResult inLesson =
        resultFromReport(report(QStringLiteral("Cy"), kReduce, 8), QStringLiteral("Room 5"));
    inLesson.lessonId = lesson->id;
    inLesson.receivedUtc = QDateTime(QDate(2026, 1, 5), QTime(10, 0), QTimeZone::utc());
    QVERIFY(other.addResult(inLesson));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 3, 5000);
    QCOMPARE(classrooms->count(), 3);
    QStringList keys;
    for (int i = 1; i < lessons->count(); ++i)
        keys << lessons->itemData(i).toString();
    // The days, the latest first, then the lessons.
    QCOMPARE(keys, (QStringList{QStringLiteral("day:") + QDate::currentDate().toString(Qt::ISODate),
                                QStringLiteral("day:2026-01-05"),
                                QStringLiteral("lesson:%1").arg(lesson->id)}));
}

void MarkloWindowTest::fileDialogNeverOpensTheFilesItLists()
{
    // A database file that cannot be told by its name alone, next to where an export goes.
    QDir folder(m_dir.filePath(QStringLiteral("browsed")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString database = folder.filePath(QStringLiteral("results.db3"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("SQLite format 3") + '\0' + QByteArray(4080, '\0'));
    file.close();
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    QVERIFY(inotify_add_watch(watcher, QFile::encodeName(database).constData(), IN_OPEN) >= 0);

    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("saveFileDialog"));
        dialog->setDirectory(folder);
        dialog->setViewMode(QFileDialog::Detail);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClicks(name, folder.filePath(QStringLiteral("res")));
        QTest::qWait(1500); // the folder's entries, their icons and types, and the completion
        dialog->reject();
    });
    QCOMPARE(askForPath(nullptr, PathPurpose::Save, QStringLiteral("Export"), {},
                        QStringLiteral("CSV files (*.csv)")),
             QString());

    char events[4096];
    const ssize_t read = ::read(watcher, events, sizeof events);
    ::close(watcher);
    QCOMPARE(read, ssize_t(-1)); // no event: nothing in this process opened the database
}

QTEST_MAIN(MarkloWindowTest)
#include "MarkloWindowTest.moc"
