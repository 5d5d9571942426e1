// The class list in the class board: names flagged and merged from the table, the class view
// following new results, and the class report as a reader gets it: the text that pdftotext
// finds in the PDF and in a printer's output, and every chart's labels whole.
#include "../core/SampleRound.h"
#include "BoardWaits.h"
#include "ClassListDialog.h"
#include "ClassListStore.h"
#include "ClassOverviewChart.h"
#include "ClassReportPdf.h"
#include "ClassView.h"
#include "ClassViewModel.h"
#include "DisplayText.h"
#include "MarkloTranslations.h"
#include "MarkloWindow.h"
#include "PupilPage.h"
#include "ResultFromRecord.h"
#include "SceneTexts.h"
#include "receiver/ScoreReport.h"

#include <QChart>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tallimo::marklo;

namespace {

// The only classroom used. Every round and every class list below is in it.
const QString kRoom = QStringLiteral("Room 4");
// Read as mode 2 by the record parser.
const QString kAddition = QStringLiteral("Skill Level 4: Addition Practice");
// Read as mode 4 by the record parser.
const QString kReduce = QStringLiteral("Skill Level 3: Reduce Fractions");

// A received report, timed now, as the window's acceptReport takes it. It goes through the same
// parsing as live data.
tallimo::ScoreReport report(const QString& name, const QString& modeLine, int score)
{
    return tallimo::scoreReportOf(
        name + QStringLiteral(",Vumo Tallimo 2.2,") + modeLine +
            QStringLiteral("\nYou scored %1 correct out of 10 questions.,9:41 AM 3/14/26")
                .arg(score),
        QHostAddress(QStringLiteral("10.213.7.1")), 50000, QDateTime::currentDateTimeUtc());
}

// A stored round in kRoom that skips parsing, for reports built straight from results.
StoredResult round(qint64 id, const QString& name, int mode, int score, const QDateTime& when)
{
    return test::sampleRound(id, name, mode, score, kRoom, when);
}

// A class of 45, enough for the summary to run over a page. Pupil i plays Addition three times
// (i % 7, then one and two more, out of 10) and Simple Recognition once (10 - i % 7); every
// ninth pupil has not played; one name is on nobody's list.
struct SampleClass {
    // 45 pupils with ids 1 to 45, in the order they are built.
    ClassList list;
    std::vector<StoredResult> results;
    // One regular expression per summary line, each matched against whole pdftotext lines.
    QStringList expectedLines; // patterns of the summary lines
};

// First names cycle every 9 and surnames advance every 9, so all 45 names differ. The 5 pupils
// with i % 9 == 8 share a first name and never play. The other 40 play 4 rounds each, and one
// off-list name plays once: 161 rounds in all.
SampleClass sampleClass()
{
    static const QStringList firsts = {"Aisha", "Ben",  "Chloé", "Dmitri", "Emeka",
                                       "Fatma", "Gwen", "Hiro",  "Ines"};
    static const QStringList lasts = {"Rahman", "Okafor", "Martin", "Novak", "Lindqvist"};
    SampleClass sample;
    std::vector<ClassPupil> pupils;
    // Local time yesterday, which the screenshot block's day period expects. Round n arrives n
    // minutes after 09:00, so ids and times rise together.
    const QDateTime start(QDate::currentDate().addDays(-1), QTime(9, 0));
    const auto play = [&](const QString& name, int mode, int score) {
        const auto id = static_cast<qint64>(sample.results.size()) + 1;
        sample.results.push_back(round(id, name, mode, score, start.addSecs(id * 60)));
    };
    for (int i = 0; i < 45; ++i) {
        const QString name =
            firsts[i % firsts.size()] + QLatin1Char(' ') + lasts[i / firsts.size()];
        pupils.push_back({i + 1, name, {}});
        // The list spelling at the start of a line, after any indentation, followed by a gap.
        const QString pattern = QStringLiteral("^\\s*%1\\s+").arg(QRegularExpression::escape(name));
        if (i % 9 == 8) {
            // A non-player shows 0 rounds and a dash in every one of the five mode columns.
            sample.expectedLines << pattern + QStringLiteral("0\\s+–\\s+–\\s+–\\s+–\\s+–\\s*$");
            continue;
        }
        // s runs from 0 to 6. The Addition rounds score s, s+1 and s+2, and the single Simple
        // Recognition round scores 10 - s.
        const int s = i % 7;
        // Received in a mixed-up spelling: the list's spelling is what the summary shows.
        const QString received = i % 2 ? name.toUpper() : QStringLiteral("  ") + name;
        for (int k = 0; k < 3; ++k)
            play(received, 2, s + k);
        play(received, 1, 10 - s);
        // Struggling below an average of 50 % over the last three rounds.
        const auto mark = [](int average) {
            return average < 50 ? QStringLiteral(" !") : QString();
        };
        const int recognition = (10 - s) * 10;
        // Each figure triple holds the three-round mean ((s+1)×10) for Addition, and the last and
        // the best, both (s+2)×10. For i = 3 this gives "40 / 50 / 50 !" and "70 / 70 / 70" for
        // Simple Recognition. The flag follows the mean, so it shows for s ≤ 3. Recognition flags
        // only at s = 6, where 40 < 50.
        sample.expectedLines << pattern +
                                    QStringLiteral("4\\s+%1 / %1 / %1%2\\s+–\\s+–\\s+%3 / %4 / "
                                                   "%4%5\\s+–\\s*$")
                                        .arg(recognition)
                                        .arg(mark(recognition))
                                        .arg((s + 1) * 10)
                                        .arg((s + 2) * 10)
                                        .arg(mark((s + 1) * 10));
    }
    // This name is on no list, so the summary marks it with " *" and shows 1 round at 100 in its
    // mode's column.
    play(QStringLiteral("Zed"), 4, 10);
    sample.expectedLines << QStringLiteral(
        "^\\s*Zed \\*\\s+1\\s+–\\s+–\\s+100 / 100 / 100\\s+–\\s+–\\s*$");
    sample.list = ClassList(kRoom, std::move(pupils));
    return sample;
}

// The period text is fixed. With includeRounds the report adds a line for every round after the
// summary.
ClassReportContent contentOf(const SampleClass& sample, bool includeRounds)
{
    ClassReportContent content;
    content.classroom = kRoom;
    content.period = QStringLiteral("Lesson Fractions (2026-03-14 09:00)");
    content.results = sample.results;
    content.classList = sample.list;
    content.includeRounds = includeRounds;
    return content;
}

// The PDF's text, page by page, as pdftotext lays it out.
QStringList pdfPages(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every label under the widget shows its text as written: as plain text, or with nothing in it
// that could be read as markup.
void verifyLabelsArePlain(const QWidget* widget)
{
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            QFAIL(qPrintable(QStringLiteral("%1 reads its text as markup: %2")
                                 .arg(label->objectName(), label->text())));
    }
}

// What a tool tip draws: the text as written, no picture, no link.
void verifyToolTipShows(const QVariant& toolTip, const QString& expected)
{
    QTextDocument drawn;
    drawn.setHtml(toolTip.toString());
    QVERIFY2(drawn.toPlainText().contains(expected), qPrintable(drawn.toPlainText()));
    QVERIFY(!drawn.toHtml().contains(QStringLiteral("<img")));
    QVERIFY(!drawn.toHtml().contains(QStringLiteral("<a ")));
}

// Checks the labels of the modal dialog the next event loop turn opens, then closes it.
void checkNextModal(bool* checked)
{
    QTimer::singleShot(0, [checked] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            checkNextModal(checked);
            return;
        }
        verifyLabelsArePlain(modal);
        *checked = !QTest::currentTestFailed();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

} // namespace

class ClassBoardTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A temporary HOME together with QStandardPaths' test mode keeps the settings and data
        // these tests write away from the user's own.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed: scripts/install-deps.sh installs it");
    }
    void reportHoldsEverySummaryLineAndPageNumber_data();
    void reportHoldsEverySummaryLineAndPageNumber();
    void reportChartsShowEveryTextWhole();
    void tableFlagsUnmatchedNamesAndMergesThem();
    void reportLeavesTheWindowsFontsAlone();
    void namesAreShownAsText_data();
    void namesAreShownAsText();
    // Last: it leaves Marklo speaking French.
    void reportInFrenchKeepsItsAccents();
};

