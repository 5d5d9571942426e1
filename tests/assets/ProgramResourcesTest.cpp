// The built store holds every picture the banks show, each exactly as its model draws it, and
// nothing else.

#include "BankIllustrations.h"
#include "TestBundle.h"
#include "banks/Banks.h"
#include "illustrations/Drawing.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationDescription.h"
#include "illustrations/IllustrationRenderer.h"
#include "illustrations/Painters.h"
#include "pictures/PictureStore.h"
#include "pictures/SqliteDatabase.h"

#include <QFontMetricsF>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using namespace tallimo;
using namespace tallimo::illustrations;

namespace {

// The English store is the file named ProgramResources directly under the built bundle's
// Contents/Resources folder; every test here reads it unless it checks a language's own store.
QString storePath()
{
    return test::builtBundleDir() + QStringLiteral("/Contents/Resources/ProgramResources");
}

// A language's store sits in a folder named after the language inside Contents/Resources, so for
// "fr" the path ends in Resources/fr/ProgramResources.
QString languageStorePath(const QString& language)
{
    return test::builtBundleDir() + QStringLiteral("/Contents/Resources/") + language +
           QStringLiteral("/ProgramResources");
}

// Reads every id in the pictures table of the store at the given path into a sorted set, so
// comparing two such sets checks membership and ignores row order.
std::set<std::int32_t> idsIn(const QString& store)
{
    auto database = SqliteDatabase::openReadOnly(store);
    SqliteStatement select = database.prepare("SELECT id FROM pictures");
    std::set<std::int32_t> ids;
    // Reading stops at the first step that is not a row, whether the statement ended or failed.
    while (select.step() == SqliteStatement::Step::Row)
        ids.insert(static_cast<std::int32_t>(select.integerAt(0)));
    return ids;
}

// The colours a picture's key names; none when it has no key.
std::vector<Colour> keyColours(const IllustrationModel& model)
{
    // A pie picture gathers the colours of each of its pies in turn, without removing repeats, so
    // a colour used in two pies appears twice. A tiled picture takes its colours list as it is.
    // Any other model gives an empty list.
    std::vector<Colour> colours;
    if (const auto* pies = std::get_if<PiePicture>(&model)) {
        for (const Pie& pie : pies->pies)
            for (const Colour colour : pie.colours())
                colours.push_back(colour);
    } else if (const auto* tiles = std::get_if<TiledPicture>(&model)) {
        colours = tiles->colours();
    }
    return colours;
}

// Whether the installed catalogue spells one of the names differently (French "orange" does not).
bool anyNameTranslated(const std::vector<Colour>& colours)
{
    // Becomes true as soon as one colour's name, looked up in the "Colour" context, comes back
    // changed. An empty list gives false.
    return std::any_of(colours.begin(), colours.end(), [](Colour colour) {
        // The name is copied into a std::string so translate gets a NUL-terminated key.
        const std::string name(colourName(colour));
        return QCoreApplication::translate("Colour", name.c_str()) != QString::fromStdString(name);
    });
}

// The words a picture draws, in the language of the installed catalogue.
QStringList wordsDrawn(const IllustrationModel& model)
{
    // Key colour names come first, in key order, then each box label's name for a boxes picture.
    // The list is built once before a catalogue is installed and once after; the two are compared
    // to decide whether the pictures must differ.
    QStringList words;
    for (const Colour colour : keyColours(model))
        words << QCoreApplication::translate("Colour", std::string(colourName(colour)).c_str());
    if (const auto* boxes = std::get_if<BoxesPicture>(&model))
        for (const painters::BoxLabel& label : painters::boxLabels(*boxes))
            words << label.name;
    return words;
}

// Decodes PNG bytes and converts them to RGB32, so two stored pictures are compared by their
// pixels and not by the format the decoder picked. Bytes that do not decode give a null image.
QImage decodedRgb(const QByteArray& png)
{
    QImage picture;
    picture.loadFromData(png, "PNG");
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Spells a count the way the descriptions do, through numberInWords.
QString words(int number)
{
    return QString::fromStdString(numberInWords(number));
}

// Takes the name as Latin-1 with an explicit length, so it need not end in a NUL.
QString nameOf(Colour colour)
{
    return QString::fromLatin1(colourName(colour).data(), qsizetype(colourName(colour).size()));
}

// Adds each colour with its count, such as "two brown". This works for any type with colours() and
// count(colour); here it is used for pies and tiled pictures.
template <class Counted> void addColourCounts(QStringList& mentions, const Counted& picture)
{
    for (const Colour colour : picture.colours())
        mentions << words(picture.count(colour)) + QLatin1Char(' ') + nameOf(colour);
}

// Only halves and quarters have a word. Any other denominator gives an empty string, which
// mentionsNeeded drops before returning.
QString partOf(int denominator)
{
    return denominator == 2   ? QStringLiteral("half")
           : denominator == 4 ? QStringLiteral("quarter")
                              : QString();
}

// What a description must say for a pupil to read the picture as well as one who sees it: each
// colour with its number of pieces, each fraction shown, and each part the picture is made of.
QStringList mentionsNeeded(const IllustrationModel& model)
{
    QStringList mentions;
    if (const auto* pies = std::get_if<PiePicture>(&model)) {
        for (const Pie& pie : pies->pies) {
            // The check in the test is case-insensitive, so a spelled count that opens a sentence
            // still matches.
            mentions << words(int(pie.pieces.size())) + QStringLiteral(" equal pieces");
            addColourCounts(mentions, pie);
        }
    } else if (const auto* fraction = std::get_if<FractionPicture>(&model)) {
        // A fraction picture must state its fraction as text, and say how many equal parts its
        // denominator splits the whole into.
        mentions << QString::fromStdString(fraction->shown.text())
                 << words(fraction->shown.denominator) + QStringLiteral(" equal parts");
    } else if (const auto* operation = std::get_if<OperationPicture>(&model)) {
        const bool adding = operation->operation == Operation::Addition;
        // The phrase goes in as separate pieces, so the description only has to contain each piece
        // somewhere, not the whole phrase in order.
        mentions << (adding ? QStringLiteral("The sum ") : QStringLiteral("The difference "))
                 << QString::fromStdString(operation->first.text())
                 << (adding ? QStringLiteral(" plus ") : QStringLiteral(" minus "))
                 << QString::fromStdString(operation->second.text()) << QStringLiteral("pie");
        // A pie in pieces outlined as fewer parts: what is shaded is counted in pieces.
        for (const Fraction operand : {operation->first, operation->second}) {
            // When alsoReadIn is positive and differs from an operand's slice count, the
            // description must name the slices. For example, 12 slices need " of the twelve
            // pieces". When alsoReadIn is zero, or equals the slice count, nothing is added.
            const int slices = painters::operandSlices(*operation, operand);
            if (operation->alsoReadIn > 0 && operation->alsoReadIn != slices)
                mentions << QStringLiteral(" of the ") + words(slices) + QStringLiteral(" pieces");
        }
    } else if (const auto* tiles = std::get_if<TiledPicture>(&model)) {
        // For example, twelve tiles need "twelve equal", plus each colour's count.
        mentions << words(int(tiles->tiles.size())) + QStringLiteral(" equal");
        addColourCounts(mentions, *tiles);
    } else if (const auto* boxes = std::get_if<BoxesPicture>(&model)) {
        // For a denominator other than 2 or 4, only the two box names are required.
        mentions << QStringLiteral("blue box") << QStringLiteral("yellow box")
                 << partOf(boxes->blueOfYellow.denominator);
    } else if (const auto* circle = std::get_if<CutCirclePicture>(&model)) {
        mentions << QStringLiteral("circle") << partOf(circle->removed.denominator);
    } else if (const auto* ball = std::get_if<CutSpherePicture>(&model)) {
        mentions << QStringLiteral("ball") << partOf(ball->missing.denominator);
    } else if (const auto* battery = std::get_if<BatteryPicture>(&model)) {
        // A battery must state both its number of cells and how many of them are charged.
        mentions << words(battery->cells) + QStringLiteral(" equal cells")
                 << words(battery->charged) + QStringLiteral(" of them charged");
    }
    // Removes the empty texts from partOf, so that the non-empty check in the description test
    // counts only real mentions.
    mentions.removeAll(QString());
    return mentions;
}

} // namespace

// Every slot reads the built stores. The only shared state is the translator that one test
// installs, which that same test removes before it ends.
class ProgramResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // Every id the banks name must be found, must decode as PNG, and must be the illustration size
    // times the stored pixel ratio. The id serves as the failure message.
    void everyIdTheBanksNameIsStoredAsAPicture()
    {
        for (const std::int32_t id : test::idsTheBanksName()) {
            const PictureLookup lookup = readPicture(storePath(), id);
            QVERIFY2(lookup.status == PictureLookup::Status::Found,
                     qPrintable(QString::number(id)));
            QImage picture;
            QVERIFY2(picture.loadFromData(lookup.png, "PNG"), qPrintable(QString::number(id)));
            QCOMPARE(picture.size(), kIllustrationSize * kStoredPixelRatio);
        }
    }

