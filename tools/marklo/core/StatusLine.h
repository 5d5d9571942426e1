#pragma once

#include "StoreNames.h"
#include "StoreQueue.h"

#include <QCoreApplication>
#include <QString>

namespace tallimo::marklo {

// What the class board's status line tells: the rows shown of those held, the datagrams
// ignored, how storing stands and the last thing that went wrong or was done.
struct StatusFigures {
    int shown = 0;
    int total = 0;
    qint64 rejected = 0;
    StoreStatus storing;
    QString lastMessage;
};

class StatusLine {
    Q_DECLARE_TR_FUNCTIONS(StatusLine)
public:
    static QString text(const StatusFigures& figures);
};

} // namespace tallimo::marklo
