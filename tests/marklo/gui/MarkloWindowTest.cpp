// The class board offscreen: results are stored before they are shown, nothing is lost while
// the database is away, malformed datagrams are only counted, and the exports hold what the
// filters show.
#include "MarkloWindow.h"

#include "../core/SampleRound.h"
#include "BoardWaits.h"
#include "ClassOverviewChart.h"
#include "DeletedResultsDialog.h"
#include "FileDialog.h"
#include "HelpDialogs.h"
#include "KeyFileDialog.h"
#include "MarkloTranslations.h"
#include "OsUserName.h"
#include "PupilPage.h"
#include "ResultFromRecord.h"
#include "SceneTexts.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/ScoreReport.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimeZone>
#include <QValueAxis>
#include <QtTest>
#include <sys/inotify.h>
#include <unistd.h>

using namespace tallimo::marklo;

namespace {

// The sender address carried by every report that report() builds.
const QHostAddress kPupil(QStringLiteral("10.213.7.1"));

// Builds a received score report from a datagram text: the pupil's name, the program line and the
// given mode line, then a second line holding "You scored N correct out of 10 questions." and a
// time stamp. Each report comes from kPupil and is stamped with the current UTC time, so the
// window under test treats it as just arrived.
tallimo::ScoreReport report(const QString& name, const QString& modeLine, int score)
{
    return tallimo::scoreReportOf(
        name + QStringLiteral(",Vumo Tallimo 2.2,") + modeLine +
            QStringLiteral("\nYou scored %1 correct out of 10 questions.,9:41 AM 3/14/26")
                .arg(score),
        kPupil, 50000, QDateTime::currentDateTimeUtc());
}

// The two mode lines the tests send. Reports that use the same constant land in the same mode, so
// their figures can be compared across reports.
const QString kAddition = QStringLiteral("Skill Level 4: Addition Practice");
const QString kReduce = QStringLiteral("Skill Level 3: Reduce Fractions");

// A round as it would already be stored, in Room 4 and received now. The caller chooses the id, so
// many rounds for one pupil can be told apart; the chart tests build their data from these rounds
// instead of from reports.
StoredResult playedRound(qint64 id, const QString& name, int mode, int score)
{
    return test::sampleRound(id, name, mode, score, QStringLiteral("Room 4"),
                             QDateTime::currentDateTimeUtc());
}

QStringList chartTexts(QChartView* view)
{
    // Every text the chart view's scene draws. This covers axis labels, legend entries and the
    // title, and the assertions below search it by content.
    return test::visibleTexts(view->scene());
}

bool cutShort(const QStringList& texts)
{
    // True as soon as any drawn text is flagged by test::isCut. One elided label is enough to fail
    // the tests that require every text to be drawn in full.
    return std::any_of(texts.begin(), texts.end(), test::isCut);
}

// The values the axis draws a tick (and its label) at.
QList<double> tickValues(const QValueAxis* axis)
{
    QList<double> ticks;
    // With fixed ticks, tickCount marks are spread evenly from min to max, both ends included. For
    // example, min 0, max 10 and tickCount 6 give a step of 2 and ticks 0, 2, 4, 6, 8, 10.
    if (axis->tickType() == QValueAxis::TicksFixed) {
        const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
        for (int i = 0; i < axis->tickCount(); ++i)
            ticks << axis->min() + i * step;
        return ticks;
    }
    // With dynamic ticks, the marks sit on anchor + k·interval for every whole k that falls inside
    // [min, max].
    const double interval = axis->tickInterval();
    // The first tick is the smallest anchor + k·interval that is not below min. The −1e-9 keeps a
    // tick that lies exactly on min from being pushed one step up by rounding. For example, anchor
    // 0, interval 5 and min 0.5 give ceil(0.1)·5 = 5.
    const double first = axis->tickAnchor() +
                         std::ceil((axis->min() - axis->tickAnchor()) / interval - 1e-9) * interval;
    // The +1e-9 keeps a tick that lies on max despite rounding. Continuing the example, max 23.5
    // ends the list at 20, so the ticks are 5, 10, 15 and 20.
    for (double tick = first; tick <= axis->max() + 1e-9; tick += interval)
        ticks << tick;
    return ticks;
}

QStringList comboEntries(const QComboBox* box)
{
    // Skips item 0, the entry that is present even in an empty database (see
    // filterChoicesGrowWithNewResults). Choosing it clears the filter, so what is left are only
    // the choices the data itself added.
    QStringList entries;
    for (int i = 1; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}
} // namespace

class MarkloWindowTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves the whole test case. Each test opens its own SQLite file in it
    // through sqlite(), so the databases do not share rows. The journal's home also points here
    // (see initTestCase).
    QTemporaryDir m_dir;
    // A target for a SQLite file in the temporary folder. Only the path is set; every other field
    // keeps its default.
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
        // Test mode sends QStandardPaths to separate test locations under the fake HOME. The
        // journal and any settings therefore never touch a real user's folders.
        QStandardPaths::setTestModeEnabled(true);
        // The assertions compare shown English texts such as "waiting for the database", so the
        // translations must install before any window is built.
        QVERIFY(installMarkloTranslations());
    }
    void storesEachResultBeforeShowingIt();
    void keepsResultsUntilTheDatabaseTakesThem();
    void closingWhileResultsWaitAsksAndKeepsThem();
    void countsMalformedDatagramsAndStoresNothing();
    void exportsWhatTheFiltersShow();
    void pupilPageAndOverviewShowTheFigures();
    void trendChartShowsEveryTextWhole();
    void countAxisTicksAreWholeAndBarsEndOnTheirCount_data();
    void countAxisTicksAreWholeAndBarsEndOnTheirCount();
    void trendShowsRoundsOnWholeTicksAndASingleRoundWhole_data();
    void trendShowsRoundsOnWholeTicksAndASingleRoundWhole();
    void pupilPageAndOverviewFollowNewResults();
    void statusLineCountsTheRowsShown();
    void searchBoxKeepsAUsableWidth();
    void everyLessonAndDayClearsTheDateRange();
    void switchingDatabaseRefillsTheFilters();
    void switchingDatabaseCopiesTheResultsOnce();
    void closedDatabaseWarnsNothing();
    void helpMenuOpensTheGuideAndAbout();
    void savingACopyWithoutAKeyFileSaysWhy();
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
    // The window opens the database and takes its classroom before the first report, so the stored
    // row carries "Room 4".
    MarkloWindow window;
    QVERIFY(test::opened(window, target));
    window.setClassroom(QStringLiteral("Room 4"));
    auto* table = window.findChild<QTableView*>(QStringLiteral("resultsTable"));
    QVERIFY(table);
    // When the row appears, another connection already finds it committed.
    qint64 committedWhenShown = -1;
    // rowsInserted fires as the model shows the new row. A second ResultStore opened right then
    // reads from the database, not from the window, so it only counts rows already committed.
    connect(window.model(), &QAbstractItemModel::rowsInserted, this, [&] {
        ResultStore reader;
        QVERIFY(reader.open(target));
        committedWhenShown = reader.resultCount();
    });
    // acceptReport hands the report to the storing side. The row appears later, which is why the
    // count is awaited with QTRY_COMPARE.
    window.acceptReport(report(QStringLiteral("Zoë"), kAddition, 7));
    QTRY_COMPARE(table->model()->rowCount(), 1);
    QCOMPARE(committedWhenShown, qint64(1));
    const QModelIndex row = table->model()->index(0, ResultTableModel::Pupil);
    QCOMPARE(row.data().toString(), QStringLiteral("Zoë"));
    // A live report is marked with a background. The window reopened below loads the same row
    // without that mark, so the highlight belongs only to reports received while the window runs.
    QVERIFY(row.data(Qt::BackgroundRole).isValid()); // highlighted as new
    QCOMPARE(table->model()->index(0, ResultTableModel::Score).data().toString(),
             QStringLiteral("7 / 10"));
    QCOMPARE(table->model()->index(0, ResultTableModel::Classroom).data().toString(),
             QStringLiteral("Room 4"));

    // A fresh window on the same file must show the stored row. This proves the row came from the
    // database, not from memory.
    MarkloWindow reopened;
    QVERIFY(test::opened(reopened, target));
    QCOMPARE(reopened.model()->rowCount(), 1);
    QVERIFY(!reopened.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

void MarkloWindowTest::keepsResultsUntilTheDatabaseTakesThem()
{
    MarkloWindow window;
    DatabaseTarget unreachable;
    // The host is a path in the temporary folder where no server listens. The PostgreSQL
    // connection therefore fails at once and the window starts without a database.
    unreachable.kind = DatabaseTarget::Kind::PostgreSQL;
    unreachable.host = m_dir.filePath(QStringLiteral("no-server-here"));
    unreachable.database = QStringLiteral("marklo");
    QVERIFY(!test::opened(window, unreachable));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
    window.acceptReport(report(QStringLiteral("Bob"), kReduce, 9));
    // The short wait gives the storing side time to act on both reports. The row count must still
    // be zero afterwards, because nothing may be shown before it is stored.
    QTest::qWait(50);
    QCOMPARE(window.model()->rowCount(), 0); // never shown before it is stored
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("2 waiting for the database")),
             qPrintable(status->text()));

    const DatabaseTarget target = sqlite(QStringLiteral("late.sqlite"));
    // Opening a reachable database lets the waiting results through. The generous timeout allows
    // for the journal being read and written back.
    QVERIFY(test::opened(window, target));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 2, 5000);
    ResultStore reader;
    QVERIFY(reader.open(target));
    const std::vector<StoredResult> stored = reader.results();
    QCOMPARE(stored.size(), size_t(2));
    // The journal keeps arrival order: Ann arrived before Bob, so Ann is stored first.
    QCOMPARE(stored[0].pupilName, QStringLiteral("Ann"));
    QCOMPARE(stored[1].pupilName, QStringLiteral("Bob"));
}

