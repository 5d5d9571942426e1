#pragma once

#include "protocol/ResultsLines.h"
#include "protocol/ScoreRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <optional>

namespace tallimo {

// One score report as a receiver got it: the record as the pupil's program sent it, its fields,
// what could be read from them, and where and when it arrived.
struct ScoreReport {
    QString record;                       // the unscrambled record, unchanged
    ScoreRecordFields fields;             // the record split into its fields
    std::optional<int> practiceMode;      // 1..5 when the mode line is one of the program's
    std::optional<ScoreLineValues> score; // when the score line is one the program writes
    QHostAddress sender;
    quint16 senderPort = 0;
    QDateTime receivedAt; // UTC
    // SHA-256 of the datagram's bytes as they arrived: with the sender and the arrival time, what
    // tells one report from the same report received again elsewhere. Empty when not received.
    QByteArray datagramDigest;
};

// Unscrambled record → report, with the fields split and read.
ScoreReport scoreReportOf(const QString& record, const QHostAddress& sender, quint16 senderPort,
                          const QDateTime& receivedAt);

} // namespace tallimo

Q_DECLARE_METATYPE(tallimo::ScoreReport)
