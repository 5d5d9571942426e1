#include "platform/Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallimo;

// A folder of catalogues: probe_de.qm and probe_en.qm as built, probe_fr.qm, the first half of a
// catalogue, and probe_pt_BR.qm, the German one under a region's name.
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
        for (const char* name : {"probe_de.qm", "probe_en.qm"}) {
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
