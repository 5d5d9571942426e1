/*
 * Both functions build a Qt accessibility event for the label and hand it to QAccessible for any
 * active screen reader.
 */
#include "app/Announce.h"

#include <QAccessible>
#include <QLabel>

namespace tallimo {

void announceChange(QLabel* line)
{
    // The event carries the label's current text as its new value.
    QAccessibleValueChangeEvent changed(line, line->text());
    QAccessible::updateAccessibility(&changed);
}

void announceAlert(QLabel* line)
{
    QAccessibleEvent alert(line, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace tallimo
