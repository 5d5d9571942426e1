#include "StatusLine.h"

#include "DisplayText.h"

namespace tallimo::marklo {

QString StatusLine::text(const StatusFigures& figures)
{
    QString text = figures.total == 1
                       ? tr("%1 of 1 result shown").arg(figures.shown)
                       : tr("%1 of %2 results shown").arg(figures.shown).arg(figures.total);
    text += figures.rejected == 1 ? tr("; 1 malformed datagram ignored")
                                  : tr("; %1 malformed datagrams ignored").arg(figures.rejected);
    const StoreStatus& storing = figures.storing;
    if (storing.waiting > 0)
        text += tr("; %1 waiting for the database").arg(storing.waiting);
    switch (storing.state) {
    case StoreStatus::State::Reconnecting:
        text +=
            QStringLiteral(". ") + tr("The database cannot be reached; trying again in %1 s (%2)")
                                       .arg(storing.retryInSeconds)
                                       .arg(visibleText(storing.reason, 200));
        break;
    case StoreStatus::State::Unanswered:
        text += QStringLiteral(". ") +
                tr("The database does not answer (%1)").arg(visibleText(storing.reason, 200));
        break;
    case StoreStatus::State::Refused:
        text +=
            QStringLiteral(". ") +
            tr("The database does not take the results (%1)").arg(visibleText(storing.reason, 200));
        break;
    case StoreStatus::State::Stored:
    case StoreStatus::State::Waiting:
        break;
    }
    if (!figures.lastMessage.isEmpty())
        text += QStringLiteral(". ") + visibleText(figures.lastMessage, 300);
    return text;
}

} // namespace tallimo::marklo
