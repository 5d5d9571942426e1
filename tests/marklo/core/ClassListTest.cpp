// The class list: which pupil a received name belongs to, names read from a school's export,
// and the class view's figures from a fixed set of results, one of them arriving live.
#include "ClassList.h"

#include "ClassFigures.h"
#include "ClassListImport.h"
#include "ClassViewModel.h"
#include "ResultFromRecord.h"
#include "ResultTableModel.h"
#include "SampleRound.h"

#include <QtTest>

using namespace tallimo::marklo;

namespace {

const QString kRoom = QStringLiteral("Room 4");

ClassList sampleList()
{
    return ClassList(kRoom, {{1, QStringLiteral("Aisha Rahman"), {QStringLiteral("Ash")}},
                             {2, QStringLiteral("Ben Okafor"), {QStringLiteral("aisha rahman")}},
                             {3, QStringLiteral("Jonas Strauß"), {}},
                             {4, QStringLiteral("Chloé Martin"), {}}});
}

StoredResult round(qint64 id, const QString& name, int mode, int score, const QDateTime& received,
                   qint64 lessonId = 0, const QString& classroom = kRoom)
{
    return test::sampleRound(id, name, mode, score, classroom, received, lessonId);
}

// Every cell's text and marks, row by row.
QStringList cellsOf(const ClassViewModel& model)
{
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            cells << QStringLiteral("%1|%2|%3")
                         .arg(cell.data().toString(),
                              cell.data(ClassViewModel::StrugglingRole).toString())
                         .arg(QVariant(cell.data(ClassViewModel::TrendRole).toList())
                                  .toStringList()
                                  .join(QLatin1Char(' ')));
        }
    }
    return cells;
}

} // namespace

class ClassListTest : public QObject {
    Q_OBJECT

private slots:
    void matchesReceivedNamesToPupils_data();
    void matchesReceivedNamesToPupils();
    void readsNamesFromASchoolExport_data();
    void readsNamesFromASchoolExport();
    void strugglingAndTrendFollowTheRule_data();
    void strugglingAndTrendFollowTheRule();
    void classViewShowsStrugglingNotPlayedAndTrendLive();
};

void ClassListTest::matchesReceivedNamesToPupils_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<qint64>("pupil"); // 0: unmatched

    QTest::newRow("exact") << QStringLiteral("Aisha Rahman") << qint64(1);
    QTest::newRow("case and outer spaces") << QStringLiteral("  aISHA rAHMAN ") << qint64(1);
    QTest::newRow("inner runs of white space") << QStringLiteral("Aisha \t  Rahman") << qint64(1);
    QTest::newRow("no-break space (NFKC)") << QStringLiteral("Aisha\u00A0Rahman") << qint64(1);
    QTest::newRow("full-width letters (NFKC)")
        << QStringLiteral("\uFF21\uFF49\uFF53\uFF48\uFF41 Rahman") << qint64(1);
    QTest::newRow("bidi override and pop")
        << QStringLiteral("\u202EAisha Rahman\u202C") << qint64(1);
    QTest::newRow("bidi marks and isolates")
        << QStringLiteral("\u200FAisha\u2066 Rahman\u2069\u200E") << qint64(1);
    QTest::newRow("alias") << QStringLiteral("ASH") << qint64(1);
    // Ben's alias "aisha rahman" loses to Aisha's own name.
    QTest::newRow("own name wins over another's alias")
        << QStringLiteral("aisha rahman") << qint64(1);
    QTest::newRow("full case folding: ß is ss") << QStringLiteral("JONAS STRAUSS") << qint64(3);
    QTest::newRow("capital sharp s") << QStringLiteral("Jonas Strau\u1E9E") << qint64(3);
    QTest::newRow("composed and decomposed accent")
        << QStringLiteral("Chloe\u0301 Martin") << qint64(4);
    QTest::newRow("first name only") << QStringLiteral("Aisha") << qint64(0);
    QTest::newRow("a letter more") << QStringLiteral("Aisha Rahmann") << qint64(0);
    QTest::newRow("accent dropped") << QStringLiteral("Chloe Martin") << qint64(0);
    QTest::newRow("space inside a word") << QStringLiteral("Ai sha Rahman") << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("only a bidi control") << QStringLiteral("\u202E") << qint64(0);
}