void MarkloWindowTest::closingWhileResultsWaitAsksAndKeepsThem()
{
    // The same unreachable PostgreSQL target as above, so both reports wait in the journal.
    DatabaseTarget unreachable;
    unreachable.kind = DatabaseTarget::Kind::PostgreSQL;
    unreachable.host = m_dir.filePath(QStringLiteral("no-server-here"));
    unreachable.database = QStringLiteral("marklo");
    {
        MarkloWindow window;
        window.show();
        QVERIFY(!test::opened(window, unreachable));
        window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
        window.acceptReport(report(QStringLiteral("Bob"), kReduce, 9));
        auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
        // The status line has to say the database cannot be reached before closing is tried. This
        // ensures the close dialog is the one about waiting results.
        QTRY_VERIFY2(status->text().contains(QStringLiteral("cannot be reached")),
                     qPrintable(status->text()));

        // close() opens a modal question and blocks in its event loop. The button press is
        // therefore queued with a zero timer before the call and runs inside that loop, where
        // activeModalWidget is the question box.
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
        // "Keep waiting" refuses the close event, so close() returns false and the window stays
        // visible with both results still waiting.
        answer("keepWaitingButton");
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        // "Close anyway" lets the window go. The two results stay in the journal under the fake
        // HOME, and the scope then destroys the window.
        answer("closeAnywayButton");
        QVERIFY(window.close());
    }

    // The next start stores them.
    const DatabaseTarget target = sqlite(QStringLiteral("after-close.sqlite"));
    // A new window with nothing sent to it stores the two results left by the closed one. This is
    // the path a restarted program takes.
    MarkloWindow window;
    QVERIFY(test::opened(window, target));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 2, 10000);
    // The rows may show through the first read before the storing thread's word arrives.
    QTRY_COMPARE(window.storeQueue()->waitingCount(), 0);
}

