// The live table's model and its filters, and the figures and export built on the results.
#include "CsvExport.h"
#include "MarkloTranslations.h"
#include "ModeStatistics.h"
#include "PeriodChoice.h"
#include "ResultFilterProxy.h"
#include "ResultFromRecord.h"
#include "ResultTableModel.h"
#include "SampleRound.h"
#include "StatusLine.h"

#include <QBuffer>
#include <QFontInfo>
#include <QRawFont>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

using namespace tallimo::marklo;

namespace {

// Forwards to sampleRound, which fixes the total at 10 and sets a fixed sender and time text, and
// stores `received` converted to UTC. Every score in these tests is therefore out of 10, and a
// score of 7 reads as 70 %.
StoredResult result(qint64 id, const QString& name, int mode, int score, const QString& classroom,
                    const QDateTime& received, qint64 lessonId = 0)
{
    return test::sampleRound(id, name, mode, score, classroom, received, lessonId);
}

// Local time with no zone given. The rows store it converted to UTC, so the date filters must map
// it back to 2026-03-09 for the "one day" row to match ids 1 and 2.
const QDateTime kMonday(QDate(2026, 3, 9), QTime(10, 0));

// Four rows built to exercise each filter. Ids 1 and 4 share a name, mode 2 and Room 4, and have
// no lesson. Id 2 is mode 4 in lesson 5 at the same moment as id 1. Id 3 is mode 2, in Room 7 and
// lesson 5, one day later, and its name starts with the name of id 1. Id 4 comes three days after
// Monday.
std::vector<StoredResult> classResults()
{
    return {result(1, QStringLiteral("Ann"), 2, 7, QStringLiteral("Room 4"), kMonday.toUTC()),
            result(2, QStringLiteral("Bob"), 4, 10, QStringLiteral("Room 4"), kMonday.toUTC(), 5),
            result(3, QStringLiteral("Anneke"), 2, 3, QStringLiteral("Room 7"),
                   kMonday.addDays(1).toUTC(), 5),
            result(4, QStringLiteral("Ann"), 2, 9, QStringLiteral("Room 4"),
                   kMonday.addDays(3).toUTC())};
}

// Reads the id from column 0 in proxy row order, so each expected list also depends on the sort
// that the caller set.
QStringList shownIds(const ResultFilterProxy& proxy)
{
    QStringList ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids << proxy.index(row, 0).data(ResultTableModel::ResultIdRole).toString();
    return ids;
}

} // namespace

class ResultModelsTest : public QObject {
    Q_OBJECT

private slots:
    // The shown texts compared below, such as mode names and the status line, need the catalogue
    // installed first. A failure here stops the whole run.
    void initTestCase() { QVERIFY(installMarkloTranslations()); }
    void readsModeAndScoreFromTheRecord_data();
    void readsModeAndScoreFromTheRecord();
    void filtersCombine_data();
    void filtersCombine();
    void sortsScoresByValueNotText();
    void highlightsNewRowsForAMoment();
    void ignoresRowsItAlreadyHas();
    void figuresPerModeAreLastBestAverage();
    void csvIsUtf8WithBomAndNeutralised();
    void controlCharactersShowInAFormTheFontDraws_data();
    void controlCharactersShowInAFormTheFontDraws();
    void periodsListLessonsNewestFirstByClassroomThenDays();
    void statusLineCountsInWholeWords_data();
    void statusLineCountsInWholeWords();
};

