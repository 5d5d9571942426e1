#pragma once

#include <QString>
#include <cstdint>

namespace tallimo {

struct Bank;

// What one practice mode's drill window adds to the shared design.
struct DrillLayout {
    QString className;
    QString title;
    int width;        // content width; the height is 400 in every mode
    int questionLeft; // StaticText1
    int questionTop;
    int questionSize;   // text size of the question
    int answersTop;     // RadioButton1..4
    int enterTop;       // PushButton1
    int feedbackTop;    // StaticText4
    int okTop;          // PushButton2
    int dividerHomeTop; // Canvas3 at rest
    const Bank* bank;
};

// The drill window of a practice mode 1..5, as it differs from the others.
DrillLayout drillLayoutOf(int mode);

} // namespace tallimo