void MarkloWindowTest::countsMalformedDatagramsAndStoresNothing()
{
    const DatabaseTarget target = sqlite(QStringLiteral("malformed.sqlite"));
    MarkloWindow window;
    QVERIFY(test::opened(window, target));
    // The rejections are fed to the board directly. No datagram is sent, so only the counting and
    // the status text are under test.
    window.board()->noteRejected(QStringLiteral("too short for a message header"), kPupil);
    window.board()->noteRejected(QStringLiteral("its text is not valid UTF-8"), kPupil);
    QCOMPARE(window.rejectedCount(), qint64(2));
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("2 malformed datagrams ignored")),
             qPrintable(status->text()));
    // The status line also names the reason for the latest rejection, here the UTF-8 one.
    QVERIFY(status->text().contains(QStringLiteral("not valid UTF-8")));
    ResultStore own;
    QVERIFY(own.open(target));
    // A rejection must neither write a row nor add one to the model.
    QCOMPARE(own.resultCount(), qint64(0));
    QCOMPARE(window.model()->rowCount(), 0);
}

void MarkloWindowTest::exportsWhatTheFiltersShow()
{
    MarkloWindow window;
    QVERIFY(test::opened(window, sqlite(QStringLiteral("export.sqlite"))));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
    // A pupil name that begins with "=" is kept as received. The CSV check below expects it
    // written with a leading apostrophe, so a spreadsheet reads it as text and not as a formula.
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
    // The export starts with the UTF-8 byte order mark, so a spreadsheet picks the right encoding
    // for names such as "Zoë".
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // mid(3) drops the mark. Rows end in CRLF, and the expected 3 lines are the header plus the
    // two rows the filter keeps, Bob being left out.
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
    // The PDF must start with the standard "%PDF-" header and be larger than 5000 bytes. A nearly
    // empty file fails the size check.
    QVERIFY(pdfBytes.startsWith("%PDF-"));
    QVERIFY2(pdfBytes.size() > 5000, QByteArray::number(pdfBytes.size()));
}

void MarkloWindowTest::pupilPageAndOverviewShowTheFigures()
{
    std::vector<StoredResult> rounds;
    // Three rounds of the same mode with scores 4, 9 and 6, added in that order. Each id equals
    // its score.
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
    // One mode gives one figures row. Column 1 is the number of rounds (3), and the other columns
    // follow the trailing comments.
    QCOMPARE(figures->rowCount(), 1);
    QCOMPARE(figures->item(0, 1)->text(), QStringLiteral("3"));
    QCOMPARE(figures->item(0, 2)->text(), QStringLiteral("60%")); // last
    QCOMPARE(figures->item(0, 3)->text(), QStringLiteral("90%")); // best
    // The average is (4 + 9 + 6) / 3 = 6.33 out of 10, shown rounded as 63%. The last round is 6,
    // giving 60%, and the best is 9, giving 90%.
    QCOMPARE(figures->item(0, 4)->text(), QStringLiteral("63%")); // average
    QCOMPARE(page.roundsTable()->rowCount(), 3);
    // The rounds table lists the newest first, so row 0 is the last round pushed (6 / 10), even
    // though its id 6 is lower than the 9 before it.
    QCOMPARE(page.roundsTable()->item(0, 2)->text(), QStringLiteral("6 / 10")); // newest first

    ClassOverviewWindow overview(rounds);
    // The class overview built from the same three rounds puts the same 63% average in its chart
    // title.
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
    // The page has to be shown and exposed so the chart lays out its legend and axes before the
    // drawn texts are read.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* view = page.findChild<QChartView*>(QStringLiteral("trendChart"));
    QVERIFY(view);
    QCoreApplication::processEvents();

    const QStringList texts = chartTexts(view);
    for (int mode = 1; mode <= 5; ++mode)
        QVERIFY2(texts.contains(tallimo::modeName(mode)), qPrintable(texts.join(QLatin1Char('|'))));
    // Every drawn text, not just the legend entries, must be drawn in full.
    QVERIFY2(!cutShort(texts), qPrintable(texts.join(QLatin1Char('|'))));
}

void MarkloWindowTest::countAxisTicksAreWholeAndBarsEndOnTheirCount_data()
{
    // Each row sets how many of Ann's rounds the tallest bar holds, from one round to 37. This
    // exercises different tick steps on the count axis.
    QTest::addColumn<int>("rounds"); // all in the same tenth, so one bar holds them all
    for (int rounds : {1, 3, 8, 10, 11, 37})
        QTest::addRow("%d rounds", rounds) << rounds;
}

void MarkloWindowTest::countAxisTicksAreWholeAndBarsEndOnTheirCount()
{
    QFETCH(int, rounds);
    std::vector<StoredResult> results;
    // All of Ann's rounds score 7 of 10, so they fall into the bar at index 7.
    for (int i = 1; i <= rounds; ++i)
        results.push_back(playedRound(i, QStringLiteral("Ann"), 2, 7));
    results.push_back(playedRound(rounds + 1, QStringLiteral("Bob"), 2, 10)); // a bar of 1 at 100
    ClassOverviewWindow overview(results);
    // Mode 2 is the mode every round here was played in, so the chart shows those rounds.
    overview.showMode(2);
    overview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overview));
    QCoreApplication::processEvents();
    QChart* chart = overview.chartView()->chart();
    auto* count = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(count);
    // Ticks are recomputed from the axis itself. The test thus checks where the grid lines are
    // drawn, not a stored setting.
    const QList<double> ticks = tickValues(count);
    QVERIFY2(ticks.size() >= 2, qPrintable(QString::number(ticks.size())));
    for (double tick : ticks)
        QCOMPARE(tick, std::round(tick));
    // The axis maximum must itself carry a tick, so the top grid line has a label.
    QVERIFY(ticks.contains(count->max())); // the top gridline is labelled

    // The tallest bar's top is where the count axis puts its count.
    auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
    QVERIFY(series);
    QCOMPARE(series->barSets().value(0)->at(7), double(rounds));
    qreal tallestTop = 1e9;
    // Bars are taken to be the visible rectangles narrower than 100 pixels; the wider ones, such
    // as the plot area, are left out. The smallest scene y among them is the top of the tallest
    // bar.
    for (QGraphicsItem* item : overview.chartView()->scene()->items()) {
        if (auto* bar = dynamic_cast<QGraphicsRectItem*>(item);
            bar && bar->isVisible() && bar->rect().width() < 100)
            tallestTop = std::min(tallestTop, bar->mapToScene(bar->rect().topLeft()).y());
    }
    // The position where the count axis puts the value "rounds" at index 7. The tallest bar's top
    // must lie within 1.5 pixels of it, so bar height and axis scale agree.
    const qreal countTop = chart->mapToPosition(QPointF(7, rounds), series).y();
    QVERIFY2(std::abs(tallestTop - countTop) < 1.5,
             qPrintable(QStringLiteral("%1 vs %2").arg(tallestTop).arg(countTop)));
    const QStringList texts = chartTexts(overview.chartView());
    QVERIFY2(texts.contains(QStringLiteral("100")) && !cutShort(texts),
             qPrintable(texts.join(QLatin1Char('|'))));
}

