#include "banks/PracticeModes.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>

namespace tallimo {
namespace {

// In mode order, which is also the chooser's focus order; on the chooser's screen the buttons
// stand in the order 1, 5, 4, 2, 3.
constexpr std::array<PracticeModeInfo, 5> kPracticeModes{{
    {
        .mode = SimpleRecognition,
        .name = QT_TRANSLATE_NOOP("PracticeMode", "Simple Recognition"),
        .chooserButton = {.left = 65, .top = 100, .width = 250, .height = 20},
        .windowClass = "wGraphicalRep",
        .windowTitle = QT_TRANSLATE_NOOP("PracticeMode", "Recognition Practice"),
        .modeLine = "Skill Level 1: Simple Recognition",
        .bank = &simpleRecognitionBank,
        .drill = {.width = 589,
                  .questionLeft = 353,
                  .questionTop = 117,
                  .questionSize = 24,
                  .answersTop = 336,
                  .enterTop = 335,
                  .feedbackTop = 368,
                  .okTop = 367,
                  .dividerHomeTop = 371},
    },
    {
        .mode = AdditionPractice,
        .name = QT_TRANSLATE_NOOP("PracticeMode", "Addition Practice"),
        .chooserButton = {.left = 65, .top = 190, .width = 230, .height = 20},
        .windowClass = "wAddition",
        .windowTitle = QT_TRANSLATE_NOOP("PracticeMode", "Addition Practice"),
        .modeLine = "Skill Level 4: Addition Practice",
        .bank = &additionBank,
        .drill = {.width = 589,
                  .questionLeft = 352,
                  .questionTop = 116,
                  .questionSize = 18,
                  .answersTop = 336,
                  .enterTop = 335,
                  .feedbackTop = 368,
                  .okTop = 367,
                  .dividerHomeTop = 370},
    },
    {
        .mode = SubtractionPractice,
        .name = QT_TRANSLATE_NOOP("PracticeMode", "Subtraction Practice"),
        .chooserButton = {.left = 65, .top = 222, .width = 230, .height = 20},
        .windowClass = "wSubtraction",
        .windowTitle = QT_TRANSLATE_NOOP("PracticeMode", "Subtraction Practice"),
        .modeLine = "Skill Level 4: Subtraction Practice",
        .bank = &subtractionBank,
        .drill = {.width = 589,
                  .questionLeft = 352,
                  .questionTop = 116,
                  .questionSize = 18,
                  .answersTop = 336,
                  .enterTop = 335,
                  .feedbackTop = 368,
                  .okTop = 367,
                  .dividerHomeTop = 370},
    },
    {
        .mode = ReduceFractions,
        .name = QT_TRANSLATE_NOOP("PracticeMode", "Reduce Fractions"),
        .chooserButton = {.left = 65, .top = 159, .width = 230, .height = 20},
        .windowClass = "wReduceFractions",
        .windowTitle = QT_TRANSLATE_NOOP("PracticeMode", "Reduce Fractions"),
        .modeLine = "Skill Level 3: Reduce Fractions",
        .bank = &reduceFractionsBank,
        .drill = {.width = 589,
                  .questionLeft = 353,
                  .questionTop = 117,
                  .questionSize = 18,
                  .answersTop = 337,
                  .enterTop = 336,
                  .feedbackTop = 369,
                  .okTop = 368,
                  .dividerHomeTop = 369},
    },
    {
        .mode = EstimateFractionalValues,
        .name = QT_TRANSLATE_NOOP("PracticeMode", "Estimate Fractional Values"),
        .chooserButton = {.left = 65, .top = 129, .width = 275, .height = 20},
        .windowClass = "wEstimate",
        .windowTitle = QT_TRANSLATE_NOOP("PracticeMode", "Estimation Practice"),
        .modeLine = "Skill Level 2: Estimate Fractional Values",
        .bank = &estimateBank,
        .drill = {.width = 589,
                  .questionLeft = 352,
                  .questionTop = 116,
                  .questionSize = 18,
                  .answersTop = 336,
                  .enterTop = 335,
                  .feedbackTop = 368,
                  .okTop = 367,
                  .dividerHomeTop = 370},
    },
}};

static_assert([] {
    for (std::size_t i = 0; i < kPracticeModes.size(); ++i)
        if (kPracticeModes[i].mode != static_cast<int>(i) + 1)
            return false;
    return true;
}());

} // namespace

std::span<const PracticeModeInfo> practiceModes()
{
    return kPracticeModes;
}

const PracticeModeInfo* findPracticeMode(int mode)
{
    if (mode < 1 || mode > static_cast<int>(kPracticeModes.size()))
        return nullptr;
    return &kPracticeModes[static_cast<std::size_t>(mode - 1)];
}

const PracticeModeInfo& practiceMode(PracticeMode mode)
{
    const PracticeModeInfo* info = findPracticeMode(mode);
    // Every PracticeMode value has its row, so this is never reached in a working program.
    if (!info)
        std::abort();
    return *info;
}

QString practiceModeText(const char* text)
{
    return QCoreApplication::translate("PracticeMode", text);
}

} // namespace tallimo
