#include "protocol/MarkloKeyFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tallimo;

class MarkloKeyFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void contents_data();
    void contents();
    void damagedFileSaysWhy_data();
    void damagedFileSaysWhy();
    void notARegularFile_data();
    void notARegularFile();
    void hugeFileIsNotReadToItsEnd();
    void readThroughASymbolicLink();

private:
    QString writeKeyFile(const QByteArray& contents);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void MarkloKeyFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString MarkloKeyFileTest::writeKeyFile(const QByteArray& contents)
{
    const QString path = m_dir->filePath(QStringLiteral("MarkloKeyFile"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

void MarkloKeyFileTest::contents_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("programId");
    const QByteArray limitFiller(kMaxKeyFileBytes - 2, 'k');

    QTest::newRow("LF") << QByteArray("Marklo\nabcde\n") << true << "abcde";
    QTest::newRow("CRLF") << QByteArray("Marklo\r\nabcde\r\nmore\r\n") << true << "abcde";
    QTest::newRow("CR") << QByteArray("Marklo\rabcde\rmore") << true << "abcde";
    QTest::newRow("mixed endings") << QByteArray("Marklo\r\nabcde\nmore") << true << "abcde";
    QTest::newRow("line 2 without ending") << QByteArray("Marklo\nabcde") << true << "abcde";
    QTest::newRow("line 2 ends in CR at the end")
        << QByteArray("Marklo\nabcde\r") << true << "abcde";
    QTest::newRow("empty line 1") << QByteArray("\nabcde\n") << true << "abcde";
    QTest::newRow("exactly 4 characters") << QByteArray("Marklo\nabcd\n") << false << "abcd";
    QTest::newRow("exactly 5 characters") << QByteArray("Marklo\nabcd5\n") << true << "abcd5";
    QTest::newRow("blanks count") << QByteArray("Marklo\n ab  \n") << true << " ab  ";
    QTest::newRow("5 characters, 6 bytes")
        << QByteArray("Marklo\nK\xc3\xb6ln5\n") << true << QStringLiteral("Köln5");
    QTest::newRow("4 characters, 8 bytes") << QByteArray("Marklo\n\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f")
                                           << false << QStringLiteral("ÄÖÜß");
    QTest::newRow("CR then CRLF: empty line 2") << QByteArray("Marklo\r\r\nabcde\n") << false << "";
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("one line") << QByteArray("Marklo\n") << false << "";
    QTest::newRow("one line without ending") << QByteArray("abcdefgh") << false << "";
    QTest::newRow("one line ending in CR") << QByteArray("Marklo\r") << false << "";
    QTest::newRow("NUL in line 2") << QByteArray("Marklo\nabc\0def\n", 15) << false << "";
    // Line 1 is skipped whatever it holds.
    QTest::newRow("NUL in line 1") << QByteArray("\x7f\x45\0\x02\nabcde\n", 12) << true << "abcde";
    QTest::newRow("NUL and CRLF in line 1")
        << QByteArray("\0\0\xff\xfe\r\nabcde", 11) << true << "abcde";
    QTest::newRow("NUL after line 2") << QByteArray("Marklo\nabcde\n\0\0\0", 16) << true << "abcde";
    // Line 2 is UTF-8 where it is valid, otherwise Latin-1: one character per byte.
    QTest::newRow("UTF-8 id") << QByteArray("Marklo\nKlasse-\xc3\xa4\n") << true
                              << QStringLiteral("Klasse-ä");
    QTest::newRow("Latin-1 id") << QByteArray("Marklo\nKlasse-\xe4\n") << true
                                << QStringLiteral("Klasse-ä");
    QTest::newRow("Latin-1 id of 4 characters")
        << QByteArray("Marklo\n\xc4\xd6\xdc\xdf\n") << false << QStringLiteral("ÄÖÜß");
    QTest::newRow("not UTF-8 in line 2") << QByteArray("Marklo\nab\xff\xfe"
                                                       "cd\n")
                                         << true << QStringLiteral("abÿþcd");
    QTest::newRow("UTF-8 cut at the end of line 2")
        << QByteArray("Marklo\nabcde\xc3\nx") << true << QStringLiteral("abcdeÃ");
    QTest::newRow("UTF-8 and Latin-1 mixed")
        << QByteArray("Marklo\nK\xc3\xb6ln-\xe4\n") << true << QStringLiteral("KÃ¶ln-ä");
    // The file is read in pieces of 4096 bytes; this CRLF straddles the first two.
    QTest::newRow("CRLF across a read") << QByteArray(4095, 'x') + "\r\nabcde\n" << true << "abcde";
    QTest::newRow("line 1 longer than line 2 may be")
        << QByteArray(kMaxKeyFileBytes + 1, 'x') + "\nabcde\n"
        << true << "abcde";
    QTest::newRow("line 1 of NUL bytes, longer than line 2 may be")
        << QByteArray(kMaxKeyFileBytes + 1, '\0') + "\r\nabcde\n"
        << true << "abcde";
    QTest::newRow("line 1 at its limit")
        << QByteArray(kMaxKeyFileFirstLineBytes - 1, 'x') + "\nabcde\n"
        << true << "abcde";
    QTest::newRow("line 1 runs past its limit")
        << QByteArray(kMaxKeyFileFirstLineBytes, 'x') + "\nabcde\n"
        << false << "";
    QTest::newRow("line 2 fills the limit") << QByteArray("\n") + limitFiller + "\n"
                                            << true << QString::fromLatin1(limitFiller);
    QTest::newRow("line 2 runs past the limit") << QByteArray("\n") + limitFiller + "kk\n"
                                                << false << "";
}

void MarkloKeyFileTest::contents()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, active);
    QFETCH(QString, programId);
    const QString path = writeKeyFile(contents);
    QVERIFY(!path.isEmpty());
    const MarkloKey key = readMarkloKeyFile(path);
    QCOMPARE(key.programId, programId);
    QCOMPARE(key.active, active);
    if (!programId.isEmpty())
        QVERIFY2(key.refusal.isEmpty(), qPrintable(key.refusal));
}