void MarkloWindowTest::trendShowsRoundsOnWholeTicksAndASingleRoundWhole_data()
{
    // For example, the row "a term" plays 23 rounds of mode 2 beside one round of mode 1. It
    // expects dynamic ticks every 5, so 5, 10, 15, 20 and no tick at 1.
    QTest::addColumn<int>("played"); // rounds of Addition, beside one round of another mode
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("one round") << 1 << QList<double>{1};
    QTest::newRow("four rounds") << 4 << QList<double>{1, 2, 3, 4};
    QTest::newRow("a term") << 23 << QList<double>{5, 10, 15, 20};
}

void MarkloWindowTest::trendShowsRoundsOnWholeTicksAndASingleRoundWhole()
{
    QFETCH(int, played);
    QFETCH(QList<double>, ticks);
    // One mode-1 round with a full score comes first. The played rounds of mode 2 follow it, with
    // ids starting at 2.
    std::vector<StoredResult> rounds = {playedRound(1, QStringLiteral("Ann"), 1, 10)};
    for (int i = 1; i <= played; ++i)
        rounds.push_back(playedRound(i + 1, QStringLiteral("Ann"), 2, i % 11));
    PupilPage page(QStringLiteral("Ann"), rounds);
    QChart* chart = page.trendView()->chart();
    auto* roundAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(roundAxis);
    QCOMPARE(tickValues(roundAxis), ticks);
    // Round 1 (the only one of its mode, at 100 %) and the last lie inside the plot, not on
    // its edge.
    auto* percentAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // The round axis starts below 1 and ends past the last round, and the percent axis reaches
    // below 0 and past 100. This keeps the 100% point of round 1 and the last point off the plot
    // edge.
    QVERIFY(roundAxis->min() < 1 && roundAxis->max() > played);
    QVERIFY(percentAxis->min() < 0 && percentAxis->max() > 100);
    QVERIFY(tickValues(percentAxis).contains(100));
}

void MarkloWindowTest::pupilPageAndOverviewFollowNewResults()
{
    MarkloWindow window;
    QVERIFY(test::opened(window, sqlite(QStringLiteral("live.sqlite"))));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 4));
    QTRY_COMPARE(window.model()->rowCount(), 1);
    // QPointer turns null once the page or the overview is deleted. The check after closing them
    // relies on that.
    QPointer<PupilPage> page = window.showPupilPage(QStringLiteral("Ann"));
    QPointer<ClassOverviewWindow> overview = window.showClassOverview();
    QCOMPARE(page->roundsTable()->rowCount(), 1);
    // With one result stored, the overview title counts one round.
    QVERIFY(overview->chartView()->chart()->title().contains(QStringLiteral("rounds 1")));

    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 8));
    window.acceptReport(report(QStringLiteral("Bob"), kAddition, 6));
    QTRY_COMPARE(window.model()->rowCount(), 3);
    // Ann's page gains only Ann's new round. Bob's report changes the overview but not her page.
    QTRY_COMPARE(page->roundsTable()->rowCount(), 2);
    QCOMPARE(page->roundsTable()->item(0, 2)->text(), QStringLiteral("8 / 10"));
    // Ann's average is (4 + 8) / 2 = 6 out of 10, shown as 60%. The overview title counts all
    // three rounds, Bob's included.
    QCOMPARE(page->figuresTable()->item(0, 4)->text(), QStringLiteral("60%"));
    QVERIFY2(overview->chartView()->chart()->title().contains(QStringLiteral("rounds 3")),
             qPrintable(overview->chartView()->chart()->title()));
    page->close();
    overview->close();
    // Closing deletes both windows, so both pointers turn null.
    QTRY_VERIFY(!page && !overview);
    // A report that arrives after the pages are gone must still be stored and shown in the window.
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 9)); // nothing left to update
    QTRY_COMPARE(window.model()->rowCount(), 4);
}

void MarkloWindowTest::statusLineCountsTheRowsShown()
{
    MarkloWindow window;
    QVERIFY(test::opened(window, sqlite(QStringLiteral("status.sqlite"))));
    // Ann is sent twice, so a name filter can match two of the three rows.
    for (const char* name : {"Ann", "Bob", "Ann"})
        window.acceptReport(report(QString::fromLatin1(name), kAddition, 5));
    QTRY_COMPARE(window.model()->rowCount(), 3);
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    auto* pupil = window.findChild<QLineEdit*>(QStringLiteral("pupilFilter"));
    QVERIFY2(status->text().startsWith(QStringLiteral("3 of 3 results shown")),
             qPrintable(status->text()));
    // Filtering by "ann" in lower case matches both Ann rows, so the pupil filter ignores case.
    // The status count updates at once, without waiting for a timer.
    pupil->setText(QStringLiteral("ann"));
    QVERIFY2(status->text().startsWith(QStringLiteral("2 of 3 results shown")),
             qPrintable(status->text()));
    // A filter that matches nothing still states the total: 0 of 3.
    pupil->setText(QStringLiteral("nobody"));
    QVERIFY2(status->text().startsWith(QStringLiteral("0 of 3 results shown")),
             qPrintable(status->text()));
}

