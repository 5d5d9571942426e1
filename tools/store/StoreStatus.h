#pragma once

#include <QMetaType>
#include <QString>

namespace tallimo::store {

// Where storing stands, for the status line and the collector's error stream.
struct StoreStatus {
    enum class State {
        Stored,       // nothing waits
        Waiting,      // results wait their turn; the database answers
        Reconnecting, // the database cannot be reached; trying again with a new connection
        Refused,      // the database answers but does not take the results
        Unanswered,   // the database has not answered for a while (a hung server)
    };
    State state = State::Stored;
    qint64 waiting = 0;
    QString reason; // why it reconnects or was refused, or for how long it has not answered
    int retryInSeconds = 0;

    bool operator==(const StoreStatus&) const = default;
};

} // namespace tallimo::store

Q_DECLARE_METATYPE(tallimo::store::StoreStatus)