    // Together with the test above, this makes the stored ids exactly the ids the banks name, no
    // more and no fewer.
    void theStoreHoldsNoPictureTheBanksDoNotShow()
    {
        auto store = SqliteDatabase::openReadOnly(storePath());
        SqliteStatement select = store.prepare("SELECT id FROM pictures");
        QVERIFY(select.isValid());
        std::set<std::int32_t> stored;
        while (select.step() == SqliteStatement::Step::Row)
            stored.insert(static_cast<std::int32_t>(select.integerAt(0)));
        QCOMPARE(stored, test::idsTheBanksName());
    }

    // Each language's store holds the pictures with words (a colour key, the boxes' names), drawn
    // with the words in that language and described in English as the program expects, and no
    // other picture. Each differs from the English one unless the language spells its words alike.
    void everyPictureWithAColourKeyIsDrawnInEachLanguage_data()
    {
        // Adds one row per built language, with the row named after the language.
        QTest::addColumn<QString>("language");
        for (const QString& language : test::builtLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyPictureWithAColourKeyIsDrawnInEachLanguage()
    {
        QFETCH(QString, language);
        const QString store = languageStorePath(language);
        // The English words are collected before any catalogue is installed, so englishWords holds
        // the untranslated names to compare against later.
        std::set<std::int32_t> withWords;
        std::map<std::int32_t, QStringList> englishWords;
        for (const Illustration& illustration : illustrationCatalogue())
            if (drawsWords(illustration.model)) {
                withWords.insert(illustration.id);
                englishWords[illustration.id] = wordsDrawn(illustration.model);
            }
        // With an empty set, the store comparison and the loop below would pass without testing
        // anything.
        QVERIFY(!withWords.empty());
        // A language store must hold exactly the pictures that draw words.
        QCOMPARE(idsIn(store), withWords);

        QTranslator catalogue;
        // The catalogue is loaded from translations/tallimo_<language>.qm inside the bundle's
        // Resources folder.
        QVERIFY(catalogue.load(test::builtBundleDir() +
                               "/Contents/Resources/translations/tallimo_" + language + ".qm"));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        // The guard removes the translator on every way out of the slot, including a failed check
        // that returns early, so the next row starts in English again.
        const auto removeCatalogue =
            qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        // Light blue must change under this catalogue. Otherwise every picture would be expected
        // to match English, and the comparison below would prove little.
        QVERIFY(anyNameTranslated({Colour::LightBlue}));
        for (const std::int32_t id : withWords) {
            const PictureLookup inLanguage = readPicture(store, id);
            const PictureLookup english = readPicture(storePath(), id);
            QVERIFY2(inLanguage.status == PictureLookup::Status::Found,
                     qPrintable(QString::number(id)));
            const QImage stored = decodedRgb(inLanguage.png);
            // The words now come out translated. The stored picture must differ from the English
            // one exactly when the words differ, so a picture whose words are all spelled alike
            // must give identical pixels.
            const bool namesDiffer = wordsDrawn(findIllustration(id)->model) != englishWords[id];
            QVERIFY2((stored != decodedRgb(english.png)) == namesDiffer,
                     qPrintable(QString::number(id)));
            // The drawn image is given a pixel ratio of 1.0 before it is compared with the decoded
            // store picture.
            QImage drawn = renderIllustration(findIllustration(id)->model);
            drawn.setDevicePixelRatio(1.0);
            QVERIFY2(stored == drawn, qPrintable(QString::number(id)));
            // Only the drawing changes with the language; the description must equal the English
            // store's description.
            QCOMPARE(inLanguage.description, english.description);
            // A name too long for its place even at the smallest size would be cut or overlap.
            if (const auto* boxes = std::get_if<BoxesPicture>(&findIllustration(id)->model))
                for (const painters::BoxLabel& label : painters::boxLabels(*boxes))
                    QVERIFY2(QFontMetricsF(drawing::font(drawing::kSmallestWords))
                                     .horizontalAdvance(label.name) <= label.room,
                             qPrintable(label.name));
        }
    }

    // The readings are proven on the models; this ties the stored pictures to those models.
    void everyStoredPictureIsItsModelDrawn_data()
    {
        // Adds one row per catalogue picture, named "#" followed by its id.
        QTest::addColumn<int>("id");
        for (const Illustration& illustration : illustrationCatalogue())
            QTest::addRow("#%d", int(illustration.id)) << int(illustration.id);
    }

    void everyStoredPictureIsItsModelDrawn()
    {
        QFETCH(int, id);
        QImage stored;
        QVERIFY(stored.loadFromData(readPicture(storePath(), id).png, "PNG"));
        QImage drawn = renderIllustration(findIllustration(id)->model);
        // The drawn image is given a pixel ratio of 1.0 before it is compared with the decoded
        // PNG.
        drawn.setDevicePixelRatio(1.0);
        QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), drawn);
    }