void MarkloWindowTest::searchBoxKeepsAUsableWidth()
{
    const DatabaseTarget target = sqlite(QStringLiteral("search-width.sqlite"));
    {
        ResultStore store;
        QVERIFY(store.open(target));
        // A long lesson name is stored before the window opens, so the lesson filter starts with a
        // wide entry. That entry could squeeze the search box next to it.
        QVERIFY(store.startLesson(QStringLiteral("Equivalent fractions with the whole class, "
                                                 "second half of the term"),
                                  QStringLiteral("Room 4"), QDateTime::currentDateTimeUtc()));
    }
    MarkloWindow window;
    QVERIFY(test::opened(window, target));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pupil = window.findChild<QLineEdit*>(QStringLiteral("pupilFilter"));
    // The box must be at least as wide as the text "Pupil name" in its own font.
    const int usable = pupil->fontMetrics().horizontalAdvance(QStringLiteral("Pupil name"));
    QVERIFY2(pupil->width() >= usable,
             qPrintable(QStringLiteral("%1 < %2").arg(pupil->width()).arg(usable)));
}

void MarkloWindowTest::everyLessonAndDayClearsTheDateRange()
{
    MarkloWindow window;
    QVERIFY(test::opened(window, sqlite(QStringLiteral("every-day.sqlite"))));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 5));
    QTRY_COMPARE(window.model()->rowCount(), 1);
    auto* lessons = window.findChild<QComboBox*>(QStringLiteral("lessonFilter"));
    auto* range = window.findChild<QCheckBox*>(QStringLiteral("dateRangeBox"));
    // The per-day entry for today exists once a result arrived today. Its index is above 0 because
    // item 0 is the entry that clears the filter.
    const int today =
        lessons->findText(QStringLiteral("Day ") + QDate::currentDate().toString(Qt::ISODate));
    QVERIFY(today > 0);
    // Choosing a day switches the date range on. Going back to item 0 switches it off again and
    // shows all rows.
    lessons->setCurrentIndex(today);
    QVERIFY(range->isChecked());
    lessons->setCurrentIndex(0);
    QVERIFY(!range->isChecked());
    QCOMPARE(window.proxy()->rowCount(), 1);
}

void MarkloWindowTest::switchingDatabaseRefillsTheFilters()
{
    const DatabaseTarget first = sqlite(QStringLiteral("switch-first.sqlite"));
    const DatabaseTarget second = sqlite(QStringLiteral("switch-second.sqlite"));
    // Each call opens its own store, starts a lesson at 09:00 UTC on the given day and stores one
    // result of Ann in it at noon. The first database is filled twice, so it holds two "Halves"
    // lessons with one result each.
    const auto fill = [&](const DatabaseTarget& target, const QString& classroom,
                          const QString& lessonName, const QDate& day) {
        ResultStore store;
        QVERIFY(store.open(target));
        const std::optional<Lesson> lesson =
            store.startLesson(lessonName, classroom, QDateTime(day, QTime(9, 0), QTimeZone::utc()));
        QVERIFY(lesson);
        StoredResult result =
            resultFromReport(report(QStringLiteral("Ann"), kAddition, 5), classroom);
        result.lessonId = lesson->id;
        result.receivedUtc = QDateTime(day, QTime(12, 0), QTimeZone::utc());
        QVERIFY(store.addResult(result));
    };
    fill(first, QStringLiteral("Room 1"), QStringLiteral("Halves"), QDate(2026, 2, 2));
    fill(first, QStringLiteral("Room 1"), QStringLiteral("Halves"), QDate(2026, 2, 2));
    fill(second, QStringLiteral("Room 2"), QStringLiteral("Thirds"), QDate(2026, 2, 3));

    MarkloWindow window;
    QVERIFY(test::opened(window, first));
    auto* classrooms = window.findChild<QComboBox*>(QStringLiteral("classroomFilter"));
    auto* lessons = window.findChild<QComboBox*>(QStringLiteral("lessonFilter"));
    // MatchContains finds the first "Halves" entry, so only that lesson's single result stays
    // shown.
    lessons->setCurrentIndex(lessons->findText(QStringLiteral("Halves"), Qt::MatchContains));
    QCOMPARE(window.proxy()->rowCount(), 1);
    // The first database's second row has an id the second database does not use.
    // A read of the first database still on its way when the second one opens.
    window.storeQueue()->readAfter(0);
    // StoreQueue::stored would fire if the switch copied any result. The box that offers the copy
    // is answered with "skip", so the count must stay zero.
    QSignalSpy copyOffered(window.storeQueue(), &StoreQueue::stored);
    test::clickInNextBox(QStringLiteral("skipCopyButton"));
    QVERIFY(test::switched(window, second));
    // The wait lets the stale read of the first database arrive. The checks below then show it was
    // dropped rather than merged into the second database's data.
    QTest::qWait(300);
    // The classroom choices come only from the second database. None of the first database's
    // entries survive the switch.
    QCOMPARE(comboEntries(classrooms), QStringList{QStringLiteral("Room 2")});
    const QStringList periods = comboEntries(lessons);
    QVERIFY2(periods.join(QLatin1Char('|')).contains(QStringLiteral("Thirds")) &&
                 periods.contains(QStringLiteral("Day 2026-02-03")),
             qPrintable(periods.join(QLatin1Char('|'))));
    QVERIFY2(!periods.join(QLatin1Char('|')).contains(QStringLiteral("Halves")) &&
                 !periods.contains(QStringLiteral("Day 2026-02-02")),
             qPrintable(periods.join(QLatin1Char('|'))));
    QCOMPARE(lessons->currentIndex(), 0); // the first database's lesson is no longer chosen
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(window.proxy()->rowCount(), 1);
    // The one row shown is the second database's result from Room 2. No row of the first database
    // is mixed in.
    QCOMPARE(window.model()->resultAt(0).classroom, QStringLiteral("Room 2"));
    QCOMPARE(copyOffered.count(), 0);
}

