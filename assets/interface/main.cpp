// Draws the interface pictures into the bundle's Resources folder given as the only argument.
// Each is stored at twice its size on screen, for high-density displays, and drawn again at its
// size on screen into the folder kSingleScaleFolder, for screens of scale 1, with the SHA-1 of
// each picture its copy was drawn from (kSingleScaleSources).

#include "Pictures.h"
#include "platform/PictureScale.h"
#include "platform/ResourceNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <utility>

namespace {

struct InterfacePicture {
    const char* fileName;
    QSize logicalSize;
    const char* format;
    void (*paint)(QPainter&);
};

const InterfacePicture pictures[] = {
    {tallimo::ResourceNames::kTitlePicture, {281, 83}, "PNG", tallimo::paintTitle},
    {tallimo::ResourceNames::kBorderPicture, {78, 394}, "PNG", tallimo::paintChooserBorder},
    {tallimo::ResourceNames::kPieChartPicture, {86, 69}, "PNG", tallimo::paintChooserPieChart},
    {tallimo::ResourceNames::kAlertPicture, {68, 68}, "PNG", tallimo::paintAlertSign},
    {tallimo::ResourceNames::kDividerPicture, {585, 15}, "PNG", tallimo::paintDivider},
    {tallimo::ResourceNames::kMakerNamePicture, {392, 62}, "BMP", tallimo::paintMakerName},
    {tallimo::ResourceNames::kMakerLogoPicture, {137, 133}, "BMP", tallimo::paintMakerLogo},
};

QImage render(const InterfacePicture& picture, int scale)
{
    QImage image(picture.logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    picture.paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The line of kSingleScaleSources for the picture written at `path`; empty when it cannot be read.
QByteArray sourceLine(const QString& path, const char* fileName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex() + "  " +
           fileName + '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: " << arguments.value(0) << " <resources folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QDir singleScaleFolder(
        folder.filePath(QString::fromLatin1(tallimo::ResourceNames::kSingleScaleFolder)));
    if (!singleScaleFolder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << singleScaleFolder.path() << '\n';
        return 1;
    }

    QByteArray sources;
    for (const InterfacePicture& picture : pictures) {
        for (const auto& [place, scale] :
             {std::pair{&folder, tallimo::kPictureScale}, std::pair{&singleScaleFolder, 1}}) {
            const QString path = place->filePath(QString::fromLatin1(picture.fileName));
            if (!render(picture, scale).save(path, picture.format)) {
                err << "cannot write " << path << '\n';
                return 1;
            }
        }
        const QByteArray line =
            sourceLine(folder.filePath(QString::fromLatin1(picture.fileName)), picture.fileName);
        if (line.isEmpty()) {
            err << "cannot read back " << picture.fileName << '\n';
            return 1;
        }
        sources += line;
    }
    const QString sourcesPath = singleScaleFolder.filePath(
        QString::fromLatin1(tallimo::ResourceNames::kSingleScaleSources));
    QFile sourcesFile(sourcesPath);
    if (!sourcesFile.open(QIODevice::WriteOnly) || sourcesFile.write(sources) != sources.size()) {
        err << "cannot write " << sourcesPath << '\n';
        return 1;
    }
    return 0;
}
