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
// run. The bundle's pictures are drawn at twice their layout size for high-DPI screens. A picture
// that cannot be loaded is null, and is tried again next time.
QPixmap bundlePicture(const QString& fileName);

// Picture bytes as the program shows them (twice the layout size).
QPixmap pictureFromData(const QByteArray& data);

// Decodes PNG bytes; a null image when they are no PNG.
QImage decodePng(const QByteArray& data);

} // namespace tallimo
