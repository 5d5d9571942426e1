#pragma once

#include "illustrations/IllustrationModel.h"

#include <QString>
#include <string_view>
#include <vector>

namespace tallimo::test {

// What a pupil reads off a picture for one question.
struct PictureReading {
    illustrations::Fraction value;
    // The forms the picture shows before any reducing: "2/8" for two of eight pieces, the result
    // of an addition over its common denominator.
    std::vector<illustrations::Fraction> asDrawn;
    // Why the question cannot be answered from this picture; empty when it can.
    QString problem;
};

// Answers a bank question (without any suffix) from a picture's model.
PictureReading readQuestion(std::string_view question,
                            const illustrations::IllustrationModel& model);

} // namespace tallimo::test
