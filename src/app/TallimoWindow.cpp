#include "app/TallimoWindow.h"

#include "app/App.h"
#include "app/Platform.h"
#include "app/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace tallimo {

TallimoWindow::TallimoWindow(const QString& name, QSize contentSize, Frame frame,
                             Placement placement, QWidget* parent)
    : QMainWindow(parent), m_content(new QWidget(this)), m_frame(frame), m_placement(placement)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    // Once the closed window and all its widgets are freed, their heap pages go back.
    connect(this, &QObject::destroyed, qApp, [] {
        if (!QCoreApplication::closingDown())
            QTimer::singleShot(0, qApp, &giveFreedHeapBack);
    });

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
    for (QPushButton* button : std::as_const(m_defaultButtons))
        button->installEventFilter(this);
    markDefaultButton();
}

void TallimoWindow::markDefaultButton()
{
    bool marked = false;
    for (QPushButton* button : std::as_const(m_defaultButtons)) {
        const bool pressable = !marked && !button->isHidden() && button->isEnabled();
        button->setDefault(pressable);
        marked = marked || pressable;
    }
}

bool TallimoWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (m_defaultButtons.contains(qobject_cast<QPushButton*>(watched)))
            markDefaultButton();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TallimoWindow::setFocusOrder(QList<QWidget*> controls)
{
    m_focusOrder = std::move(controls);
}

bool TallimoWindow::focusNextPrevChild(bool next)
{
    if (m_focusOrder.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype count = m_focusOrder.size();
    const qsizetype current = m_focusOrder.indexOf(focusWidget());
    const qsizetype step = next ? 1 : count - 1;
    qsizetype index = current >= 0 ? current : (next ? count - 1 : 0);
    for (qsizetype tried = 0; tried < count; ++tried) {
        index = (index + step) % count;
        QWidget* candidate = m_focusOrder[index];
        if (candidate->isVisibleTo(this) && candidate->isEnabled() &&
            candidate->focusPolicy() != Qt::NoFocus) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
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
    if (m_frame == Frame::NoCloseBox && event->spontaneous() && !services().quitting) {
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
    // Keyboard users must always see where they are, not only after their first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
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
