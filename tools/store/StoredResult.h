#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace tallimo::store {

// One pupil's result as Marklo keeps it: the record's own fields as they arrived, what was read
// from them, and where and when it was received.
struct StoredResult {
    qint64 id = 0; // the database's row id; 0 before it is stored
    QString pupilName;
    QString product;
    QString modeLine;
    QString scoreLine;
    QString timeText; // the pupil's time and date, as sent
    int mode = 0;     // the practice mode 1..5, 0 when the mode line is unknown
    int score = -1;   // -1 when the score line could not be read
    int total = -1;
    QDateTime receivedUtc;
    QString sender; // the sender's IP address
    QString classroom;
    qint64 lessonId = 0; // 0 outside a lesson
    // The received datagram's SHA-256 in hex; empty when not known (a result stored before
    // Marklo kept it). Results with one are stored once however many programs receive them.
    QString reportDigest;

    bool hasScore() const { return score >= 0 && total > 0; }
};

// A result a teacher removed, kept aside so that it can be put back.
struct DeletedResult {
    StoredResult result;
    QString deletedBy; // the user name of whoever removed it
    QDateTime deletedUtc;
};

} // namespace tallimo::store

Q_DECLARE_METATYPE(tallimo::store::StoredResult)
