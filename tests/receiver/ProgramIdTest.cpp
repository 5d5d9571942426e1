#include "address/GroupAddress.h"
#include "protocol/MarkloKeyFile.h"
#include "receiver/GroupRange.h"
#include "receiver/NewKeyFile.h"
#include "receiver/ProgramIdResolver.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallimo;

Q_DECLARE_METATYPE(tallimo::GroupRange)
Q_DECLARE_METATYPE(tallimo::ProgramIdSource)

class ProgramIdTest : public QObject {
    Q_OBJECT

private slots:
    void groupRanges_data();
    void groupRanges();
    void newIdsAvoidTheSpecialRanges();
    void newKeyFileIsReadByTheProgram();
    void newKeyFileNeverOverwrites();
    void resolve_data();
    void resolve();
};

void ProgramIdTest::groupRanges_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<GroupRange>("range");
    QTest::newRow("first of the control block") << "224.0.0.0" << GroupRange::LocalNetworkControl;
    QTest::newRow("last of the control block") << "224.0.0.255" << GroupRange::LocalNetworkControl;
    QTest::newRow("just past the control block") << "224.0.1.0" << GroupRange::Ordinary;
    QTest::newRow("just before SSM") << "231.255.255.255" << GroupRange::Ordinary;
    QTest::newRow("first of SSM") << "232.0.0.0" << GroupRange::SourceSpecific;
    QTest::newRow("last of SSM") << "232.255.255.255" << GroupRange::SourceSpecific;
    QTest::newRow("just past SSM") << "233.0.0.0" << GroupRange::Ordinary;
    QTest::newRow("administratively scoped") << "239.12.34.56" << GroupRange::Ordinary;
}

void ProgramIdTest::groupRanges()
{
    QFETCH(QString, group);
    QFETCH(GroupRange, range);
    QCOMPARE(groupRangeOf(QHostAddress(group)), range);
}

// About one id in sixteen that a plain draw gives hashes into one of the ranges, so a thousand
// draws without a single one there shows that the generator draws again.
void ProgramIdTest::newIdsAvoidTheSpecialRanges()
{
    QRandomGenerator random(20261213);
    const QRegularExpression shape(QStringLiteral("^[a-z0-9]{4}-[a-z0-9]{4}-[a-z0-9]{4}$"));
    QSet<QString> ids;
    for (int i = 0; i < 1000; ++i) {
        const QString id = newProgramId(random);
        QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
        QVERIFY2(groupRangeOf(groupAddress(id)) == GroupRange::Ordinary,
                 qPrintable(id + QLatin1String(" -> ") + groupAddress(id).toString()));
        ids.insert(id);
    }
    QCOMPARE(ids.size(), 1000);
}

void ProgramIdTest::newKeyFileIsReadByTheProgram()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MarkloKeyFile"));
    const ResolvedProgramId resolved = resolveProgramId(ProgramIdSource::NewKeyFile, path);
    QVERIFY2(resolved.ok(), qPrintable(resolved.error));
    QVERIFY(resolved.warnings.isEmpty());
    QCOMPARE(resolved.notices.size(), 1);
    QVERIFY(resolved.notices[0].contains(resolved.programId));
    QCOMPARE(resolved.group, groupAddress(resolved.programId));
    const MarkloKey key = readMarkloKeyFile(path);
    QVERIFY(key.active);
    QCOMPARE(key.programId, resolved.programId);
    QVERIFY(newProgramId() != resolved.programId);
}

void ProgramIdTest::newKeyFileNeverOverwrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MarkloKeyFile"));
    QString error;
    QVERIFY(writeNewKeyFile(path, QStringLiteral("first-id"), &error));
    QVERIFY(!writeNewKeyFile(path, QStringLiteral("second-id"), &error));
    QVERIFY(error.contains(path));
    const ResolvedProgramId resolved = resolveProgramId(ProgramIdSource::NewKeyFile, path);
    QVERIFY(!resolved.ok());
    QVERIFY(resolved.programId.isEmpty());
    QVERIFY(resolved.error.contains(path));
    QCOMPARE(readMarkloKeyFile(path).programId, QStringLiteral("first-id"));
}

