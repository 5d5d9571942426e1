#include "help/LinkLabel.h"

#include "app/Appearance.h"

#include <QMouseEvent>

namespace tallimo {

LinkLabel::LinkLabel(const QString& name, QRect geometry, const QColor& colour, bool underlined,
                     QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);

    QFont font = layoutFont(12);
    font.setUnderline(underlined);
    setFont(font);

    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    emit activated();
}

} // namespace tallimo