// Each record is the wire form: name, product, mode line and score line joined by a line break,
// then the time text. The mode number comes from the mode line, and score and total come from the
// "You scored" sentence. Wherever a part cannot be read, it falls back to 0 for mode or -1 for
// score and total.
void ResultModelsTest::readsModeAndScoreFromTheRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    // The reduce-fractions line reads as mode 4, the same number the mode table in ResultStoreTest
    // gives it. The score line gives 8 out of 10.
    QTest::newRow("plain") << QStringLiteral("Zoë,Vumo Tallimo 2.2,Skill Level 3: Reduce "
                                             "Fractions\nYou scored 8 correct out of 10 "
                                             "questions.,9:41 AM 3/14/26")
                           << QStringLiteral("Zoë") << 4 << 8 << 10;
    // The name keeps its comma and line break, so the fields are not found by splitting on every
    // comma. The CRLF before the score line is also accepted, and a score of 0 is a real score,
    // not the -1 of "unreadable".
    QTest::newRow("comma and line break in the name")
        << QStringLiteral("A, b\nc,Vumo Tallimo 2.2,Skill Level 2: Estimate Fractional "
                          "Values\r\nYou scored 0 correct out of 10 questions.,09:41 14.03.26")
        << QStringLiteral("A, b\nc") << 5 << 0 << 10;
    // An unknown mode line gives mode 0. A score line without numbers leaves both score and total
    // at -1, never a partial value.
    QTest::newRow("unknown mode line, no score")
        << QStringLiteral("Kim,Vumo Tallimo 2.2,Level 9\nYou scored lots,now")
        << QStringLiteral("Kim") << 0 << -1 << -1;
    // An eleven-digit count is rejected as a whole, not clamped. The mode is still read, but score
    // and total both fall back to -1.
    QTest::newRow("score with too many digits")
        << QStringLiteral("Kim,Vumo Tallimo 2.2,Skill Level 1: Simple Recognition\nYou scored "
                          "99999999999 correct out of 10 questions.,now")
        << QStringLiteral("Kim") << 1 << -1 << -1;
}

void ResultModelsTest::readsModeAndScoreFromTheRecord()
{
    QFETCH(QString, record);
    // The sender comes in as an IPv4-mapped IPv6 address, and the port and receipt time play no
    // part in the checks.
    const StoredResult r = resultFromReport(
        tallimo::scoreReportOf(record, QHostAddress(QStringLiteral("::ffff:10.0.0.7")), 50000,
                               QDateTime::currentDateTimeUtc()),
        QStringLiteral("Room 4"));
    QTEST(r.pupilName, "name");
    QTEST(r.mode, "mode");
    QTEST(r.score, "score");
    QTEST(r.total, "total");
    // The mapped prefix is dropped, so the sender is stored as the plain dotted IPv4 form.
    QCOMPARE(r.sender, QStringLiteral("10.0.0.7"));
    QCOMPARE(r.classroom, QStringLiteral("Room 4"));
}

// Mode 0, an empty string, lesson 0 and an invalid date each mean "no filter on this field", and
// the filters that are set must all match. The expected ids are in received order. The name filter
// is case-blind and matches part of a name, so "anN" finds ids 1, 3 and 4 but not 2. Adding mode 2
// and Room 4 drops id 3, which is in Room 7. The date range includes both ends, and a missing end
// leaves it open.
void ResultModelsTest::filtersCombine_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("classroom");
    QTest::addColumn<qint64>("lesson");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("ids");
    const QDate monday = kMonday.date();
    QTest::newRow("none") << QString() << 0 << QString() << qint64(0) << QDate() << QDate()
                          << QStringList{"1", "2", "3", "4"};
    QTest::newRow("part of a name, any case")
        << QStringLiteral("anN") << 0 << QString() << qint64(0) << QDate() << QDate()
        << QStringList{"1", "3", "4"};
    QTest::newRow("name and mode and classroom")
        << QStringLiteral("ann") << 2 << QStringLiteral("Room 4") << qint64(0) << QDate() << QDate()
        << QStringList{"1", "4"};
    QTest::newRow("lesson") << QString() << 0 << QString() << qint64(5) << QDate() << QDate()
                            << QStringList{"2", "3"};
    QTest::newRow("one day") << QString() << 0 << QString() << qint64(0) << monday << monday
                             << QStringList{"1", "2"};
    QTest::newRow("open-ended range") << QString() << 0 << QString() << qint64(0)
                                      << monday.addDays(1) << QDate() << QStringList{"3", "4"};
}

void ResultModelsTest::filtersCombine()
{
    QFETCH(QString, pupil);
    QFETCH(int, mode);
    QFETCH(QString, classroom);
    QFETCH(qint64, lesson);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    ResultTableModel model;
    ResultFilterProxy proxy;
    proxy.setSourceModel(&model);
    // The sort is set before any row exists. The proxy must therefore keep newly added rows in
    // order by itself; ids 1 and 2 share a timestamp, and the expected lists put 1 first.
    proxy.sort(ResultTableModel::Received, Qt::AscendingOrder);
    // false loads the rows as history, without the fresh highlight that true gives to live
    // arrivals (see highlightsNewRowsForAMoment).
    model.addResults(classResults(), false);
    proxy.setPupilFilter(pupil);
    proxy.setModeFilter(mode);
    proxy.setClassroomFilter(classroom);
    proxy.setLessonFilter(lesson);
    proxy.setDateRange(from, to);
    QTEST(shownIds(proxy), "ids");
    // A row arriving later obeys the filters already set.
    model.addResults({result(9, QStringLiteral("Zed"), 3, 1, QStringLiteral("Room 9"),
                             kMonday.addDays(30).toUTC())},
                     true);
    QCOMPARE(shownIds(proxy).contains(QStringLiteral("9")),
             pupil.isEmpty() && mode == 0 && classroom.isEmpty() && lesson == 0 && !to.isValid());
}