void MarkloWindowTest::switchingDatabaseCopiesTheResultsOnce()
{
    const DatabaseTarget first = sqlite(QStringLiteral("copy-first.sqlite"));
    const DatabaseTarget second = sqlite(QStringLiteral("copy-second.sqlite"));
    // One report kept in both databases under the same 64-character digest. Copying must recognise
    // it and not add it a second time.
    StoredResult shared =
        resultFromReport(report(QStringLiteral("Ann"), kAddition, 5), QStringLiteral("Room 1"));
    shared.reportDigest = QString(64, QLatin1Char('a'));
    StoredResult old =
        resultFromReport(report(QStringLiteral("Bob"), kReduce, 7), QStringLiteral("Room 1"));
    // A result stored only in the first database, with no digest. It is the one result the copy
    // has to carry over.
    old.reportDigest.clear(); // kept before Marklo noted the digest
    for (const DatabaseTarget& target : {first, second}) {
        ResultStore store;
        QVERIFY(store.open(target));
        StoredResult copy = shared;
        QVERIFY(store.addResult(copy)); // both programs received this report
    }
    {
        ResultStore store;
        QVERIFY(store.open(first));
        QVERIFY(store.addResult(old));
    }
    // Each answer is armed before the switch that asks the question, because the box is modal.
    const auto answer = [](const char* button) { test::clickInNextBox(QLatin1String(button)); };
    MarkloWindow window;
    QVERIFY(test::opened(window, first));
    answer("copyResultsButton");
    QVERIFY(test::switched(window, second));
    // After the copy, the second database holds the shared result once and Bob's result once.
    QTRY_COMPARE(window.model()->rowCount(), 2);
    QTRY_COMPARE(window.storeQueue()->waitingCount(), 0);

    // Copied once more: nothing is copied twice.
    answer("skipCopyButton");
    QVERIFY(test::switched(window, first));
    answer("copyResultsButton");
    QVERIFY(test::switched(window, second));
    QTRY_COMPARE(window.storeQueue()->waitingCount(), 0);
    // A short wait after the queue is empty lets any late write land before counting.
    QTest::qWait(100);
    ResultStore reader;
    QVERIFY(reader.open(second));
    QCOMPARE(reader.resultCount(), qint64(2));
    // The same reader opens the first database next. The copy leaves its two rows in place.
    QVERIFY(reader.open(first));
    QCOMPARE(reader.resultCount(), qint64(2));
}

void MarkloWindowTest::closedDatabaseWarnsNothing()
{
    // Any Qt warning matching "database not open" fails the test from here on. The queued read and
    // the closed-store calls below must stay silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("database not open")));
    DatabaseTarget unreachable;
    unreachable.kind = DatabaseTarget::Kind::PostgreSQL;
    unreachable.host = m_dir.filePath(QStringLiteral("no-server-here"));
    unreachable.database = QStringLiteral("marklo");
    MarkloWindow window;
    QVERIFY(!test::opened(window, unreachable));
    // A read queued for a database that never opened.
    window.storeQueue()->readAfter(0);
    // A store that was never opened answers with empty lists, −1 for the count and no lesson.
    ResultStore closed;
    QVERIFY(closed.results().empty());
    QVERIFY(closed.lessons().empty());
    QVERIFY(closed.deletedResults().empty());
    QCOMPARE(closed.resultCount(), qint64(-1));
    QVERIFY(!closed.startLesson(QStringLiteral("L"), QStringLiteral("R"),
                                QDateTime::currentDateTimeUtc()));
    // The wait lets the queued read run while the warning check is still active.
    QTest::qWait(200);
}

void MarkloWindowTest::helpMenuOpensTheGuideAndAbout()
{
    MarkloWindow window;
    auto* help = window.findChild<QMenu*>(QStringLiteral("helpMenu"));
    QVERIFY(help);
    QStringList actions;
    // The ampersands that mark keyboard shortcuts are removed, so the menu texts can be compared
    // as plain words.
    for (QAction* action : help->actions())
        actions << action->text().remove(QLatin1Char('&'));
    QCOMPARE(actions,
             (QStringList{QStringLiteral("Marklo Guide"), QStringLiteral("About Marklo")}));
    window.showGuide();
    auto* guide = window.findChild<MarkloGuide*>(QStringLiteral("markloGuide"));
    QVERIFY(guide);
    // The guide must mention the key file by its file name.
    QVERIFY(guide->browser()->toPlainText().contains(QStringLiteral("MarkloKeyFile")));
    guide->close();

    QString about;
    // showAbout opens a modal box and blocks. The zero timer queued before it reads the text and
    // accepts the box from inside that loop.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        about = box->text();
        box->accept();
    });
    window.showAbout();
    QVERIFY2(about.contains(QStringLiteral("Marklo")), qPrintable(about));
}

void MarkloWindowTest::savingACopyWithoutAKeyFileSaysWhy()
{
    // Built with an empty argument, the dialog has no key file. Pressing "copy" must then explain
    // why instead of doing nothing.
    KeyFileDialog dialog({});
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("keyFileMessage"));
    dialog.findChild<QPushButton*>(QStringLiteral("copyKeyFileButton"))->click();
    QVERIFY2(message->text().contains(QStringLiteral("no key file to copy")),
             qPrintable(message->text()));
}

void MarkloWindowTest::keyFileDialogMakesOpensAndCopies()
{
    KeyFileDialog dialog({});
    const QString made = m_dir.filePath(QStringLiteral("MarkloKeyFile"));
    // Making a key file also selects it, so the path and the id shown both follow the new file.
    QVERIFY(dialog.makeNewKeyFile(made));
    const QString id = tallimo::readMarkloKeyFile(made).programId;
    // The id is read back from the file written, so the check covers what was stored on disk.
    QVERIFY(id.size() > 4);
    QCOMPARE(dialog.keyFilePath(), made);
    auto* key = dialog.findChild<QLabel*>(QStringLiteral("keyLabel"));
    QVERIFY(key->text().contains(id));
    // A second make on the same path must fail, leaving the existing key as it was.
    QVERIFY(!dialog.makeNewKeyFile(made)); // never overwrites a key in use

    // The copy must carry the same program id as the original.
    QVERIFY(dialog.saveCopy(m_dir.filePath(QStringLiteral("usb-stick-copy"))));
    QCOMPARE(tallimo::readMarkloKeyFile(m_dir.filePath(QStringLiteral("usb-stick-copy"))).programId,
             id);

    QFile notAKey(m_dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notAKey.open(QIODevice::WriteOnly));
    notAKey.write("just one line");
    notAKey.close();
    // A one-line file is refused. The dialog keeps the key it had instead of dropping it.
    QVERIFY(!dialog.useKeyFile(notAKey.fileName()));
    QCOMPARE(dialog.keyFilePath(), made);
    auto* where = dialog.findChild<QLabel*>(QStringLiteral("keyFileWhere"));
    // The dialog also names the system-wide place for the key file.
    QVERIFY(where->text().contains(QStringLiteral("/etc/vumo-tallimo/MarkloKeyFile")));
}

