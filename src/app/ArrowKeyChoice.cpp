/*
 * Installs itself as event filter on each given button and turns plain arrow presses into moves
 * along the list. moveFrom walks the list round-robin, skips hidden or disabled buttons, and
 * focuses and chooses the first one it reaches.
 */
#include "app/ArrowKeyChoice.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tallimo {

ArrowKeyChoice::ArrowKeyChoice(QList<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons))
{
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->installEventFilter(this);
}

bool ArrowKeyChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad arrows carry KeypadModifier, so only that flag is allowed; any other modifier leaves
    // the key to Qt.
    if (!button || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveFrom(button, +1);
        // Returning true consumes the press, so Qt's own arrow navigation does not also run.
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveFrom(button, -1);
        return true;
    default:
        return false;
    }
}

void ArrowKeyChoice::moveFrom(QAbstractButton* current, int step)
{
    const qsizetype count = m_buttons.size();
    qsizetype index = m_buttons.indexOf(current);
    // At most count - 1 tries, so the walk stops before it comes back round to the current button:
    // with four buttons, current 3 and step +1, it tries 0, 1, 2.
    for (qsizetype tried = 1; tried < count; ++tried) {
        // Adding count keeps the sum non-negative for step -1 at index 0: (0 - 1 + 4) % 4 = 3.
        index = (index + step + count) % count;
        QAbstractButton* candidate = m_buttons[index];
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // A button that is already checked is not clicked again, so it emits no extra click.
            if (!candidate->isChecked())
                candidate->click();
            return;
        }
    }
}

} // namespace tallimo
