#include "platform/Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallimo;

// A folder of catalogues: probe_de.qm, probe_en.qm and probe_uk.qm as built, probe_fr.qm, the
// first half of a catalogue, and probe_pt_BR.qm, the German one under a region's name.
class LanguagesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    static QString reduce() { return QCoreApplication::translate("Probe", "Reduce Fractions"); }
    static QString pieces(int n)
    {
        return QCoreApplication::translate("Probe", "%n piece(s)", nullptr, n);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (const char* name : {"probe_de.qm", "probe_en.qm", "probe_uk.qm"}) {
            QVERIFY(QFile::copy(QStringLiteral(PROBE_CATALOGUES "/") + QLatin1String(name),
                                m_folder.filePath(QLatin1String(name))));
        }
        QVERIFY(QFile::copy(QStringLiteral(PROBE_CATALOGUES "/probe_de.qm"),
                            m_folder.filePath(QStringLiteral("probe_pt_BR.qm"))));
        QFile whole(m_folder.filePath(QStringLiteral("probe_de.qm")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile damaged(m_folder.filePath(QStringLiteral("probe_fr.qm")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QVERIFY(damaged.write(bytes.left(bytes.size() / 2)) > 0);
    }

    void cleanup() { Languages::install(QStringLiteral("none"), m_folder.path(), {}); }

    void choosesTheFirstPreferredLanguageItSpeaks_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reduce");
        QTest::addColumn<QString>("onePiece");
        QTest::addColumn<QString>("twoPieces");

        const QString german = QStringLiteral("Brüche kürzen");
        const QString english = QStringLiteral("Reduce Fractions");
        QTest::newRow("German") << QStringList{"de"} << "de" << german << "1 Stück"
                                << "2 Stücke";
        QTest::newRow("German of a region") << QStringList{"de-AT"} << "de" << german << "1 Stück"
                                            << "2 Stücke";
        QTest::newRow("a language without a catalogue, then German")
            << QStringList{"it-IT", "de-DE"} << "de" << german << "1 Stück"
            << "2 Stücke";
        QTest::newRow("a language of a region")
            << QStringList{"pt-BR", "de"} << "pt_BR" << german << "1 Stück"
            << "2 Stücke";
        QTest::newRow("another region of that language")
            << QStringList{"pt-PT", "de"} << "pt_BR" << german << "1 Stück"
            << "2 Stücke";
        QTest::newRow("that language with no region")
            << QStringList{"pt", "de"} << "pt_BR" << german << "1 Stück"
            << "2 Stücke";
        QTest::newRow("English before German")
            << QStringList{"en-GB", "de"} << "en" << english << "1 piece"
            << "2 pieces";
        QTest::newRow("the C locale before German")
            << QStringList{"C", "de"} << "en" << english << "1 piece"
            << "2 pieces";
        QTest::newRow("only a language without a catalogue")
            << QStringList{"xx"} << "en" << english << "1 piece"
            << "2 pieces";
        QTest::newRow("a damaged catalogue") << QStringList{"fr"} << "en" << english << "1 piece"
                                             << "2 pieces";
        QTest::newRow("a damaged catalogue, then German")
            << QStringList{"fr-FR", "de"} << "de" << german << "1 Stück"
            << "2 Stücke";
        QTest::newRow("no preference") << QStringList{} << "en" << english << "1 piece"
                                       << "2 pieces";
    }
    void choosesTheFirstPreferredLanguageItSpeaks()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);

        const Languages::Installed installed =
            Languages::install(QStringLiteral("probe"), m_folder.path(), preferred);
        QCOMPARE(installed.language, language);
        QVERIFY(installed.fromFile);
        QCOMPARE(Languages::current(), language);
        QTEST(reduce(), "reduce");
        QTEST(pieces(1), "onePiece");
        QTEST(pieces(2), "twoPieces");
    }

    // Ukrainian counts with three forms, chosen by the last digits: 1 and 21 take the first, 2 to 4
    // and 22 the second, 5 to 20 and 0 the third.
    void countsWithEveryPluralFormOfTheLanguage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("1 шматок");
        QTest::newRow("3") << 3 << QStringLiteral("3 шматки");
        QTest::newRow("5") << 5 << QStringLiteral("5 шматків");
        QTest::newRow("11") << 11 << QStringLiteral("11 шматків");
        QTest::newRow("12") << 12 << QStringLiteral("12 шматків");
        QTest::newRow("21") << 21 << QStringLiteral("21 шматок");
        QTest::newRow("22") << 22 << QStringLiteral("22 шматки");
        QTest::newRow("0") << 0 << QStringLiteral("0 шматків");
    }
    void countsWithEveryPluralFormOfTheLanguage()
    {
        QFETCH(int, count);
        const Languages::Installed installed =
            Languages::install(QStringLiteral("probe"), m_folder.path(), {QStringLiteral("uk-UA")});
        QCOMPARE(installed.language, QStringLiteral("uk"));
        QTEST(pieces(count), "text");
    }

    // A program with no English plural forms speaks its source texts; one installed language
    // never lingers under the next.
    void installingAgainReplacesTheLanguage()
    {
        Languages::install(QStringLiteral("probe"), m_folder.path(), {QStringLiteral("de")});
        QCOMPARE(reduce(), QStringLiteral("Brüche kürzen"));

        const Languages::Installed installed =
            Languages::install(QStringLiteral("absent"), m_folder.path(), {QStringLiteral("de")});
        QCOMPARE(installed.language, QStringLiteral("en"));
        QVERIFY(!installed.fromFile);
        QCOMPARE(reduce(), QStringLiteral("Reduce Fractions"));
        QCOMPARE(pieces(2), QStringLiteral("2 piece(s)"));
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
