// Draws every illustration and writes them, each with its description, into the picture store,
// and the descriptions, in the store's order, as texts for lupdate to translate:
//   tallimo_make_program_resources <path of ProgramResources> <path of the descriptions' .cpp>

#include "TranslatableTexts.h"
#include "illustrations/Drawing.h"
#include "illustrations/IllustrationCatalogue.h"
#include "illustrations/IllustrationDescription.h"
#include "illustrations/IllustrationRenderer.h"
#include "platform/PictureStore.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

using namespace tallimo::illustrations;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <ProgramResources path> <descriptions .cpp path>\n",
                     argv[0]);
        return 2;
    }
    // A stand-in font would change every picture from one machine to the next.
    const QFontInfo type(drawing::font(16));
    if (type.family() != QLatin1String("DejaVu Sans")) {
        std::fprintf(stderr, "The DejaVu Sans font is missing (fonts-dejavu-core); found %s\n",
                     qPrintable(type.family()));
        return 1;
    }

    QMap<std::int32_t, tallimo::StoredPicture> pictures;
    for (const Illustration& illustration : illustrationCatalogue())
        pictures.insert(illustration.id,
                        {encodePng(renderIllustration(illustration.model)),
                         QString::fromStdString(describeIllustration(illustration.model))});

    if (!tallimo::writePictureStore(QString::fromLocal8Bit(argv[1]), pictures)) {
        std::fprintf(stderr, "Could not write %s\n", argv[1]);
        return 1;
    }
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
