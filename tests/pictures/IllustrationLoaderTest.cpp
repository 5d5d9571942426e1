/*
 * Exercises loadIllustration against bundles built in temporary folders. Each row damages a
 * FixtureBundle in one way, then checks one of these: the numbered error, the picture's pixel and
 * layout size, the description's language, or which language's store supplied the picture.
 * SpeakingGerman and DescriptionCatalogue change the program's language or translations only for
 * one check, and each undoes itself before the next row. CopiedStore spoils single pictures of the
 * built bundle's real store and puts them back, and one static copy serves every row of that test.
 * The last test runs LOADER_CHILD as its own process to follow the fatal message path to its exit
 * status.
 */
#include "pictures/IllustrationLoader.h"

#include "BankIllustrations.h"
#include "SolidPng.h"
#include "TestBundle.h"
#include "pictures/PictureStore.h"
#include "pictures/SqliteDatabase.h"
#include "platform/Languages.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace tallimo;

namespace {
QByteArray pngOf(QColor colour)
{
    // Pictures are stored at 686×544, twice the 343×272 layout size the tests expect back.
    return test::solidPng({686, 544}, colour);
}

QByteArray noise(int size)
{
    // Random bytes, so a blob made of them is not expected to decode as a PNG; used for ids 200 to
    // 229 and for the foreign-file row.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// A folder holding a small but complete bundle: <root>/Vumo Tallimo.app/Contents/{MacOS,Resources}
struct FixtureBundle {
    // Deleted along with the fixture, so each row starts from an untouched bundle.
    QTemporaryDir root;
    QString bundle() const { return root.path() + "/Vumo Tallimo.app"; }
    QString resources() const { return bundle() + "/Contents/Resources"; }
    QString store() const { return resources() + "/ProgramResources"; }
    QString executableDir() const { return bundle() + "/Contents/MacOS"; }

    // Only id 147 holds a real picture, and ids 200 to 229 hold noise. So 148 is absent and 200 is
    // present but undecodable, and the error rows rely on both.
    FixtureBundle()
    {
        QDir().mkpath(executableDir());
        QDir().mkpath(resources());
        QMap<std::int32_t, QByteArray> pictures{{147, pngOf(Qt::darkYellow)}};
        // Enough other pictures that the file spans many pages.
        for (std::int32_t id = 200; id < 230; ++id)
            pictures.insert(id, noise(20000));
        // qFatal rather than QVERIFY, because a constructor cannot return a failure to the test
        // function.
        if (!writePictureStore(store(), pictures))
            qFatal("cannot write the fixture store");
    }
};

using Damage = std::function<void(FixtureBundle&)>;

// The store file ends up present but not a database. A failing QVERIFY here returns only from this
// helper, so the failure is recorded but the calling row carries on.
void overwriteWithText(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("These are not the pictures you are looking for.\n");
}

// Makes the program speak German, with the built bundle's catalogue, for as long as it lives.
struct SpeakingGerman {
    // Reads the catalogue from the built bundle, so the bundle must be built first; if anything
    // other than German installs, the whole run stops.
    SpeakingGerman()
    {
        const Languages::Installed german = Languages::install(
            "tallimo", test::builtBundleDir() + "/Contents/Resources/translations", {"de"});
        if (german.language != "de")
            qFatal("cannot install the German catalogue");
    }
    // Reinstalls English with no catalogue folder, so later tests start in English;
    // speakingEnglishShowsTheEnglishPicture checks that it does.
    ~SpeakingGerman() { Languages::install("tallimo", QString(), {"en"}); }
};

// A copy of the built bundle's picture store, in a bundle of its own.
struct CopiedStore {
    // Removed with the object, which takes the copied store with it.
    QTemporaryDir root;
    QString store() const
    {
        return root.path() + "/Vumo Tallimo.app/Contents/Resources/ProgramResources";
    }

    // Kept open for the copy's whole life; png() reads through a separate read-only connection
    // instead.
    SqliteDatabase writer;

    CopiedStore()
    {
        QDir().mkpath(root.path() + "/Vumo Tallimo.app/Contents/Resources");
        // A fresh copy of the built store, so damage never touches the built bundle itself.
        if (!QFile::copy(test::builtBundleDir() + "/Contents/Resources/ProgramResources", store()))
            qFatal("cannot copy the built picture store");
        writer = SqliteDatabase::openForWriting(store());
        // A throw-away copy: no need to wait for the disk at every change.
        if (!writer.execute("PRAGMA synchronous = OFF"))
            qFatal("cannot open the copied picture store");
    }

    // Runs one statement with the id bound to ?1 and a blob to ?2.
    bool change(const char* sql, std::int32_t id, const QByteArray& blob = {})
    {
        SqliteStatement statement = writer.prepare(sql);
        // A null blob means the statement has no ?2. QByteArray("") is empty but not null, so the
        // Emptied case still binds an empty blob.
        return statement.bind(1, id) && (blob.isNull() || statement.bind(2, blob)) &&
               statement.step() == SqliteStatement::Step::Done;
    }

    QByteArray png(std::int32_t id) const
    {
        // Opened on each call, so the read sees whatever the writer has committed so far.
        SqliteDatabase database = SqliteDatabase::openReadOnly(store());
        SqliteStatement select = database.prepare("SELECT png FROM pictures WHERE id = ?1");
        // Gives an empty array when no row has the id; the caller fails on that before it damages
        // anything.
        if (!select.bind(1, id) || select.step() != SqliteStatement::Step::Row)
            return {};
        return select.blobAt(0);
    }
};

// The four ways one stored picture is spoiled in everyPictureOfTheStoreDamaged.
enum class PictureDamage { Removed, CutInHalf, CutShort, Emptied };

// A catalogue that knows one picture description, in German.
class DescriptionCatalogue : public QTranslator {
public:
    static constexpr char kEnglish[] = "A pie cut into 4 equal pieces; 1 piece is blue.";
    static constexpr char kGerman[] =
        "Ein Kuchen in 4 gleich große Stücke geteilt; 1 Stück ist blau.";

    // A plain QTranslator with nothing loaded reports itself empty; this one holds its single
    // entry in code, so it answers false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null QString means this catalogue has no translation, so every other text falls back
        // to its English source.
        return qstrcmp(context, "IllustrationDescription") == 0 &&
                       qstrcmp(sourceText, kEnglish) == 0
                   ? QString::fromUtf8(kGerman)
                   : QString();
    }
};
} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(PictureDamage)