void MarkloWindowTest::keyFileIsReadOrRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Rows with an empty refusal must be accepted. Rows with a refusal must be rejected with that
    // reason in the dialog's message, and again in the board's status line.
    QTest::addColumn<QString>("shown"); // in the dialog's key line, or the refusal when empty
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Latin-1 id") << QByteArray("Marklo\nKlasse-\xe4\n")
                                << "Program id: Klasse-ä\nGroup: 235.122.39.248"
                                << "";
    // The explicit sizes (18 and 17) are needed because QByteArray built from a bare C string
    // stops at the first NUL byte.
    QTest::newRow("NUL byte") << QByteArray("Marklo\nKlasse\0-4b\n", 18) << ""
                              << "is damaged: its second line holds a NUL byte";
    // Line 1 is skipped whatever it holds, as the pupil's program skips it.
    QTest::newRow("NUL byte in line 1") << QByteArray("Mark\0lo\nKlasse-\xe4\n", 17)
                                        << "Program id: Klasse-ä\nGroup: 235.122.39.248"
                                        << "";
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
    // The written size must match, so embedded NUL bytes really reach the file.
    QCOMPARE(file.write(contents), contents.size());
    file.close();

    KeyFileDialog dialog({});
    // useKeyFile returns true exactly for the rows that expect no refusal.
    QCOMPARE(dialog.useKeyFile(file.fileName()), refusal.isEmpty());
    auto* key = dialog.findChild<QLabel*>(QStringLiteral("keyLabel"));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("keyFileMessage"));
    // Accepted rows stop after the key line. The window is only tried with files that are refused.
    if (refusal.isEmpty()) {
        QVERIFY2(key->text().contains(shown), qPrintable(key->text()));
        return;
    }
    QVERIFY2(message->text().contains(refusal), qPrintable(message->text()));

    MarkloWindow window;
    // The class board refuses the same file. Its status line names both the file and the same
    // reason the dialog gave.
    QVERIFY(!window.collectFor(file.fileName()));
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(file.fileName()) && status->text().contains(refusal),
             qPrintable(status->text()));
}

void MarkloWindowTest::removesOnlyThisClassroomsResultsAndRestoresThem()
{
    const DatabaseTarget target = sqlite(QStringLiteral("remove.sqlite"));
    // A result from Room 5 stored directly, before the window opens. addResult writes the new id
    // back into theirs, which the checks below use.
    StoredResult theirs =
        resultFromReport(report(QStringLiteral("Theirs"), kAddition, 4), QStringLiteral("Room 5"));
    {
        ResultStore other;
        QVERIFY(other.open(target));
        QVERIFY(other.addResult(theirs));
    }
    MarkloWindow window;
    // The classroom is set before the database opens, so the test round is stored as Room 4's
    // result.
    window.setClassroom(QStringLiteral("Room 4"));
    QVERIFY(test::opened(window, target));
    window.acceptReport(report(QStringLiteral("Test round"), kAddition, 1));
    QTRY_COMPARE(window.model()->rowCount(), 2);
    // The window's own result is row 1, after the Room 5 row that was already stored.
    const qint64 mine = window.model()->resultAt(1).id;

    ClassBoard* board = window.board();
    // test::answered reports what the board passed to done. Removing another classroom's result is
    // refused, no row goes, and the status line says why.
    QVERIFY(!test::answered([&](auto done) { board->removeResult(theirs.id, done); }));
    QCOMPARE(window.model()->rowCount(), 2);
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY2(status->text().contains(QStringLiteral("another classroom")),
             qPrintable(status->text()));

    QVERIFY(test::answered([&](auto done) { board->removeResult(mine, done); }));
    // Removing its own result leaves only the Room 5 row.
    QCOMPARE(window.model()->rowCount(), 1);
    QCOMPARE(window.model()->resultAt(0).id, theirs.id);
    ResultStore own;
    QVERIFY(own.open(target));
    const std::vector<DeletedResult> deleted = own.deletedResults();
    QCOMPARE(deleted.size(), size_t(1));
    // The removal records the operating system user. The name must not be empty, so it was
    // actually found.
    QCOMPARE(deleted[0].deletedBy, osUserName());
    QVERIFY(!deleted[0].deletedBy.isEmpty());

    // Put back from the list of removed results.
    DeletedResultsDialog dialog(deleted, [&](qint64 id, std::function<void(bool)> done) {
        board->restoreResult(id, done);
    });
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("deletedResultsTable"));
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Test round"));
    list->selectRow(0);
    dialog.findChild<QPushButton*>(QStringLiteral("restoreButton"))->click();
    // A restored result leaves the dialog's list and returns to both the model and the database.
    // The deleted list in the database is then empty.
    QTRY_COMPARE(list->rowCount(), 0);
    QCOMPARE(window.model()->rowCount(), 2);
    QCOMPARE(own.resultCount(), qint64(2));
    QVERIFY(own.deletedResults().empty());
}

void MarkloWindowTest::deleteKeyRemovesOnlyWhenConfirmed_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("rowsLeft");
    // Each row uses its own SQLite file, named by rowsLeft, so the two runs do not share the
    // result.
    QTest::newRow("confirmed") << QMessageBox::Yes << 0;
    QTest::newRow("declined") << QMessageBox::No << 1;
}

