// Marklo's texts that are looked up outside a window class reach the teacher in the teacher's
// language: the CSV export's column titles, the --help, the receiver's messages.
#include "CsvExport.h"
#include "MarkloOptions.h"
#include "MarkloTranslations.h"
#include "receiver/ScoreReportReceiver.h"

#include <QBuffer>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::marklo;

class TeacherTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installMarkloTranslations({QStringLiteral("en")}); }

    void textsOutsideTheWindowsAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<QString>("helpLine");
        QTest::addColumn<QString>("portMessage");
        QTest::newRow("English") << "en"
                                 << "Pupil"
                                 << "Show this help."
                                 << "cannot use UDP port 5563: busy";
        QTest::newRow("German") << "de"
                                << "Kind"
                                << "Diese Hilfe anzeigen."
                                << "UDP-Port 5563 kann nicht verwendet werden: busy";
        QTest::newRow("French") << "fr"
                                << "Élève"
                                << "Afficher cette aide."
                                << "impossible d'utiliser le port UDP 5563\u00a0: busy";
        QTest::newRow("Spanish") << "es"
                                 << "Alumno"
                                 << "Muestra esta ayuda."
                                 << "no se puede usar el puerto UDP 5563: busy";
        QTest::newRow("Ukrainian") << "uk"
                                   << "Учень"
                                   << "Показати цю довідку."
                                   << "не вдається використати UDP-порт 5563: busy";
    }

    void textsOutsideTheWindowsAreTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstColumn);
        QFETCH(QString, helpLine);
        QFETCH(QString, portMessage);
        QVERIFY(installMarkloTranslations({language}));

        QBuffer csv;
        QVERIFY(csv.open(QIODevice::WriteOnly));
        QVERIFY(writeResultsCsv(csv, {}));
        const QString header = QString::fromUtf8(csv.data()).remove(QChar(0xfeff));
        QCOMPARE(header.section(QLatin1Char(','), 0, 0), firstColumn);

        QVERIFY(parseMarkloOptions({QStringLiteral("marklo"), QStringLiteral("--help")})
                    .message.contains(helpLine));

        // What the receiver's tr() asks for: its class's name as the running program has it.
        QCOMPARE(QCoreApplication::translate(ScoreReportReceiver::staticMetaObject.className(),
                                             "cannot use UDP port %1: %2")
                     .arg(5563)
                     .arg(QStringLiteral("busy")),
                 portMessage);
    }
};

QTEST_GUILESS_MAIN(TeacherTextsTest)
#include "TeacherTextsTest.moc"