void ClassListTest::matchesReceivedNamesToPupils()
{
    QFETCH(QString, received);
    QFETCH(qint64, pupil);
    const ClassList list = sampleList();
    QCOMPARE(list.match(received), pupil);
    // The same name from another classroom belongs to nobody on this list.
    StoredResult elsewhere =
        round(1, received, 2, 5, QDateTime::currentDateTime(), 0, QStringLiteral("Room 7"));
    QCOMPARE(pupilOf(elsewhere, list), qint64(0));
}

void ClassListTest::readsNamesFromASchoolExport_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("text, one name a line, CRLF, blank lines")
        << QByteArray("Aisha Rahman\r\n\r\n  Ben Okafor \r\nChlo\xC3\xA9 Martin")
        << QStringList{"Aisha Rahman", "Ben Okafor", "Chloé Martin"};
    QTest::newRow("UTF-8 byte order mark, repeated spelling left out")
        << QByteArray("\xEF\xBB\xBF"
                      "Aisha Rahman\nAISHA  RAHMAN\nBen Okafor\n")
        << QStringList{"Aisha Rahman", "Ben Okafor"};
    QTest::newRow("Windows-1252") << QByteArray("Chlo\xE9 Martin\nJonas Strau\xDF\n")
                                  << QStringList{"Chloé Martin", "Jonas Strauß"};
    QTest::newRow("CSV with a name column among others")
        << QByteArray(
               "Class,Pupil name,Born\n4B,Aisha Rahman,2015-03-01\n4B,Ben Okafor,2015-07-12\n")
        << QStringList{"Aisha Rahman", "Ben Okafor"};
    QTest::newRow("CSV, surname before forename, quoted comma")
        << QByteArray("Surname,Forename\n\"Rahman\",\"Aisha\"\n\"Okafor, Jr\",Ben\n")
        << QStringList{"Aisha Rahman", "Ben Okafor, Jr"};
    QTest::newRow("semicolons and a doubled quote")
        << QByteArray("First name;Last name\nAisha;Rahman\n\"Ben \"\"B\"\"\";Okafor\n")
        << QStringList{"Aisha Rahman", "Ben \"B\" Okafor"};
    QTest::newRow("tabs without a header: the first column")
        << QByteArray("Aisha Rahman\t4B\nBen Okafor\t4B\n")
        << QStringList{"Aisha Rahman", "Ben Okafor"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void ClassListTest::readsNamesFromASchoolExport()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QCOMPARE(pupilNamesFromFile(file), names);
}

void ClassListTest::strugglingAndTrendFollowTheRule_data()
{
    QTest::addColumn<QList<double>>("percents");
    QTest::addColumn<bool>("struggling"); // by the default rule: below 50 % over the last three
    QTest::addColumn<int>("trend");

    QTest::newRow("no rounds") << QList<double>{} << false << int(Trend::None);
    QTest::newRow("one poor round") << QList<double>{30} << true << int(Trend::None);
    QTest::newRow("exactly 50 % is not below")
        << QList<double>{40, 60, 50} << false << int(Trend::Flat);
    QTest::newRow("only the last three count")
        << QList<double>{100, 100, 100, 40, 40, 60} << true << int(Trend::Down);
    QTest::newRow("poor start, good last three")
        << QList<double>{0, 0, 80, 60, 70} << false << int(Trend::Up);
    QTest::newRow("up and down again is flat")
        << QList<double>{50, 90, 50, 90, 50} << false << int(Trend::Flat);
}

void ClassListTest::strugglingAndTrendFollowTheRule()
{
    QFETCH(QList<double>, percents);
    QFETCH(bool, struggling);
    QFETCH(int, trend);
    const std::vector<double> values(percents.begin(), percents.end());
    QCOMPARE(StrugglingRule().isStruggling(values), struggling);
    QCOMPARE(int(trendOf(values)), trend);
    // A stricter rule reads the same rounds differently.
    const StrugglingRule lastOnly{75, 1};
    QCOMPARE(lastOnly.isStruggling(values), !values.empty() && values.back() < 75);
}

