#include "app/Canvas.h"

#include "platform/BundlePaths.h"
#include "platform/PictureScale.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace tallimo {
namespace {
QPixmap scaled(QImage image)
{
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(kPictureScale);
    return QPixmap::fromImage(std::move(image));
}
} // namespace

Canvas::Canvas(const QString& name, QRect geometry, QWidget* parent) : QWidget(parent)
{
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

} // namespace tallimo
