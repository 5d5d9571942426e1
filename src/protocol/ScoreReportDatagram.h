#pragma once

#include <QByteArray>
#include <QString>

namespace tallimo {

enum class DatagramFault {
    None,
    TooShort,     // smaller than the 8-byte header
    Oversized,    // larger than one group message may be
    WrongLength,  // the length field disagrees with the datagram's size
    WrongCommand, // not a score report (command 510)
    InvalidUtf8,  // the data is not UTF-8 text
};

struct DecodedScoreReport {
    DatagramFault fault = DatagramFault::None;
    QString record; // the unscrambled score record when there is no fault
};

// Checks a received datagram and, when it is a well-formed score report, unscrambles its record.
DecodedScoreReport decodeScoreReport(const QByteArray& datagram);

// A few words for the teacher on what was wrong with a datagram.
QString describeFault(DatagramFault fault);

} // namespace tallimo
