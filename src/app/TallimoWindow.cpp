#include "app/TallimoWindow.h"

#include "app/App.h"
#include "platform/Wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace tallimo {

TallimoWindow::TallimoWindow(const QString& name, QSize contentSize, Frame frame,
                             Placement placement, QWidget* parent)
    : QMainWindow(parent), m_content(new QWidget(this)), m_frame(frame), m_placement(placement)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame != Frame::CloseBoxOnly)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame != Frame::NoCloseBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(contentSize);
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_content->setPalette(palette);
    setCentralWidget(m_content);

    if (App* app = App::instance())
        app->menu().attachTo(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, &TallimoWindow::pressDefaultButton);
    }
}

void TallimoWindow::setDefaultButtons(QList<QPushButton*> buttons)
{
    m_defaultButtons = std::move(buttons);
}

void TallimoWindow::pressDefaultButton()
{
    for (QPushButton* button : std::as_const(m_defaultButtons)) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void TallimoWindow::closeEvent(QCloseEvent* event)
{
    // A window without a close box leaves only through its own buttons or the Quit command.
    if (m_frame == Frame::NoCloseBox && event->spontaneous() && !isQuitting()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
    event->accept();
}

void TallimoWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    adjustSize();
    QRect area;
    QWidget* front = QApplication::activeWindow();
    if (m_placement == Placement::CentredOverFrontWindow && front && front != this)
        area = front->frameGeometry();
    else if (m_placement != Placement::PlatformDefault && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

} // namespace tallimo