void ClassBoardTest::reportHoldsEverySummaryLineAndPageNumber_data()
{
    // printer paints through a QPrinter set to PDF, while the other rows use the report's own PDF
    // writer. Both must yield the same text.
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("includeRounds");
    QTest::newRow("PDF file, summary only") << false << false;
    QTest::newRow("PDF file with the rounds") << false << true;
    QTest::newRow("printer") << true << true;
}

void ClassBoardTest::reportHoldsEverySummaryLineAndPageNumber()
{
    QFETCH(bool, printer);
    QFETCH(bool, includeRounds);
    const SampleClass sample = sampleClass();
    const ClassReportContent content = contentOf(sample, includeRounds);
    const QString path =
        m_dir.filePath(QStringLiteral("report-%1.pdf").arg(QTest::currentDataTag()));
    if (printer) {
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(path);
        device.setPageSize(QPageSize(QPageSize::A4));
        paintClassReport(device, content);
    } else {
        QString error;
        QVERIFY2(writeClassReportPdf(path, content, &error), qPrintable(error));
    }
    // Setting MARKLO_REPORT_COPY keeps each row's PDF for a look by eye, named after the data tag.
    if (qEnvironmentVariableIsSet("MARKLO_REPORT_COPY"))
        QFile::copy(path, qEnvironmentVariable("MARKLO_REPORT_COPY") + QTest::currentDataTag());

    const QStringList pages = pdfPages(path);
    // The 45-pupil summary is meant to run over several pages. Every page must carry its own
    // header and a "Page n of N" footer, with N counted from the real output.
    QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
    for (int page = 0; page < pages.size(); ++page) {
        const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
        QVERIFY2(pages[page].contains(number),
                 qPrintable(number + QLatin1Char('\n') + pages[page]));
        QVERIFY2(pages[page].contains(QStringLiteral("Class report: Room 4")),
                 qPrintable(pages[page]));
    }
    // 40 pupils × 4 rounds plus the one off-list round give 161. 45 are listed, and 5 never
    // played.
    QVERIFY(pages[0].contains(QStringLiteral("Rounds: 161")));
    QVERIFY(pages[0].contains(QStringLiteral("Pupils on the class list: 45, of whom 40 played")));
    QVERIFY(pages[0].contains(QStringLiteral("Not played: Ines Rahman, Ines Okafor")));

    // Pages are joined so a summary line may fall on any page. Each expected pattern must match a
    // whole line somewhere.
    const QStringList lines = pages.join(QChar('\n')).split(QChar('\n'));
    for (const QString& pattern : sample.expectedLines) {
        const QRegularExpression expected(pattern);
        QVERIFY2(expected.isValid(), qPrintable(pattern));
        const qsizetype found = lines.indexOf(expected);
        QVERIFY2(found >= 0, qPrintable(pattern + QLatin1Char('\n') + pages.join(QChar('\n'))));
    }
    // With the rounds, every round has a line: "Zed" once more, each received spelling too.
    const qsizetype zedLines =
        lines.filter(QRegularExpression(QStringLiteral("^\\s*Zed\\s"))).size();
    // The off-list name has one summary line and, with the rounds included, one round line: 1
    // without the rounds and 2 with them.
    QCOMPARE(zedLines, includeRounds ? 2 : 1);
}

