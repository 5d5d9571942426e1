#pragma once

#include "banks/Banks.h"

#include <QString>
#include <span>

namespace tallimo {

// Where a control stands, in layout pixels from the top-left corner of its window's content.
struct LayoutBox {
    int left;
    int top;
    int width;
    int height;
};

// What one practice mode's drill window changes in the shared design.
struct DrillLayout {
    int width;        // content width; the height is 400 in every mode
    int questionLeft; // StaticText1
    int questionTop;
    int questionSize;   // text size of the question
    int answersTop;     // RadioButton1..4
    int enterTop;       // PushButton1
    int feedbackTop;    // StaticText4
    int okTop;          // PushButton2
    int dividerHomeTop; // Canvas3 at rest
};

// Everything that tells one practice mode from another.
struct PracticeModeInfo {
    PracticeMode mode;
    // The caption and the title are marked for translation in the context "PracticeMode".
    const char* name;        // the chooser's caption
    LayoutBox chooserButton; // the chooser's radio button for it
    const char* windowClass; // the drill window's class, also its object name
    const char* windowTitle;
    // The results text's first line. It travels in every score record and the teacher's
    // receivers read it, so it stays as it is in every language.
    const char* modeLine;
    const Bank& (*bank)();
    DrillLayout drill;
};

// The five practice modes in mode order.
std::span<const PracticeModeInfo> practiceModes();

// The practice mode numbered 1..5, or nullptr for any other number.
const PracticeModeInfo* findPracticeMode(int mode);

// The practice mode of a number that is known to be one.
const PracticeModeInfo& practiceMode(PracticeMode mode);

// One of a practice mode's texts in the user's language.
QString practiceModeText(const char* text);

} // namespace tallimo