void ProgramIdTest::resolve_data()
{
    QTest::addColumn<ProgramIdSource>("source");
    QTest::addColumn<QByteArray>("keyFileBytes"); // written to a key file when the source is one
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("programId"); // empty: an error
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("words"); // in the warnings, or in the error when there is one
    const auto given = ProgramIdSource::Given;
    const auto keyFile = ProgramIdSource::KeyFile;
    QTest::newRow("given") << given << QByteArray() << "class-4b"
                           << "class-4b"
                           << "227.55.22.70" << QStringList{};
    QTest::newRow("key file") << keyFile << QByteArray("Marklo\r\nclass-4b\r\n") << ""
                              << "class-4b"
                              << "227.55.22.70" << QStringList{};
    QTest::newRow("missing key file") << keyFile << QByteArray() << ""
                                      << ""
                                      << "" << QStringList{"missing"};
    QTest::newRow("key file without line 2") << keyFile << QByteArray("Marklo only\n") << ""
                                             << ""
                                             << "" << QStringList{"line 2"};
    // The pupil's program reads the same key files: both sides name the same group.
    QTest::newRow("UTF-8 key file") << keyFile << QByteArray("Marklo\nKlasse-\xc3\xa4\n") << ""
                                    << "Klasse-ä"
                                    << "235.122.39.248" << QStringList{};
    QTest::newRow("Latin-1 key file") << keyFile << QByteArray("Marklo\nKlasse-\xe4\n") << ""
                                      << "Klasse-ä"
                                      << "235.122.39.248" << QStringList{};
    QTest::newRow("key file with a NUL byte")
        << keyFile << QByteArray("Marklo\nKlasse\0-4b\n", 18) << ""
        << ""
        << "" << QStringList{"damaged", "NUL byte"};
    QTest::newRow("short id") << given << QByteArray() << "abcd"
                              << "abcd"
                              << "228.193.214.132" << QStringList{"4 characters"};
    // Existing ids in the special ranges keep working, with a warning.
    QTest::newRow("dotted SSM id") << given << QByteArray() << "232.1.2.3"
                                   << "232.1.2.3"
                                   << "232.1.2.3" << QStringList{"232.0.0.0/8", "232.1.2.3"};
    QTest::newRow("hashed SSM id")
        << keyFile << QByteArray("Marklo\nZo\xc3\xab\n") << ""
        << "Zoë"
        << "232.217.46.172" << QStringList{"232.0.0.0/8", "232.217.46.172", "4 characters"};
    QTest::newRow("dotted control block id") << given << QByteArray() << "224.0.0.251"
                                             << "224.0.0.251"
                                             << "224.0.0.251" << QStringList{"224.0.0.0/24"};
}

void ProgramIdTest::resolve()
{
    QFETCH(ProgramIdSource, source);
    QFETCH(QByteArray, keyFileBytes);
    QFETCH(QString, value);
    QFETCH(QString, programId);
    QFETCH(QString, group);
    QFETCH(QStringList, words);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (source == ProgramIdSource::KeyFile) {
        value = dir.filePath(QStringLiteral("MarkloKeyFile"));
        if (!keyFileBytes.isEmpty()) {
            QFile file(value);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(keyFileBytes), keyFileBytes.size());
        }
        // What the pupil's program reads from the same file and sends to.
        const MarkloKey key = readMarkloKeyFile(value);
        QCOMPARE(key.programId, programId);
        QCOMPARE(key.programId.isEmpty() ? QString() : groupAddress(key.programId).toString(),
                 group);
    }
    const ResolvedProgramId resolved = resolveProgramId(source, value);
    QCOMPARE(resolved.programId, programId);
    QCOMPARE(resolved.ok(), !programId.isEmpty());
    const QString said = resolved.ok() ? resolved.warnings.join(QLatin1Char('\n')) : resolved.error;
    for (const QString& word : words)
        QVERIFY2(said.contains(word), qPrintable(said));
    if (!resolved.ok()) {
        QVERIFY(resolved.error.contains(value));
        return;
    }
    QCOMPARE(resolved.group.toString(), group);
    QCOMPARE(resolved.warnings.isEmpty(), words.isEmpty());
}

QTEST_GUILESS_MAIN(ProgramIdTest)
#include "ProgramIdTest.moc"