void ClassBoardTest::reportChartsShowEveryTextWhole()
{
    const SampleClass sample = sampleClass();
    // These are the three modes the sample class played.
    for (const int mode : {1, 2, 4}) {
        const std::unique_ptr<QGraphicsScene> scene =
            layOutReportChart(makeDistributionChart(sample.results, mode));
        // Collects the scene's visible texts. The chart title must begin with the mode's name, a
        // "100" label must be present, and no text may be cut, as isCut judges it.
        const QStringList texts = test::visibleTexts(scene.get());
        QVERIFY2(std::any_of(
                     texts.begin(), texts.end(),
                     [&](const QString& text) { return text.startsWith(tallimo::modeName(mode)); }),
                 qPrintable(texts.join(QLatin1Char('|'))));
        // The top score band is labelled whole.
        QVERIFY2(texts.contains(QStringLiteral("100")), qPrintable(texts.join(QLatin1Char('|'))));
        for (const QString& text : texts)
            QVERIFY2(!test::isCut(text), qPrintable(texts.join(QLatin1Char('|'))));
    }
}

void ClassBoardTest::tableFlagsUnmatchedNamesAndMergesThem()
{
    MarkloWindow window;
    DatabaseTarget target;
    // A fresh SQLite file, so the window starts with no results and no class list.
    target.sqlitePath = m_dir.filePath(QStringLiteral("class.sqlite"));
    QVERIFY(test::opened(window, target));
    window.setClassroom(kRoom);
    // The school's export, imported in the class list dialog.
    QFile csv(m_dir.filePath(QStringLiteral("class.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // A semicolon-separated export with a header row. The é is written as its UTF-8 bytes, and the
    // dialog must decode them and join forename and surname.
    csv.write("Forename;Surname;Class\r\nAisha;Rahman;4B\r\nBen;Okafor;4B\r\n"
              "Chlo\xC3\xA9;Martin;4B\r\n");
    csv.close();
    ClassListDialog dialog(window.board());
    QVERIFY(dialog.importFile(csv.fileName()));
    QTRY_COMPARE(dialog.tree()->topLevelItemCount(), 3);
    QCOMPARE(dialog.tree()->topLevelItem(2)->text(0), QStringLiteral("Chloé Martin"));
    // Case and extra spaces differ from the list spelling, yet this report must match the first
    // pupil. The next name matches nobody and is flagged.
    window.acceptReport(report(QStringLiteral(" aisha  RAHMAN"), kAddition, 3));
    window.acceptReport(report(QStringLiteral("Benji"), kAddition, 9));
    QTRY_COMPARE(window.model()->rowCount(), 2);

    const auto unmatchedNames = [&] {
        QStringList names;
        for (int row = 0; row < window.model()->rowCount(); ++row) {
            const QModelIndex pupil = window.model()->index(row, ResultTableModel::Pupil);
            if (pupil.data(ResultTableModel::UnmatchedRole).toBool())
                names << pupil.data().toString();
        }
        return names;
    };
    QCOMPARE(unmatchedNames(), QStringList{"Benji"});
    ClassViewModel* classView = window.classViewModel();
    // The three listed pupils come first, then one row for the unmatched name.
    QCOMPARE(classView->rowCount(), 4); // the three pupils, then Benji
    QCOMPARE(classView->notPlayed(), (QStringList{"Ben Okafor", "Chloé Martin"}));
    // The single round scores 3 out of 10, i.e. 30 %, under 50, so that pupil is listed as
    // struggling in Addition Practice.
    QCOMPARE(classView->struggling(), QStringList{"Aisha Rahman (Addition Practice)"});

    // A pupil's page holds every spelling of the name.
    QString shown;
    // The lookup ignores case and the trailing space. For a name off the list, the shown name
    // stays as it was asked.
    QCOMPARE(window.roundsOfPupil(QStringLiteral("BENJI "), &shown).size(), size_t(1));
    QCOMPARE(shown, QStringLiteral("BENJI "));

    // Benji is Ben: his round is Ben's now, and the table no longer flags it.
    const qint64 ben = classView->classList().pupils()[1].id;
    // addNameToClassList answers through a callback; test::answered waits up to 60 s for it.
    QVERIFY(test::answered([&](auto done) {
        window.board()->addNameToClassList(QStringLiteral("Benji"), ben, done);
    }));
    QCOMPARE(unmatchedNames(), QStringList{});
    QCOMPARE(classView->rowCount(), 3);
    QCOMPARE(classView->notPlayed(), QStringList{"Chloé Martin"});
    const QModelIndex benAddition = classView->index(1, ClassViewModel::columnOfMode(2));
    // Once the alias is added, the 9 out of 10 counts for the second pupil, at row 1, as 90 % in
    // the mode-2 column.
    QCOMPARE(benAddition.data().toString(), QStringLiteral("90%"));
    const std::vector<StoredResult> bens = window.roundsOfPupil(QStringLiteral("benji"), &shown);
    QCOMPARE(bens.size(), size_t(1));
    QCOMPARE(bens[0].pupilName, QStringLiteral("Benji")); // stored as received
    QCOMPARE(shown, QStringLiteral("Ben Okafor"));

    // A result arriving shows in the class view at once.
    window.acceptReport(report(QStringLiteral("CHLOE\u0301 martin"), kReduce, 8));
    QTRY_COMPARE(classView->notPlayed(), QStringList{});
    QCOMPARE(classView->index(2, ClassViewModel::columnOfMode(4)).data().toString(),
             QStringLiteral("80%"));
    // The same list the next time Marklo opens the database.
    MarkloWindow again;
    QVERIFY(test::opened(again, target));
    again.setClassroom(kRoom);
    QTRY_COMPARE(again.classViewModel()->rowCount(), 3);

    // Runs only when MARKLO_SCREENSHOT_DIR is set. It grabs the class view, a pupil page and the
    // class overview from the sample class held in memory models.
    if (qEnvironmentVariableIsSet("MARKLO_SCREENSHOT_DIR")) {
        const QDir folder(qEnvironmentVariable("MARKLO_SCREENSHOT_DIR"));
        const SampleClass sample = sampleClass();
        ResultTableModel results;
        results.addResults(sample.results, false);
        ClassViewModel model(&results);
        model.setClassList(sample.list);
        model.setPeriod(0, QDate::currentDate().addDays(-1));
        ClassView view(&model);
        view.setPeriodText(
            QStringLiteral("Day %1").arg(QDate::currentDate().addDays(-1).toString(Qt::ISODate)));
        view.resize(1000, 560);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grab().save(folder.filePath(QStringLiteral("class-view.png")));
        std::vector<StoredResult> aisha;
        for (const StoredResult& r : sample.results)
            if (sample.list.match(r.pupilName) == 1)
                aisha.push_back(r);
        PupilPage page(QStringLiteral("Aisha Rahman"), aisha);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.grab().save(folder.filePath(QStringLiteral("pupil-page.png")));
        ClassOverviewWindow overview(sample.results);
        overview.showMode(tallimo::AdditionPractice);
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        overview.grab().save(folder.filePath(QStringLiteral("class-overview.png")));
    }
}

void ClassBoardTest::reportLeavesTheWindowsFontsAlone()
{
    MarkloWindow window;
    DatabaseTarget target;
    target.sqlitePath = m_dir.filePath(QStringLiteral("fonts.sqlite"));
    QVERIFY(test::opened(window, target));
    window.setClassroom(kRoom);
    // Enough rounds in two modes for the report's charts.
    for (int n = 0; n < 12; ++n)
        window.acceptReport(
            report(QStringLiteral("Pupil %1").arg(n % 4), n % 2 ? kAddition : kReduce, n % 11));
    QTRY_COMPARE(window.model()->rowCount(), 12);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // What a drop-down and a context menu draw their entries with.
    const auto entryHeights = [&window] {
        auto* classrooms = window.findChild<QComboBox*>(QStringLiteral("classroomFilter"));
        // The popup is shown so the view has laid out a real row before it is measured.
        classrooms->showPopup();
        const int popup = classrooms->view()->sizeHintForRow(0);
        classrooms->hidePopup();
        QMenu menu;
        menu.addAction(QStringLiteral("Remove Result..."));
        menu.popup(QPoint(10, 10));
        const int shown = menu.actionGeometry(menu.actions().first()).height();
        menu.hide();
        return QList<int>{popup,
                          QFontInfo(classrooms->view()->font()).pixelSize(),
                          menu.sizeHint().height(),
                          shown,
                          QFontInfo(menu.font()).pixelSize(),
                          QFontInfo(QApplication::font()).pixelSize()};
    };
    const QList<int> before = entryHeights();
    window.exportPdf(m_dir.filePath(QStringLiteral("fonts.pdf")));
    QCOMPARE(entryHeights(), before);
}

void ClassBoardTest::namesAreShownAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("heading") << QStringLiteral("<h1><font color=red>HUGE RED</font></h1>");
    QTest::newRow("picture") << QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\">");
    QTest::newRow("link") << QStringLiteral("<a href=\"file:///etc/passwd\">Open me</a>");
    QTest::newRow("bold") << QStringLiteral("<b>bold</b> & <i>co</i>");
    QTest::newRow("bidi controls") << QStringLiteral("\u202Egnp.exe\u202C <b>Pupil</b>");
    // 3007 characters, longer than the 2000 the tool tips keep.
    QTest::newRow("very long") << QStringLiteral("<u>%1</u>").arg(QString(3000, QChar('W')));
}

void ClassBoardTest::namesAreShownAsText()
{
    QFETCH(QString, name);
    MarkloWindow window;
    DatabaseTarget target;
    target.sqlitePath =
        m_dir.filePath(QStringLiteral("names-%1.sqlite").arg(QTest::currentDataTag()));
    QVERIFY(test::opened(window, target));
    window.setClassroom(kRoom);
    // Three rounds at 0 give a mean of 0, so the name is sure to appear on the struggling line.
    for (int score : {0, 0, 0})
        window.acceptReport(report(name, kAddition, score));
    QTRY_COMPARE(window.model()->rowCount(), 3);
    // The table's form of the name, escaped and cut to 60 characters. Each check below compares
    // against the limit that its place uses.
    const QString shown = visibleText(name, 60);

    // The window, its class view with the "Struggling:" line, and the table's tool tips.
    const QStringList struggling = window.classViewModel()->struggling();
    QCOMPARE(struggling.size(), 1);
    // The struggling list holds the name as received, cut to 40 characters. The label must instead
    // show the escaped form.
    QVERIFY(struggling.first().startsWith(name.left(40)));
    auto* strugglingLine = window.findChild<QLabel*>(QStringLiteral("strugglingLine"));
    QVERIFY(strugglingLine->text().contains(shown));
    verifyLabelsArePlain(&window);
    const QModelIndex pupil = window.model()->index(0, ResultTableModel::Pupil);
    verifyToolTipShows(pupil.data(Qt::ToolTipRole), visibleText(name, 2000));
    verifyToolTipShows(window.classViewModel()->index(0, 0).data(Qt::ToolTipRole),
                       visibleText(name, 2000));

    // The pupil's page.
    PupilPage* page = window.showPupilPage(name);
    verifyLabelsArePlain(page);
    // The page cuts at 40 characters. chopped(1) drops the last character, which is the ellipsis
    // when the name was cut, so a shorter name checks only its start.
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("pupilName"))
                ->text()
                .startsWith(visibleText(name, 40).chopped(1)));
    page->close();

    // The dialogs that name the pupil: removing the result, putting the name on the list.
    auto* table = window.findChild<QTableView*>(QStringLiteral("resultsTable"));
    table->setCurrentIndex(table->model()->index(0, 0));
    bool checked = false;
    checkNextModal(&checked);
    // The confirmation is rejected by checkNextModal, so all three rows must remain.
    window.removeSelectedResult();
    QVERIFY(checked);
    QCOMPARE(window.model()->rowCount(), 3);
    checked = false;
    checkNextModal(&checked);
    // Rejecting the dialog makes askPupilForName return false.
    QVERIFY(!askPupilForName(&window, name, window.classViewModel()->classList()));
    QVERIFY(checked);

    // The report prints the name as written.
    const QString path =
        m_dir.filePath(QStringLiteral("names-%1.pdf").arg(QTest::currentDataTag()));
    window.exportPdf(path);
    // Compatibility forms undo the ligatures ("fi") that pdftotext reads back.
    const QString printed =
        pdfPages(path).join(QChar('\n')).normalized(QString::NormalizationForm_KC);
    // Only the first 12 characters are compared, enough to tell markup printed as text from markup
    // interpreted.
    QVERIFY2(printed.contains(shown.left(12)), qPrintable(printed.left(2000)));
}