void MarkloWindowTest::deleteKeyRemovesOnlyWhenConfirmed()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, rowsLeft);
    MarkloWindow window;
    window.setClassroom(QStringLiteral("Room 4"));
    const DatabaseTarget target = sqlite(QStringLiteral("delete-key-%1.sqlite").arg(rowsLeft));
    QVERIFY(test::opened(window, target));
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 3));
    QTRY_COMPARE(window.model()->rowCount(), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableView*>(QStringLiteral("resultsTable"));
    // The table needs focus for the Delete key to reach it, and a selected row to act on.
    table->setFocus();
    table->selectRow(0);
    QString question;
    // The Delete key opens a modal confirmation and blocks. This queued timer reads the question
    // and presses the row's answer from inside the box's loop.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        box->button(answer)->click();
    });
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY2(question.contains(QStringLiteral("Remove the result of Ann")), qPrintable(question));
    // test::settled waits for the board to finish its removal. A "Yes" then leaves no row in the
    // model or the database, and a "No" leaves one.
    QVERIFY(test::settled(*window.board()));
    QCOMPARE(window.model()->rowCount(), rowsLeft);
    ResultStore own;
    QVERIFY(own.open(target));
    QCOMPARE(own.resultCount(), qint64(rowsLeft));
}

void MarkloWindowTest::filterChoicesGrowWithNewResults()
{
    MarkloWindow window;
    window.setClassroom(QStringLiteral("Room 4"));
    QVERIFY(test::opened(window, sqlite(QStringLiteral("choices.sqlite"))));
    auto* classrooms = window.findChild<QComboBox*>(QStringLiteral("classroomFilter"));
    auto* lessons = window.findChild<QComboBox*>(QStringLiteral("lessonFilter"));
    // In an empty database each filter holds only its clearing entry.
    QCOMPARE(classrooms->count(), 1);
    QCOMPARE(lessons->count(), 1);
    window.acceptReport(report(QStringLiteral("Ann"), kAddition, 3));
    window.acceptReport(report(QStringLiteral("Bob"), kAddition, 4));
    QTRY_COMPARE(window.model()->rowCount(), 2);
    QCOMPARE(classrooms->count(), 2);
    // The classroom entry stores the classroom name as its item data.
    QCOMPARE(classrooms->itemData(1).toString(), QStringLiteral("Room 4"));
    // A result on today's date adds a "Days" heading and today's entry, and no lesson entries,
    // since no lesson was started.
    QCOMPARE(comboEntries(lessons),
             (QStringList{QStringLiteral("Days"),
                          QStringLiteral("Day ") + QDate::currentDate().toString(Qt::ISODate)}));

    // A lesson another classroom started after this window read the lessons, and a result in it.
    ResultStore other;
    // A second connection to the same file stands in for another classroom. It starts a lesson in
    // Room 5 and stores a result in it, dated 2026-01-05.
    QVERIFY(other.open(sqlite(QStringLiteral("choices.sqlite"))));
    const std::optional<Lesson> lesson = other.startLesson(
        QStringLiteral("Fractions"), QStringLiteral("Room 5"), QDateTime::currentDateTimeUtc());
    QVERIFY(lesson);
    StoredResult inLesson =
        resultFromReport(report(QStringLiteral("Cy"), kReduce, 8), QStringLiteral("Room 5"));
    inLesson.lessonId = lesson->id;
    inLesson.receivedUtc = QDateTime(QDate(2026, 1, 5), QTime(10, 0), QTimeZone::utc());
    QVERIFY(other.addResult(inLesson));
    // The window picks up a row it did not write itself. The timeout allows for it to notice the
    // change made by the other connection.
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 3, 5000);
    QCOMPARE(classrooms->count(), 3);
    // The lessons by classroom, then the days, the latest first.
    // The lessons are read again on the storing thread.
    QTRY_COMPARE(lessons->count(), 6);
    QCOMPARE(comboEntries(lessons),
             (QStringList{QStringLiteral("Lessons in Room 5"), lessons->itemText(2),
                          QStringLiteral("Days"),
                          QStringLiteral("Day ") + QDate::currentDate().toString(Qt::ISODate),
                          QStringLiteral("Day 2026-01-05")}));
    // Under its heading, the lesson's name as the teacher gave it.
    QVERIFY(lessons->itemText(2).startsWith(QStringLiteral("Fractions (")));
    // Choosing the lesson shows only its one result.
    lessons->setCurrentIndex(2);
    QCOMPARE(window.proxy()->rowCount(), 1);
}

void MarkloWindowTest::fileDialogNeverOpensTheFilesItLists()
{
    // A database file that cannot be told by its name alone, next to where an export goes.
    QDir folder(m_dir.filePath(QStringLiteral("browsed")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString database = folder.filePath(QStringLiteral("results.db3"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts with the standard SQLite header string, and its name ends in an unusual
    // suffix, so only opening it would reveal what it is. Header and zero padding make 4096 bytes.
    file.write(QByteArray("SQLite format 3") + '\0' + QByteArray(4080, '\0'));
    file.close();
    // Non-blocking, so the read at the end returns −1 at once when no event is queued instead of
    // waiting.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    // IN_OPEN reports every open of this one file.
    QVERIFY(inotify_add_watch(watcher, QFile::encodeName(database).constData(), IN_OPEN) >= 0);

    // askForPath shows a modal dialog. This queued timer drives it from inside its loop: it
    // browses the folder in detail view and types the start of the file's name so the completer
    // lists it.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("saveFileDialog"));
        dialog->setDirectory(folder);
        dialog->setViewMode(QFileDialog::Detail);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClicks(name, folder.filePath(QStringLiteral("res")));
        // After the wait, rejecting the dialog makes askForPath return an empty path.
        QTest::qWait(1500); // the folder's entries, their icons and types, and the completion
        dialog->reject();
    });
    QCOMPARE(askForPath(nullptr, PathPurpose::Save, QStringLiteral("Export"), {},
                        QStringLiteral("CSV files (*.csv)")),
             QString());

    char events[4096];
    // The events buffer is only read to learn whether any event arrived. −1 from the non-blocking
    // read means the queue is empty.
    const ssize_t read = ::read(watcher, events, sizeof events);
    ::close(watcher);
    QCOMPARE(read, ssize_t(-1)); // no event: nothing in this process opened the database
}

QTEST_MAIN(MarkloWindowTest)
#include "MarkloWindowTest.moc"