    // A screen reader reads the description in place of the picture.
    void everyStoredPictureIsDescribedFromItsModel_data()
    {
        // Reuses the same rows, one per catalogue picture.
        everyStoredPictureIsItsModelDrawn_data();
    }

    void everyStoredPictureIsDescribedFromItsModel()
    {
        QFETCH(int, id);
        const QString description = readPicture(storePath(), id).description;
        // Every description must end in a full stop.
        QVERIFY(description.endsWith(QLatin1Char('.')));
        const QStringList mentions = mentionsNeeded(findIllustration(id)->model);
        // A model kind that mentionsNeeded does not handle gives no mentions and fails here, as
        // does one whose only requirement was an empty partOf word.
        QVERIFY(!mentions.isEmpty());
        // Matching ignores case, so a mention may open a sentence in the description.
        for (const QString& mention : mentions)
            QVERIFY2(description.contains(mention, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(description, mention)));
    }

    // Pins two descriptions word for word. A single pie lists its colours with their counts. Two
    // pies are described left one first, then right, each with its own piece count.
    void aPieIsDescribedPieceByPiece()
    {
        QCOMPARE(readPicture(storePath(), 147).description,
                 QString("A pie in eight equal pieces: two brown, two green, two light blue, two "
                         "red."));
        QCOMPARE(
            readPicture(storePath(), 150).description,
            QString("Two separate pies. The left pie in ten equal pieces: four brown, one light "
                    "blue, five green. The right pie in seven equal pieces: one white, three "
                    "red, three orange."));
    }
};

QTEST_MAIN(ProgramResourcesTest)
#include "ProgramResourcesTest.moc"