void ClassBoardTest::reportInFrenchKeepsItsAccents()
{
    QVERIFY(installMarkloTranslations({QStringLiteral("fr-FR")}));
    // Skips rather than fails while the report is not yet in the French catalogue, by checking
    // whether one key title is still English.
    if (QCoreApplication::translate("tallimo::marklo", "Class report") ==
        QLatin1String("Class report"))
        QSKIP("Marklo's French catalogue does not translate the report yet");

    const QString path = m_dir.filePath(QStringLiteral("report-fr.pdf"));
    QString error;
    QVERIFY2(writeClassReportPdf(path, contentOf(sampleClass(), true), &error), qPrintable(error));
    const QStringList pages = pdfPages(path);
    QVERIFY(pages.size() >= 4);

    // French sets a no-break space before a colon; the text may come out with either space.
    const QString colon = QStringLiteral("[ \\x{00A0}]:");
    // Whole lines, as pdftotext lays them out; the date as French writes it.
    const QStringList headings = {QStringLiteral("Bilan de classe"),
                                  QStringLiteral("Classe%1 Room 4").arg(colon),
                                  QStringLiteral("Séries%1 161").arg(colon),
                                  QStringLiteral("Imprimé le \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"),
                                  QStringLiteral("Élèves"),
                                  QStringLiteral("Élève\\s+Mode\\s+Score\\s+Reçu"),
                                  QStringLiteral("Page 1 sur %1").arg(pages.size())};
    const QStringList lines = pages.join(QChar('\n')).split(QChar('\n'));
    for (const QString& heading : headings) {
        const QRegularExpression expected(QStringLiteral("^\\s*%1\\s*$").arg(heading));
        QVERIFY2(expected.isValid(), qPrintable(heading));
        QVERIFY2(lines.indexOf(expected) >= 0, qPrintable(heading));
    }
    // Every page repeats the French header with the classroom name.
    for (const QString& page : pages)
        QVERIFY2(page.contains(
                     QRegularExpression(QStringLiteral("Bilan de classe%1 Room 4").arg(colon))),
                 qPrintable(page));
}

QTEST_MAIN(ClassBoardTest)
#include "ClassBoardTest.moc"
