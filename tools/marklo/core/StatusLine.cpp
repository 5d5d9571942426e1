#include "StatusLine.h"

#include "DisplayText.h"

namespace tallimo::marklo {

QString StatusLine::text(const StatusFigures& figures)
{
    QString text = tr("%1 of %n result(s) shown", nullptr, figures.total).arg(figures.shown);
    text += tr("; %n malformed datagram(s) ignored", nullptr, static_cast<int>(figures.rejected));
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
