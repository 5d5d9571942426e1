#pragma once

#include <QAccessible>
#include <QPixmap>
#include <QWidget>

namespace tallimo {

// A control that shows a backdrop picture at its own size from the top left, cut off at the
// control's edges. Without a picture it stays blank.
//
// Screen readers meet it as a graphic (or a separator, for a divider strip) under its
// accessible name, with its accessible description saying what the picture shows.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(const QString& name, QRect geometry, QWidget* parent);

    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }

    void setBackdrop(const QPixmap& picture);
    const QPixmap& backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
    QAccessible::Role m_accessibleRole = QAccessible::Graphic;
};

// A picture from the bundle's Resources folder by file name, loaded on first use and kept for the
// run. The bundle's pictures are drawn at kPictureScale times their layout size. On a screen of
// scale 1 the copy drawn for it is read instead, but only when it was drawn from that very file.
// A picture whose file is missing or cannot be loaded is null, on every screen, and is tried
// again next time.
QPixmap bundlePicture(const QString& fileName);

// Decodes PNG bytes; a null image when they are no PNG.
QImage decodePng(const QByteArray& data);

} // namespace tallimo
