#include "app/Canvas.h"

#include "platform/BundlePaths.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace tallimo {
namespace {
constexpr qreal kPictureScale = 2.0;

QPixmap scaled(QImage image)
{
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(kPictureScale);
    return QPixmap::fromImage(std::move(image));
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
    QImageReader reader(BundlePaths::resource(fileName));
    reader.setDecideFormatFromContent(true);
    QPixmap picture = scaled(reader.read());
    if (!picture.isNull())
        loaded.insert(fileName, picture);
    return picture;
}

QPixmap pictureFromData(const QByteArray& data)
{
    return scaled(QImage::fromData(data));
}

} // namespace tallimo
