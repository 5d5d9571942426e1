// Writes the application icon: tallimo_icon_generator <folder> <size>...
// makes <folder>/scalable.svg and <folder>/<size>.png for each size given. It draws shapes only,
// no text, so it needs no application object and no display.

#include "icon/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    // The folder is required. With only a folder given, just the SVG is written.
    if (argc < 2) {
        err << "usage: tallimo_icon_generator <folder> <size>...\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot make " << folder.path() << '\n';
        return 1;
    }
    const tallimo::AppIcon icon = tallimo::appIcon();

    QFile svg(folder.filePath(QStringLiteral("scalable.svg")));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(tallimo::appIconSvg(icon).toUtf8()) < 0 || !svg.flush()) {
        err << "cannot write " << svg.fileName() << '\n';
        return 1;
    }

    for (int i = 2; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so the size check catches such an argument.
        // PNGs already written for earlier sizes stay on disk.
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size < 1) {
            err << "not a size: " << argv[i] << '\n';
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // Starting transparent keeps the corners outside the rounded tile see-through in the PNG.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        tallimo::paintAppIcon(painter, icon, size);
        // Painting is ended before saving, so the image holds the finished drawing and the painter
        // no longer uses it.
        painter.end();
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(size));
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
