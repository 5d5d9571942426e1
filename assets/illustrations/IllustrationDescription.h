#pragma once

#include "illustrations/IllustrationModel.h"

#include <string>

namespace tallimo::illustrations {

// What the picture shows, in words a screen reader can say, written from its model: every colour
// with its count of pieces, every fraction and every part the picture is made of.
// For example "A pie in eight equal pieces: two brown, two green, two light blue, two red."
std::string describeIllustration(const IllustrationModel& model);

// "eight", "forty-eight": numbers as the descriptions write them.
std::string numberInWords(int number);

} // namespace tallimo::illustrations
