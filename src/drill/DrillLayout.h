#pragma once

#include <QString>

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

} // namespace tallimo