class IllustrationLoaderTest : public QObject {
    Q_OBJECT
private slots:
    // Codes follow where the path breaks: 100 for a bundle under another name, 200 for no
    // Contents, 300 for no Resources, 600 for no store file, 500 for a store that cannot be read
    // as one, and 700 for an absent id or bytes that are not a picture. loadIllustration is given
    // the root folder, so a renamed bundle is still there, just under a different name.
    void errorCodes_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("code");

        QTest::newRow("intact") << Damage([](FixtureBundle&) {}) << 147 << 0;
        // The damage step itself loads 147 once, so the checked load is a second load of the same
        // id.
        QTest::newRow("same id twice in a row")
            << Damage([](FixtureBundle& f) { QVERIFY(loadIllustration(f.root.path(), 147).ok()); })
            << 147 << 0;
        QTest::newRow("bundle renamed") << Damage([](FixtureBundle& f) {
            QVERIFY(QDir().rename(f.bundle(), f.root.path() + "/Tallimo.app"));
        }) << 147 << 100;
        QTest::newRow("no Contents") << Damage([](FixtureBundle& f) {
            QVERIFY(QDir().rename(f.bundle() + "/Contents", f.bundle() + "/Other"));
        }) << 147 << 200;
        QTest::newRow("no Resources")
            << Damage([](FixtureBundle& f) { QVERIFY(QDir(f.resources()).removeRecursively()); })
            << 147 << 300;
        QTest::newRow("store missing")
            << Damage([](FixtureBundle& f) { QVERIFY(QFile::remove(f.store())); }) << 147 << 600;
        QTest::newRow("store is a text file")
            << Damage([](FixtureBundle& f) { overwriteWithText(f.store()); }) << 147 << 500;
        // The file is halved, so it is the database that breaks, not one picture in it; that gives
        // 500.
        QTest::newRow("store cut in half") << Damage([](FixtureBundle& f) {
            QFile file(f.store());
            QVERIFY(file.resize(file.size() / 2));
        }) << 147 << 500;
        // A folder in the store's place counts as unreadable (500), not as missing (600).
        QTest::newRow("store is a folder") << Damage([](FixtureBundle& f) {
            QVERIFY(QFile::remove(f.store()));
            QVERIFY(QDir().mkpath(f.store()));
        }) << 147 << 500;
        // 148 is not among the fixture's ids.
        QTest::newRow("no picture for the id") << Damage([](FixtureBundle&) {}) << 148 << 700;
        // 200 is present but holds noise, and it reports the same code as an absent id.
        QTest::newRow("picture does not decode") << Damage([](FixtureBundle&) {}) << 200 << 700;
    }

    void errorCodes()
    {
        QFETCH(Damage, damage);
        QFETCH(int, id);
        QFETCH(int, code);
        FixtureBundle fixture;
        // The damage is applied to a fresh fixture before the single load is judged.
        damage(fixture);
        const LoadedIllustration loaded = loadIllustration(fixture.root.path(), id);
        QCOMPARE(loaded.ok(), code == 0);
        if (code == 0) {
            QCOMPARE(loaded.picture().size(), QSize(686, 544));
            // The 686×544 pixels come back at a device pixel ratio of 2, which gives the 343×272
            // layout size.
            QCOMPARE(loaded.picture().deviceIndependentSize().toSize(), QSize(343, 272));
        } else {
            // The row's number is compared straight with the enum's value.
            QCOMPARE(static_cast<int>(loaded.error()), code);
        }
    }

    // The store holds English words; the screen reader gets them in the program's language, and
    // in English where the catalogue has no translation.
    void describesThePictureInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        const QString english = QString::fromUtf8(DescriptionCatalogue::kEnglish);
        QTest::newRow("translated") << english << QString::fromUtf8(DescriptionCatalogue::kGerman);
        QTest::newRow("not in the catalogue") << "Two pies, side by side."
                                              << "Two pies, side by side.";
    }
    void describesThePictureInTheProgramsLanguage()
    {
        QFETCH(QString, stored);
        QTemporaryDir root;
        const QString resources = root.path() + "/Vumo Tallimo.app/Contents/Resources";
        QVERIFY(QDir().mkpath(resources));
        QVERIFY(
            writePictureStore(resources + "/ProgramResources",
                              QMap<std::int32_t, StoredPicture>{{147, {pngOf(Qt::blue), stored}}}));
        DescriptionCatalogue german;
        // The translator is installed only around the load and removed before any check can
        // return, so later rows and tests do not read German descriptions.
        QVERIFY(QCoreApplication::installTranslator(&german));

        const LoadedIllustration loaded = loadIllustration(root.path(), 147);
        QCoreApplication::removeTranslator(&german);
        QVERIFY(loaded.ok());
        // Untranslated text comes back unchanged in English rather than empty.
        QTEST(loaded.description(), "read");
    }

    // The stored picture is drawn at twice its layout size; a screen of lesser density gets it
    // scaled down once, and a denser screen the stored pixels.
    void heldAtTheScreensScale_data()
    {
        QTest::addColumn<qreal>("screenScale");
        QTest::addColumn<QSize>("held");
        QTest::addColumn<qreal>("heldScale");
        // At 1×, 686×544 is halved to 343×272 at ratio 1.
        QTest::newRow("1× screen") << 1.0 << QSize(343, 272) << 1.0;
        // At 1.5×, 686 × 0.75 = 514.5 rounds to 515 and 544 × 0.75 = 408, at ratio 1.5; the layout
        // size stays 343×272.
        QTest::newRow("1.5× screen") << 1.5 << QSize(515, 408) << 1.5;
        QTest::newRow("2× screen") << 2.0 << QSize(686, 544) << 2.0;
        // A screen denser than the stored 2× gets no enlargement: the stored pixels at ratio 2.
        QTest::newRow("3× screen") << 3.0 << QSize(686, 544) << 2.0;
    }

    void heldAtTheScreensScale()
    {
        QFETCH(qreal, screenScale);
        QFETCH(QSize, held);
        QFETCH(qreal, heldScale);
        FixtureBundle fixture;
        const LoadedIllustration loaded = loadIllustration(fixture.root.path(), 147, screenScale);
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.picture().size(), held);
        QCOMPARE(loaded.picture().devicePixelRatio(), heldScale);
        QCOMPARE(loaded.picture().deviceIndependentSize().toSize(), QSize(343, 272));
        // The bottom-right pixel still has the fill colour, so scaling left no blank edge.
        QCOMPARE(loaded.picture().pixelColor(held.width() - 1, held.height() - 1),
                 QColor(Qt::darkYellow));
        // Scaling down does not make a damaged picture whole.
        QCOMPARE(loadIllustration(fixture.root.path(), 200, screenScale).error(),
                 IllustrationError::PictureMissing);
    }

    // The store of the program's language holds the pictures with words in them; every other
    // picture, and every picture when that store is missing or damaged, comes from the English
    // store without an error.
    void prefersThePictureInTheProgramsLanguage_data()
    {
        QTest::addColumn<Damage>("languageStore");
        QTest::addColumn<QColor>("shown");
        const auto german = [](FixtureBundle& f) { return f.resources() + "/de/ProgramResources"; };
        // Makes the German folder and a German store holding one picture; the English store is
        // left as it was.
        const auto write = [german](FixtureBundle& f, std::int32_t id, const QByteArray& png) {
            QVERIFY(QDir().mkpath(f.resources() + "/de"));
            QVERIFY(writePictureStore(german(f), QMap<std::int32_t, QByteArray>{{id, png}}));
        };
        QTest::newRow("picture in the language's store")
            << Damage([write](FixtureBundle& f) { write(f, 147, pngOf(Qt::red)); })
            << QColor(Qt::red);
        // The German store exists but lacks 147, so 147 comes from English without an error.
        QTest::newRow("picture only in the English store")
            << Damage([write](FixtureBundle& f) { write(f, 148, pngOf(Qt::red)); })
            << QColor(Qt::darkYellow);
        QTest::newRow("no store for the language")
            << Damage([](FixtureBundle&) {}) << QColor(Qt::darkYellow);
        QTest::newRow("language's store is a text file") << Damage([german](FixtureBundle& f) {
            QVERIFY(QDir().mkpath(f.resources() + "/de"));
            overwriteWithText(german(f));
        }) << QColor(Qt::darkYellow);
        // A sound German store is written first and then halved, so the file is there but broken.
        QTest::newRow("language's store cut in half") << Damage([write, german](FixtureBundle& f) {
            write(f, 147, pngOf(Qt::red));
            QFile file(german(f));
            QVERIFY(file.resize(file.size() / 2));
        }) << QColor(Qt::darkYellow);
        // The German store has 147, but its bytes are noise; the load still succeeds with the
        // English picture.
        QTest::newRow("language's picture does not decode")
            << Damage([write](FixtureBundle& f) { write(f, 147, noise(2000)); })
            << QColor(Qt::darkYellow);
    }

    void prefersThePictureInTheProgramsLanguage()
    {
        QFETCH(Damage, languageStore);
        FixtureBundle fixture;
        // The German store is shaped before German is installed. SpeakingGerman lives to the end
        // of the function and puts English back.
        languageStore(fixture);
        const SpeakingGerman german;

        const LoadedIllustration loaded = loadIllustration(fixture.root.path(), 147);
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.picture().deviceIndependentSize().toSize(), QSize(343, 272));
        // Pixel 20,20 tells the stores apart: red comes from the German store, dark yellow from
        // the English one.
        QTEST(loaded.picture().pixelColor(20, 20), "shown");
    }

    // A sound language store hides no damage of the English one.
    void theEnglishStoresDamageShowsInEveryLanguage_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("code");
        QTest::newRow("store missing")
            << Damage([](FixtureBundle& f) { QVERIFY(QFile::remove(f.store())); }) << 147 << 600;
        QTest::newRow("store is a text file")
            << Damage([](FixtureBundle& f) { overwriteWithText(f.store()); }) << 147 << 500;
        // 148 exists only in the German store; the English store lacks it, and that still gives
        // 700.
        QTest::newRow("picture only in the language's store")
            << Damage([](FixtureBundle&) {}) << 148 << 700;
    }

    void theEnglishStoresDamageShowsInEveryLanguage()
    {
        QFETCH(Damage, damage);
        QFETCH(int, id);
        FixtureBundle fixture;
        QVERIFY(QDir().mkpath(fixture.resources() + "/de"));
        // A sound German store holds both ids, so any failure must come from the English store.
        QVERIFY(writePictureStore(
            fixture.resources() + "/de/ProgramResources",
            QMap<std::int32_t, QByteArray>{{147, pngOf(Qt::red)}, {148, pngOf(Qt::red)}}));
        damage(fixture);
        const SpeakingGerman german;

        const LoadedIllustration loaded = loadIllustration(fixture.root.path(), id);
        QVERIFY(!loaded.ok());
        QTEST(static_cast<int>(loaded.error()), "code");
    }

    // English pupils keep the English pictures, whatever language stores the bundle holds.
    void speakingEnglishShowsTheEnglishPicture()
    {
        FixtureBundle fixture;
        QVERIFY(QDir().mkpath(fixture.resources() + "/de"));
        QVERIFY(writePictureStore(fixture.resources() + "/de/ProgramResources",
                                  QMap<std::int32_t, QByteArray>{{147, pngOf(Qt::red)}}));
        // Guards the premise: earlier tests must have left English installed, or the German store
        // might be used.
        QCOMPARE(Languages::current(), QString("en"));
        const LoadedIllustration loaded = loadIllustration(fixture.root.path(), 147);
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.picture().pixelColor(20, 20), QColor(Qt::darkYellow));
    }

    void messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The double spaces in some messages are part of the expected text.
        QTest::newRow("100") << 100 << "Program has been renamed.  Error. [100]";
        QTest::newRow("200") << 200 << "Program resources damaged. [200]";
        QTest::newRow("300") << 300 << "Program resources damaged. [300]";
        QTest::newRow("400") << 400 << "Program resources damaged. [400]";
        QTest::newRow("500") << 500 << "ProgramResources file missing or damaged.  [500]";
        QTest::newRow("600") << 600 << "ProgramResources file missing or damaged.  [600]";
        QTest::newRow("700") << 700 << "ProgramResources file missing or damaged.  [700]";
    }

    void messages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        // The error is built straight from the number, so every code in this table must be one of
        // the enum's values.
        QCOMPARE(illustrationErrorMessage(IllustrationError(code)), message);
    }

    // Each picture the banks name, removed from a copy of the real store or its bytes cut: that
    // picture gives error 700 and every other one still loads.
    void everyPictureOfTheStoreDamaged_data()
    {
        QTest::addColumn<std::int32_t>("id");
        QTest::addColumn<PictureDamage>("damage");
        const std::pair<PictureDamage, const char*> damages[] = {
            {PictureDamage::Removed, "removed"},
            {PictureDamage::CutInHalf, "cut in half"},
            {PictureDamage::CutShort, "last tenth cut"},
            {PictureDamage::Emptied, "emptied"}};
        // One row for each id and each damage, named like "<id> cut in half".
        for (const std::int32_t id : test::idsTheBanksName())
            for (const auto& [damage, name] : damages)
                QTest::addRow("%d %s", id, name) << id << damage;
    }

    void everyPictureOfTheStoreDamaged()
    {
        QFETCH(std::int32_t, id);
        QFETCH(PictureDamage, damage);
        // Static, so one copy of the real store serves every row; that is why each row must
        // restore its picture before it ends.
        static CopiedStore copy;
        const QString applicationFolder = copy.root.path();
        const std::set<std::int32_t> ids = test::idsTheBanksName();
        auto after = ids.upper_bound(id);
        // The next id the banks name after this one, wrapping to the first id after the last. For
        // example, in {3, 5, 9}, 5 gives 9 and 9 gives 3.
        const std::int32_t neighbour = after == ids.end() ? *ids.begin() : *after;

        const QByteArray png = copy.png(id);
        QVERIFY(!png.isEmpty());
        switch (damage) {
        case PictureDamage::Removed:
            // Negating the id hides the row from lookups by its id but keeps its bytes, so the
            // restore below can negate it back.
            QVERIFY(copy.change("UPDATE pictures SET id = -id WHERE id = ?1", id));
            break;
        case PictureDamage::CutInHalf:
            QVERIFY(copy.change("UPDATE pictures SET png = ?2 WHERE id = ?1", id,
                                png.left(png.size() / 2)));
            break;
        case PictureDamage::CutShort:
            // The last rows of the picture are missing.
            QVERIFY(copy.change("UPDATE pictures SET png = ?2 WHERE id = ?1", id,
                                png.left(png.size() * 9 / 10)));
            break;
        case PictureDamage::Emptied:
            QVERIFY(copy.change("UPDATE pictures SET png = ?2 WHERE id = ?1", id, QByteArray("")));
            break;
        }
        const LoadedIllustration damaged = loadIllustration(applicationFolder, id);
        const LoadedIllustration other = loadIllustration(applicationFolder, neighbour);

        // Put the picture back before judging, so one failure does not spread to the next rows.
        if (damage == PictureDamage::Removed)
            QVERIFY(copy.change("UPDATE pictures SET id = -id WHERE id = -?1", id));
        else
            QVERIFY(copy.change("UPDATE pictures SET png = ?2 WHERE id = ?1", id, png));

        QVERIFY(!damaged.ok());
        QCOMPARE(damaged.error(), IllustrationError::PictureMissing);
        QVERIFY(other.ok());
        // The restored picture must match the original byte for byte.
        QCOMPARE(copy.png(id), png);
    }

    // The real fatal path: a message box, dismissed, then the process ends with status 0.
    void fatalMessageEndsTheProgramWithStatusZero_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("output");
        QTest::newRow("loads") << Damage([](FixtureBundle&) {}) << 147 << "loaded 343x272";
        // The owner may read and write Resources but not enter it, so nothing inside can be
        // reached; that gives 400, which only this process-level test checks.
        QTest::newRow("Resources cannot be searched") << Damage([](FixtureBundle& f) {
            QVERIFY(QFile::setPermissions(f.resources(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        }) << 147 << "message: Program resources damaged. [400]";
        QTest::newRow("renamed") << Damage([](FixtureBundle& f) {
            QVERIFY(QDir().rename(f.bundle(), f.root.path() + "/Renamed.app"));
        }) << 147 << "message: Program has been renamed.  Error. [100]";
        // 4096 random bytes replace the store: a file that exists but is not a store, which gives
        // 500.
        QTest::newRow("foreign file") << Damage([](FixtureBundle& f) {
            QFile file(f.store());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(noise(4096));
        }) << 147 << "message: ProgramResources file missing or damaged.  [500]";
        // Id 300 has no picture here, since the fixture holds only 147 and 200 to 229.
        QTest::newRow("missing id") << Damage([](FixtureBundle&) {}) << 300
                                    << "message: ProgramResources file missing or damaged.  [700]";
    }

    void fatalMessageEndsTheProgramWithStatusZero()
    {
        QFETCH(Damage, damage);
        QFETCH(int, id);
        QFETCH(QString, output);
        FixtureBundle fixture;
        // Taken before the damage, so in the renamed row the child is given the path the bundle
        // had before the rename.
        const QString executableDir = fixture.executableDir();
        damage(fixture);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child create its application and message boxes without a
        // display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        const QStringList arguments{executableDir, QString::number(id)};
#ifdef Q_OS_UNIX
        const bool superuser = ::geteuid() == 0;
#else
        const bool superuser = false;
#endif
        // A superuser ignores file permissions, which would hide the 400 row. So the child runs
        // through setpriv as nobody, and the temporary root is opened to others so that user can
        // reach the bundle.
        if (superuser) {
            // Permissions bind no superuser: the child runs as an ordinary user, as a pupil would.
            QVERIFY(
                QFile::setPermissions(fixture.root.path(), QFile::permissions(fixture.root.path()) |
                                                               QFile::ReadOther | QFile::ExeOther));
            child.start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup",
                                               "--clear-groups", LOADER_CHILD} +
                                       arguments);
        } else {
            child.start(LOADER_CHILD, arguments);
        }
        // Fails the row after 30 seconds instead of waiting on a child that never ends.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Status 0 is expected even when the child showed a fatal message.
        QCOMPARE(child.exitCode(), 0);
        // All of the child's stdout, trimmed, must be exactly one line: its "loaded" line or the
        // text of the message box it dismissed.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), output);
    }
};

QTEST_MAIN(IllustrationLoaderTest)
#include "IllustrationLoaderTest.moc"