void MarkloKeyFileTest::damagedFileSaysWhy_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason"); // empty: not damaged, just no program id
    const QByteArray limitFiller(kMaxKeyFileBytes - 2, 'k');
    QTest::newRow("NUL in line 2") << QByteArray("Marklo\nabc\0def\n", 15) << "NUL byte";
    QTest::newRow("NUL in line 2 after NUL in line 1")
        << QByteArray("\0\nabc\0def\n", 10) << "NUL byte";
    QTest::newRow("line 1 runs past its limit")
        << QByteArray(kMaxKeyFileFirstLineBytes, '\0') + "\nabcde\n"
        << "1 MiB";
    QTest::newRow("line 2 runs past the limit") << QByteArray("\n") + limitFiller + "kk\n"
                                                << "64 KiB";
    // Fewer than two lines is no key, not a damaged one.
    QTest::newRow("one line") << QByteArray("Marklo\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
}

void MarkloKeyFileTest::damagedFileSaysWhy()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString path = writeKeyFile(contents);
    QVERIFY(!path.isEmpty());
    const MarkloKey key = readMarkloKeyFile(path);
    QVERIFY(!key.active);
    QVERIFY(key.programId.isEmpty());
    if (reason.isEmpty()) {
        QVERIFY2(key.refusal.isEmpty(), qPrintable(key.refusal));
        return;
    }
    const QString message = damagedKeyFileMessage(path, key);
    QVERIFY2(message.startsWith(path) && message.contains(reason), qPrintable(message));
    QVERIFY(!message.contains(QLatin1Char('\n')));
}

void MarkloKeyFileTest::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    // Opening a FIFO for reading would wait for a writer for ever.
    QTest::newRow("FIFO") << "fifo";
    // The installed package's link to /etc before an administrator has put a key file there.
    QTest::newRow("dangling link") << "dangling link";
}

void MarkloKeyFileTest::notARegularFile()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(QStringLiteral("MarkloKeyFile"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("MarkloKeyFile")));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("dangling link"))
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("etc/MarkloKeyFile")), path));
    const MarkloKey key = readMarkloKeyFile(path);
    QVERIFY(!key.active);
    QVERIFY(key.programId.isEmpty());
}

void MarkloKeyFileTest::hugeFileIsNotReadToItsEnd()
{
    const QString path = writeKeyFile("Marklo\nabcde\n");
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::resize(path, qint64(4) * 1024 * 1024 * 1024)); // sparse: costs no disk
    QElapsedTimer timer;
    timer.start();
    const MarkloKey key = readMarkloKeyFile(path);
    QCOMPARE(key.programId, QStringLiteral("abcde"));
    QVERIFY(key.active);
    QCOMPARE_LT(timer.elapsed(), 1000);
}

void MarkloKeyFileTest::readThroughASymbolicLink()
{
    // Installed, the place next to the bundle is a link to the administrator's file in /etc.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("etc")));
    const QString keyFile = m_dir->filePath(QStringLiteral("etc/MarkloKeyFile"));
    QFile file(keyFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("Marklo\nclassroom-7\n") > 0);
    file.close();
    const QString link = m_dir->filePath(QStringLiteral("MarkloKeyFile"));
    QVERIFY(QFile::link(keyFile, link));

    const MarkloKey key = readMarkloKeyFile(link);
    QCOMPARE(key.programId, QStringLiteral("classroom-7"));
    QVERIFY(key.active);
}

QTEST_APPLESS_MAIN(MarkloKeyFileTest)
#include "MarkloKeyFileTest.moc"