// The Score column shows "n / 10". With row 0 raised to 10, the scores are 10, 10, 3 and 9, and a
// descending sort by value gives 10, 10, 9, 3. Sorted as text, "10 / 10" would fall below "9 / 10"
// and "3 / 10".
void ResultModelsTest::sortsScoresByValueNotText()
{
    ResultTableModel model;
    ResultFilterProxy proxy;
    proxy.setSourceModel(&model);
    std::vector<StoredResult> results = classResults();
    results[0].score = 10; // "10 / 10" sorts before "9 / 10" as text
    model.addResults(results, false);
    proxy.sort(ResultTableModel::Score, Qt::DescendingOrder);
    QCOMPARE(proxy.index(0, ResultTableModel::Score).data().toString(), QStringLiteral("10 / 10"));
    QCOMPARE(proxy.index(2, ResultTableModel::Score).data().toString(), QStringLiteral("9 / 10"));
    QCOMPARE(proxy.index(3, ResultTableModel::Score).data().toString(), QStringLiteral("3 / 10"));
}

void ResultModelsTest::highlightsNewRowsForAMoment()
{
    ResultTableModel model;
    // 100 ms keeps the wait below short, and the 2000 ms timeout leaves room on a slow machine.
    model.setHighlightMs(100);
    model.addResults(classResults(), false);
    // History rows never start fresh, so neither the role nor a background colour is set for them.
    QVERIFY(!model.index(0, 0).data(ResultTableModel::FreshRole).toBool());
    QVERIFY(!model.index(0, 0).data(Qt::BackgroundRole).isValid());
    // The spy starts after the history load, so it only counts changes from the live row and the
    // end of its highlight.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.addResults({result(7, QStringLiteral("New"), 1, 5, QStringLiteral("Room 4"),
                             QDateTime::currentDateTimeUtc())},
                     true);
    // The live row is appended after the four history rows, so it sits at source row 4.
    const QModelIndex fresh = model.index(4, 0);
    QVERIFY(fresh.data(ResultTableModel::FreshRole).toBool());
    QVERIFY(fresh.data(Qt::BackgroundRole).isValid());
    QTRY_VERIFY_WITH_TIMEOUT(!fresh.data(ResultTableModel::FreshRole).toBool(), 2000);
    QVERIFY(!fresh.data(Qt::BackgroundRole).isValid());
    // The highlight ending must be announced with dataChanged; otherwise views keep drawing the
    // stale background.
    QVERIFY(changed.count() >= 1);
}

// Rows are told apart by id. A second load of the same four ids, even flagged as live, adds
// nothing, and the highest id stays 4.
void ResultModelsTest::ignoresRowsItAlreadyHas()
{
    ResultTableModel model;
    model.addResults(classResults(), false);
    model.addResults(classResults(), true);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.highestId(), qint64(4));
}

void ResultModelsTest::figuresPerModeAreLastBestAverage()
{
    std::vector<StoredResult> results = classResults();
    // A round with score -1, no classroom and no time must not count. Because it is in mode 2, it
    // would otherwise change the mode-2 figures, and it adds no key of its own.
    StoredResult unreadable = result(8, QStringLiteral("X"), 2, -1, {}, {});
    results.push_back(unreadable);
    // The map is keyed by mode and holds only the modes that have readable rounds, here 2 and 4.
    const std::map<int, ModeFigures> figures = figuresPerMode(results);
    QCOMPARE(figures.size(), size_t(2));
    const ModeFigures& addition = figures.at(2);
    QCOMPARE(addition.rounds, 3);
    // Mode 2 has id 1 at 70 %, id 3 at 30 % and id 4 at 90 % in received order. The last and best
    // are therefore 90, the mean is 190 / 3 = 63.3, and the trend keeps that order.
    QCOMPARE(addition.lastPercent, 90.0);
    QCOMPARE(addition.bestPercent, 90.0);
    QCOMPARE(qRound(addition.averagePercent), 63);
    QCOMPARE(addition.trend, (std::vector<double>{70, 30, 90}));
    // distribution is indexed by the raw score out of 10, with one round at each of 7, 3 and 9.
    QCOMPARE(addition.distribution[7], 1);
    QCOMPARE(addition.distribution[3], 1);
    QCOMPARE(addition.distribution[9], 1);
    QCOMPARE(figures.at(4).distribution[10], 1);
}

