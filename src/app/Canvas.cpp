#include "app/Canvas.h"

#include "pictures/PictureForScreen.h"
#include "platform/BitmapFile.h"
#include "platform/BundlePaths.h"
#include "platform/ResourceNames.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace tallimo {
namespace {
// Keeps a reader to the format it was given. Otherwise Qt loads every image plugin to probe the
// bytes before it tries the named built-in format, on the first read and on the first size query.
void keepToNamedFormat(QImageReader& reader)
{
    reader.setAutoDetectImageFormat(false);
}

QString singleScalePath(const QString& fileName)
{
    return BundlePaths::resource(QLatin1String(ResourceNames::kSingleScaleFolder) +
                                 QLatin1Char('/') + fileName);
}

// The SHA-1 that the build recorded for the named picture that its 1× copy was drawn from, in hex;
// empty when there is none. The record is read once per bundle folder, the first time a picture
// of that bundle asks.
QByteArray recordedSource(const QString& fileName)
{
    static QString readFrom;
    static QHash<QString, QByteArray> recorded;
    const QString recordPath = singleScalePath(QLatin1String(ResourceNames::kSingleScaleSources));
    if (recordPath != readFrom) {
        readFrom = recordPath;
        recorded.clear();
        QFile file(recordPath);
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                const QByteArray line = file.readLine(4096).trimmed();
                const qsizetype gap = line.indexOf("  ");
                if (gap > 0)
                    recorded.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
            }
        }
    }
    return recorded.value(fileName);
}

// The named picture is what counts: its 1× copy is read instead only when it was drawn from this
// very file. A school that replaces a picture sees its own on every screen.
bool singleScaleCopyIsOf(const QString& fileName, const QString& namedPath)
{
    const QByteArray recorded = recordedSource(fileName);
    if (recorded.isEmpty())
        return false;
    QFile named(namedPath);
    if (!named.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    return sha1.addData(&named) && sha1.result().toHex() == recorded;
}

QAccessibleInterface* canvasAccessible(const QString& className, QObject* object)
{
    auto* canvas = qobject_cast<Canvas*>(object);
    if (!canvas || className != QLatin1String(Canvas::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(canvas, canvas->accessibleRole());
}
} // namespace

Canvas::Canvas(const QString& name, QRect geometry, QWidget* parent) : QWidget(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(&canvasAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_backdrop);
}

QPixmap bundlePicture(const QString& fileName)
{
    static QHash<QString, QPixmap> loaded;
    if (auto found = loaded.constFind(fileName); found != loaded.cend())
        return *found;
    // A picture whose named file is missing or unreadable is blank, on every screen.
    const qreal screenScale = qApp->devicePixelRatio();
    QString path = BundlePaths::resource(fileName);
    if (!QFileInfo(path).isReadable())
        return {};
    // A screen of scale 1 reads the picture drawn for it, where the bundle has one made from it.
    int storedScale = kPictureScale;
    if (heldPictureScale(screenScale) == 1) {
        const QString singleScale = singleScalePath(fileName);
        if (QFileInfo::exists(singleScale) && singleScaleCopyIsOf(fileName, path)) {
            path = singleScale;
            storedScale = 1;
        }
    }
    // Naming the format keeps Qt from loading every image plugin to guess it; both are built in.
    const bool bitmap = fileName.endsWith(QLatin1String(".bmp"));
    // A bitmap cut short is damaged, and is not shown at all rather than half in black.
    if (bitmap && !bitmapFileIsWhole(path))
        return {};
    QImageReader reader(path, bitmap ? "bmp" : "png");
    keepToNamedFormat(reader);
    // Decoded once at the size it is drawn on this screen, instead of scaled down at every paint.
    QImage image = readForScreen(reader, screenScale, storedScale);
    QPixmap picture = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    if (!picture.isNull())
        loaded.insert(fileName, picture);
    return picture;
}

QImage decodePng(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    keepToNamedFormat(reader);
    return reader.read();
}

} // namespace tallimo
