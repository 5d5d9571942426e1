#pragma once

#include <QLabel>

namespace tallimo {

// A static text that acts as a hyperlink. The pointer turns into the pointing hand over it and
// back into the arrow when it leaves. A press on the link is kept by the link, and the release
// that follows activates it wherever the pointer is then. The colour never changes.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& name, QRect geometry, const QColor& colour, bool underlined,
              QWidget* parent);

signals:
    void activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace tallimo