// A UTF-8 BOM comes first, then a header and one CRLF-ended line per result. A name beginning with
// =, @ or - gets a leading apostrophe, so a spreadsheet reads it as text. Fields containing a
// comma or a quote are quoted, with inner quotes doubled. CR, LF and other control characters are
// written as backslash escapes, so each result stays on one line.
void ResultModelsTest::csvIsUtf8WithBomAndNeutralised()
{
    std::vector<StoredResult> results = classResults();
    results[0].pupilName = QStringLiteral("=HYPERLINK(\"http://evil\";\"Zoë\")");
    results[1].pupilName = QStringLiteral("Ann, \"the\" first\r\nline");
    results[2].pupilName = QStringLiteral("@SUM(1)\x1b[2J");
    results[3].pupilName = QStringLiteral("-1+2");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeResultsCsv(buffer, results));
    const QByteArray csv = buffer.data();
    // These three bytes are the UTF-8 form of U+FEFF. mid(3) below skips them before decoding.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                           "Pupil,Mode,Score,Total,"));
    const QString text = QString::fromUtf8(csv.mid(3));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6); // header, four results, and the empty text after the last CRLF
    QVERIFY2(
        lines[1].startsWith(QStringLiteral("\"'=HYPERLINK(\"\"http://evil\"\";\"\"Zoë\"\")\",")),
        qPrintable(lines[1]));
    // The comma and quotes force quoting, and the line break becomes the four characters \r\n.
    // That keeps the CRLF split above at six parts.
    QVERIFY2(lines[2].startsWith(QStringLiteral("\"Ann, \"\"the\"\" first\\r\\nline\",")),
             qPrintable(lines[2]));
    // With no comma or quote in it, the field stays unquoted, but ESC still becomes the text \x1b.
    QVERIFY2(lines[3].startsWith(QStringLiteral("'@SUM(1)\\x1b[2J,")), qPrintable(lines[3]));
    // The mode column holds the mode's name, not its number: mode 2 shows as "Addition Practice".
    QVERIFY2(lines[4].startsWith(QStringLiteral("'-1+2,Addition Practice,9,10,")),
             qPrintable(lines[4]));
    // No raw ESC may reach the file in any field.
    QVERIFY(!text.contains(QChar(0x1b)));
}

void ResultModelsTest::controlCharactersShowInAFormTheFontDraws_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line break") << QStringLiteral("Ann\r\nBob") << QStringLiteral("Ann\\r\\nBob");
    QTest::newRow("terminal escape")
        << QStringLiteral("\x1b[31mRed\x07") << QStringLiteral("\\x1b[31mRed\\x07");
    QTest::newRow("DEL and C1") << QString::fromUtf16(u"a\u007fb\u009bc")
                                << QStringLiteral("a\\x7fb\\u009bc");
    // Characters that reorder the text would show "evil" as "live".
    QTest::newRow("right-to-left override")
        << QString::fromUtf16(u"\u202Elive") << QStringLiteral("\\u202elive");
    QTest::newRow("isolates and marks") << QString::fromUtf16(u"a\u2067b\u2069c\u200Fd\u061Ce")
                                        << QStringLiteral("a\\u2067b\\u2069c\\u200fd\\u061ce");
    QTest::newRow("empty name") << QString() << QStringLiteral("(no name given)");
    QTest::newRow("only spaces") << QStringLiteral("  ") << QStringLiteral("(no name given)");
    // The store turns NUL into U+FFFD (see ResultStoreTest), so the table receives that character
    // and shows it unchanged.
    QTest::newRow("NUL as stored")
        << QString::fromUtf16(u"a\uFFFDb") << QString::fromUtf16(u"a\uFFFDb");
    // The table cuts names at 60 characters, never in the middle of an escape.
    QTest::newRow("cut before an escape") << QString(59, QLatin1Char('x')) + QStringLiteral("\tyz")
                                          << QString(59, QLatin1Char('x')) + QChar(0x2026);
}

