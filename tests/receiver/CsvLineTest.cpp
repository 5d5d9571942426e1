#include "receiver/CsvLine.h"

#include <QTest>

using namespace tallimo;

class CsvLineTest : public QObject {
    Q_OBJECT

private slots:
    void csv_data();
    void csv();
};

void CsvLineTest::csv_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringList{"Anna", "Vumo Tallimo 2.2", "x y"}
                           << "Anna,Vumo Tallimo 2.2,x y";
    QTest::newRow("empty fields") << QStringList{"", "b", ""} << ",b,";
    QTest::newRow("comma") << QStringList{"Smith, Anna", "b"} << "\"Smith, Anna\",b";
    QTest::newRow("quote") << QStringList{"Anna \"Nan\"", "b"} << "\"Anna \"\"Nan\"\"\",b";
    QTest::newRow("LF") << QStringList{"a\nb"} << "\"a\nb\"";
    QTest::newRow("CR inside") << QStringList{"a\rb"} << "\"a\rb\"";
    QTest::newRow("blanks kept") << QStringList{" a "} << " a ";
    // A field a spreadsheet would run as a formula is shown as text, with a leading apostrophe.
    QTest::newRow("HYPERLINK formula")
        << QStringList{"=HYPERLINK(\"http://x.example/\",\"Click\")", "b"}
        << "\"'=HYPERLINK(\"\"http://x.example/\"\",\"\"Click\"\")\",b";
    QTest::newRow("DDE formula") << QStringList{"=cmd|' /C calc'!A0"} << "'=cmd|' /C calc'!A0";
    QTest::newRow("plus") << QStringList{"+1+2"} << "'+1+2";
    QTest::newRow("minus") << QStringList{"-2+3"} << "'-2+3";
    QTest::newRow("at") << QStringList{"@SUM(1)"} << "'@SUM(1)";
    QTest::newRow("tab") << QStringList{"\t=1"} << "'\t=1";
    QTest::newRow("leading CR") << QStringList{"\r=1"} << "\"'\r=1\"";
    QTest::newRow("in any field") << QStringList{"Anna", "=1", "x"} << "Anna,'=1,x";
    QTest::newRow("formula characters later are text")
        << QStringList{"Anna-Lena = 4b @ school"} << "Anna-Lena = 4b @ school";
    QTest::newRow("apostrophe first is left alone") << QStringList{"'Anna"} << "'Anna";
}

void CsvLineTest::csv()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(csvLine(fields), line);
}

QTEST_APPLESS_MAIN(CsvLineTest)
#include "CsvLineTest.moc"