void ClassListTest::classViewShowsStrugglingNotPlayedAndTrendLive()
{
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    const QDateTime today = QDateTime::currentDateTime();
    ResultTableModel results;
    results.addResults(
        {round(1, QStringLiteral("aisha rahman"), 2, 3, yesterday),
         round(2, QStringLiteral("Aisha Rahman "), 2, 4, yesterday),
         round(3, QStringLiteral("ASH"), 2, 5, today, 7),
         round(4, QStringLiteral("Ben Okafor"), 2, 9, yesterday),
         round(5, QStringLiteral("Ben Okafor"), 1, 8, yesterday),
         round(6, QStringLiteral("Zed"), 4, 10, today, 7),
         round(7, QStringLiteral("Chloé Martin"), 2, 1, today, 0, QStringLiteral("Room 7"))},
        false);
    ClassViewModel model(&results);
    model.setClassList(sampleList());
    model.setPeriod(7, {});

    // The list's four pupils in its order, then the name on nobody's list.
    QCOMPARE(model.rowCount(), 5);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    QCOMPARE(names,
             (QStringList{"Aisha Rahman", "Ben Okafor", "Jonas Strauß", "Chloé Martin", "Zed"}));
    const int addition = ClassViewModel::columnOfMode(2);
    QCOMPARE(model.index(0, addition).data().toString(), QStringLiteral("50% \u2197"));
    QCOMPARE(model.index(0, addition).data(ClassViewModel::TrendRole).toList(),
             (QVariantList{30.0, 40.0, 50.0}));
    QVERIFY(model.index(0, addition).data(ClassViewModel::StrugglingRole).toBool());
    QCOMPARE(model.index(0, model.roundsColumn()).data().toInt(), 1);
    QCOMPARE(model.index(1, ClassViewModel::columnOfMode(1)).data().toString(),
             QStringLiteral("80%"));
    QVERIFY(!model.index(1, 0).data(ClassViewModel::StrugglingRole).toBool());
    // Chloé played only in another classroom.
    QVERIFY(model.index(3, addition).data().isNull());
    QCOMPARE(model.notPlayed(), (QStringList{"Ben Okafor", "Jonas Strauß", "Chloé Martin"}));
    QCOMPARE(model.struggling(), QStringList{"Aisha Rahman (Addition Practice)"});
    QVERIFY(model.index(4, model.stateColumn())
                .data()
                .toString()
                .contains(QStringLiteral("not on the class list")));

    // Ben plays in the lesson: he has played now, and is struggling in Addition.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    results.addResults({round(8, QStringLiteral("ben okafor"), 2, 0, today, 7),
                        round(9, QStringLiteral("Ben Okafor"), 2, 2, today, 7)},
                       true);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model.index(1, model.roundsColumn()).data().toInt(), 2);
    QCOMPARE(model.notPlayed(), (QStringList{"Jonas Strauß", "Chloé Martin"}));
    QCOMPARE(model.struggling(),
             (QStringList{"Aisha Rahman (Addition Practice)", "Ben Okafor (Addition Practice)"}));
    QCOMPARE(model.index(1, addition).data().toString(), QStringLiteral("20% \u2198"));
    // A new name on nobody's list takes its place in alphabetical order.
    results.addResults({round(10, QStringLiteral("Yara"), 3, 6, today, 7)}, true);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.index(4, 0).data().toString(), QStringLiteral("Yara"));
    // Rows added as results arrive read as those made from every result at once.
    ClassViewModel fresh(&results);
    fresh.setClassList(sampleList());
    fresh.setPeriod(7, {});
    QCOMPARE(cellsOf(model), cellsOf(fresh));

    // A gentler rule, over the day instead of the lesson.
    model.setStrugglingRule({40, 2});
    model.setPeriod(0, yesterday.date());
    QCOMPARE(model.struggling(), QStringList{"Ben Okafor (Addition Practice)"});
    QCOMPARE(model.notPlayed(), (QStringList{"Jonas Strauß", "Chloé Martin"}));
    QCOMPARE(model.index(0, model.roundsColumn()).data().toInt(), 2);
}

QTEST_MAIN(ClassListTest)
#include "ClassListTest.moc"
