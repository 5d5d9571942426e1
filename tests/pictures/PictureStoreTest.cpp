#include "pictures/PictureStore.h"

#include "pictures/SqliteDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using tallimo::PictureLookup;
using Status = tallimo::PictureLookup::Status;

namespace {

QMap<std::int32_t, QByteArray> samplePictures()
{
    // Large enough that the store spans many pages, so a cut-off file loses some of them.
    QMap<std::int32_t, QByteArray> pictures;
    pictures.insert(128, QByteArray(20000, 'a'));
    pictures.insert(150, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    pictures.insert(267, QByteArray(30000, 'z'));
    return pictures;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An SQLite file that looks like ours in every way but the given application id.
void writeLookAlike(const QString& path, std::int32_t applicationId, bool withTable)
{
    auto database = tallimo::SqliteDatabase::openForWriting(path);
    QVERIFY(database.isOpen());
    const QByteArray mark = "PRAGMA application_id = " + QByteArray::number(applicationId);
    QVERIFY(database.execute(mark.constData()));
    if (withTable) {
        QVERIFY(database.execute("CREATE TABLE pictures (id INTEGER PRIMARY KEY, png BLOB)"));
        QVERIFY(database.execute("INSERT INTO pictures VALUES (150, x'89504e47')"));
    } else {
        QVERIFY(database.execute("CREATE TABLE other (x)"));
    }
}

} // namespace

class PictureStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void everyPictureReadsBackAsWritten()
    {
        const QString store = path(QStringLiteral("ProgramResources"));
        const auto pictures = samplePictures();
        QVERIFY(tallimo::writePictureStore(store, pictures));
        for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
            const PictureLookup lookup = tallimo::readPicture(store, picture.key());
            QCOMPARE(lookup.status, Status::Found);
            QCOMPARE(lookup.png, picture.value());
        }
        // Reading twice in a row works: the file was closed after the first read.
        QCOMPARE(tallimo::readPicture(store, 150).status, Status::Found);
    }

    void descriptionsReadBackWithTheirPictures()
    {
        const QString store = path(QStringLiteral("Described"));
        QMap<std::int32_t, tallimo::StoredPicture> pictures;
        pictures.insert(147, {QByteArrayLiteral("pie"), QStringLiteral("A pie in eight pieces.")});
        // Any language the descriptions may be written in, and quotes that SQL must not see.
        pictures.insert(150,
                        {QByteArrayLiteral("pies"),
                         QStringLiteral("Zwei Kuchen — ein Stück ist \u201egrün\u201c; it's 1/7")});
        pictures.insert(176, {QByteArrayLiteral("boxes"), QString()});
        QVERIFY(tallimo::writePictureStore(store, pictures));
        for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
            const PictureLookup lookup = tallimo::readPicture(store, picture.key());
            QCOMPARE(lookup.status, Status::Found);
            QCOMPARE(lookup.png, picture.value().png);
            QCOMPARE(lookup.description, picture.value().description);
        }
        QVERIFY(tallimo::readPicture(store, 149).description.isEmpty());
    }

    void anIdTheStoreLacksIsAMissingPicture_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("between stored ids") << 149;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -128;
        QTest::newRow("largest") << std::numeric_limits<std::int32_t>::max();
    }

    void anIdTheStoreLacksIsAMissingPicture()
    {
        QFETCH(int, id);
        const QString store = path(QStringLiteral("Missing"));
        QVERIFY(tallimo::writePictureStore(store, samplePictures()));
        const PictureLookup lookup = tallimo::readPicture(store, id);
        QCOMPARE(lookup.status, Status::MissingPicture);
        QVERIFY(lookup.png.isEmpty());
    }

    void writingReplacesTheOldStoreAndLeavesNothingElse()
    {
        QTemporaryDir own;
        const QString store = own.filePath(QStringLiteral("ProgramResources"));
        QVERIFY(tallimo::writePictureStore(store, samplePictures()));
        QMap<std::int32_t, QByteArray> replacement;
        replacement.insert(128, QByteArrayLiteral("new"));
        QVERIFY(tallimo::writePictureStore(store, replacement));

        QCOMPARE(tallimo::readPicture(store, 128).png, QByteArrayLiteral("new"));
        QCOMPARE(tallimo::readPicture(store, 267).status, Status::MissingPicture);
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{"ProgramResources"});
        // Installed with the program, the store is read by every user.
        QVERIFY(QFile::permissions(store).testFlag(QFile::ReadOther));
    }

    void aStoreThatCannotBeWrittenLeavesNoFile()
    {
        const QString store = path(QStringLiteral("no-such-folder/ProgramResources"));
        QVERIFY(!tallimo::writePictureStore(store, samplePictures()));
        QVERIFY(!QFile::exists(store));
        QVERIFY(!QDir(path(QStringLiteral("no-such-folder"))).exists());
    }

    void aFileThatIsNotOurStoreIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytesKept"); // -1: the whole file

        QTest::newRow("empty file") << "empty" << -1;
        QTest::newRow("text file") << "text" << -1;
        QTest::newRow("foreign SQLite file") << "foreign" << -1;
        QTest::newRow("SQLite file without application id") << "unmarked" << -1;
        QTest::newRow("our id but no picture table") << "tableless" << -1;
        QTest::newRow("damaged header") << "damaged" << -1;
        QTest::newRow("store cut to its header") << "store" << 100;
        QTest::newRow("store cut in half") << "store" << 30000;
        QTest::newRow("store without its last 16 bytes") << "store" << -16;
    }

    void aFileThatIsNotOurStoreIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, bytesKept);
        const QString file = path(name + QString::number(bytesKept));
        if (name == QLatin1String("empty")) {
            writeFile(file, {});
        } else if (name == QLatin1String("text")) {
            writeFile(file, "Vumo Tallimo pictures\nid 150: a pie\n");
        } else if (name == QLatin1String("foreign")) {
            writeLookAlike(file, 0x12345678, true);
        } else if (name == QLatin1String("unmarked")) {
            writeLookAlike(file, 0, true);
        } else if (name == QLatin1String("tableless")) {
            writeLookAlike(file, tallimo::kPictureStoreApplicationId, false);
        } else {
            QVERIFY(tallimo::writePictureStore(file, samplePictures()));
            QByteArray bytes = readFile(file);
            if (name == QLatin1String("damaged"))
                bytes.replace(0, 16, QByteArray(16, '\xff'));
            else
                bytes.truncate(bytesKept >= 0 ? bytesKept : bytes.size() + bytesKept);
            writeFile(file, bytes);
        }
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = readFile(file);

        for (const std::int32_t id : {128, 150, 267}) {
            const PictureLookup lookup = tallimo::readPicture(file, id);
            QCOMPARE(lookup.status, Status::NotAStore);
            QVERIFY(lookup.png.isEmpty());
        }
        QCOMPARE(readFile(file), before); // opened read-only
    }

    void aMissingFileIsNotAStoreAndIsNotCreated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "ProgramResources-gone";
        QTest::newRow("missing folder") << "gone/ProgramResources";
        QTest::newRow("a folder") << ".";
    }

    void aMissingFileIsNotAStoreAndIsNotCreated()
    {
        QFETCH(QString, name);
        const QString file = path(name);
        const bool existedBefore = QFileInfo::exists(file);
        QCOMPARE(tallimo::readPicture(file, 150).status, Status::NotAStore);
        QCOMPARE(QFileInfo::exists(file), existedBefore);
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }
};

QTEST_GUILESS_MAIN(PictureStoreTest)
#include "PictureStoreTest.moc"