void ResultModelsTest::controlCharactersShowInAFormTheFontDraws()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    ResultTableModel model;
    // One row is enough; only its name is replaced.
    std::vector<StoredResult> results = {classResults().front()};
    results[0].pupilName = name;
    model.addResults(results, false);
    const QString text = model.index(0, ResultTableModel::Pupil).data().toString();
    QCOMPARE(text, shown);

    // Marklo's windows use the font the package depends on.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The test fails outright if DejaVu Sans is not installed, rather than checking glyphs in a
    // substitute font.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    const QRawFont raw = QRawFont::fromFont(font);
    // Every character of the shown form must be drawable, including the ellipsis and U+FFFD, not
    // just the ASCII of the escapes.
    for (const QChar c : text)
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::number(c.unicode(), 16)));
}

void ResultModelsTest::periodsListLessonsNewestFirstByClassroomThenDays()
{
    // All lessons are in March 2026 and in UTC. A `{}` end time marks a lesson that is still open.
    const auto at = [](int day, int hour) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone::utc());
    };
    const std::vector<Lesson> lessons = {
        {1, QStringLiteral("Halves"), QStringLiteral("Room 5"), at(2, 9), at(2, 10)},
        {2, QStringLiteral("Thirds"), QStringLiteral("Room 4"), at(3, 9), at(3, 10)},
        {3, QStringLiteral("Quarters"), QStringLiteral("Room 5"), at(9, 9), {}},
        {4, QStringLiteral("Fifths"), QStringLiteral("Room 4"), at(4, 9), {}},
        {5, QStringLiteral("Sixths"), QStringLiteral("Room 6"), at(5, 9), {}},
    };
    // std::set keeps these days ascending whatever the written order, so the newest-first listing
    // must come from listFor itself.
    const std::set<QDate> days = {QDate(2026, 3, 2), QDate(2026, 3, 9), QDate(2026, 3, 3)};
    QStringList listed;
    for (const PeriodChoice& choice :
         PeriodChoice::listFor(lessons, days, QStringLiteral("Room 4"))) {
        // Each choice becomes one short token, so the whole listing, headings included, compares
        // as a single list.
        switch (choice.kind) {
        case PeriodChoice::Kind::Everything:
            listed << QStringLiteral("every");
            break;
        case PeriodChoice::Kind::Heading:
            listed << QStringLiteral("# ") + choice.text;
            break;
        case PeriodChoice::Kind::Lesson:
            listed << QString::number(choice.lessonId);
            break;
        case PeriodChoice::Kind::Day:
            listed << choice.day.toString(Qt::ISODate);
            break;
        }
    }
    // This classroom's lessons first, then the others by their latest lesson; each newest first.
    QCOMPARE(listed, (QStringList{QStringLiteral("every"), QStringLiteral("# Lessons in Room 4"),
                                  QStringLiteral("4"), QStringLiteral("2"),
                                  QStringLiteral("# Lessons in Room 5"), QStringLiteral("3"),
                                  QStringLiteral("1"), QStringLiteral("# Lessons in Room 6"),
                                  QStringLiteral("5"), QStringLiteral("# Days"),
                                  QStringLiteral("2026-03-09"), QStringLiteral("2026-03-03"),
                                  QStringLiteral("2026-03-02")}));
}

// A count of exactly 1 takes the singular noun, and 0 or more than 1 the plural.
void ResultModelsTest::statusLineCountsInWholeWords_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 0 << 0 << "0 of 0 results shown; 0 malformed datagrams ignored";
    QTest::newRow("one of one") << 1 << 1 << 1
                                << "1 of 1 result shown; 1 malformed datagram ignored";
    QTest::newRow("filtered") << 0 << 317 << 2
                              << "0 of 317 results shown; 2 malformed datagrams ignored";
}

void ResultModelsTest::statusLineCountsInWholeWords()
{
    QFETCH(int, shown);
    QFETCH(int, total);
    QFETCH(int, rejected);
    QFETCH(QString, text);
    // The last two fields of the status input are left default, so only the three counts shape
    // this text.
    QCOMPARE(StatusLine::text({shown, total, rejected, {}, {}}), text);
}

// A GUI application is needed because the control-character test opens fonts; ResultStoreTest runs
// without one.
QTEST_MAIN(ResultModelsTest)
#include "ResultModelsTest.moc"
