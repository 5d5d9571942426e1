// Draws every illustration and writes them, each with its description, into the picture store,
// and the descriptions, in the store's order, as texts for lupdate to translate:
//   tallimo_make_program_resources <path of ProgramResources> <path of the descriptions' .cpp>
// or draws, with a language's catalogue installed, only the pictures with words in them into
// that language's store (their descriptions stay English; the program translates them):
//   tallimo_make_program_resources <path of ProgramResources> --catalogue <path of the .qm>

#include "TranslatableTexts.h"
#include "illustrations/Drawing.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationDescription.h"
#include "illustrations/IllustrationRenderer.h"
#include "pictures/PictureStore.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>

using namespace tallimo::illustrations;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool inALanguage = argc == 4 && qstrcmp(argv[2], "--catalogue") == 0;
    if (argc != 3 && !inALanguage) {
        std::fprintf(stderr,
                     "usage: %s <ProgramResources path> <descriptions .cpp path>\n"
                     "       %s <ProgramResources path> --catalogue <catalogue .qm path>\n",
                     argv[0], argv[0]);
        return 2;
    }
    QTranslator catalogue;
    if (inALanguage && (!catalogue.load(QString::fromLocal8Bit(argv[3])) ||
                        !QCoreApplication::installTranslator(&catalogue))) {
        std::fprintf(stderr, "Could not load the catalogue %s\n", argv[3]);
        return 1;
    }
    // A stand-in font would change every picture from one machine to the next.
    const QFontInfo type(drawing::font(16));
    if (type.family() != QLatin1String("DejaVu Sans")) {
        std::fprintf(stderr, "The DejaVu Sans font is missing (fonts-dejavu-core); found %s\n",
                     qPrintable(type.family()));
        return 1;
    }

    QMap<std::int32_t, tallimo::StoredPicture> pictures;
    for (const Illustration& illustration : illustrationCatalogue()) {
        if (inALanguage && !drawsWords(illustration.model))
            continue;
        pictures.insert(illustration.id,
                        {encodePng(renderIllustration(illustration.model)),
                         QString::fromStdString(describeIllustration(illustration.model))});
    }

    if (!tallimo::writePictureStore(QString::fromLocal8Bit(argv[1]), pictures)) {
        std::fprintf(stderr, "Could not write %s\n", argv[1]);
        return 1;
    }
    if (inALanguage)
        return 0;
    QStringList descriptions;
    for (const tallimo::StoredPicture& picture : std::as_const(pictures))
        descriptions << picture.description;
    QFile texts(QString::fromLocal8Bit(argv[2]));
    const QByteArray source = tallimo::TranslatableTexts::translateNoopSource(
        tallimo::TranslatableTexts::translateNoopLines("IllustrationDescription", descriptions));
    if (!texts.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        texts.write(source) != source.size()) {
        std::fprintf(stderr, "Could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
