#pragma once

#include "illustrations/IllustrationModel.h"

#include <cstdint>
#include <vector>

namespace tallimo::illustrations {

// Every illustration the question banks show, in id order.
const std::vector<Illustration>& illustrationCatalogue();

// nullptr for an id no bank shows.
const Illustration* findIllustration(std::int32_t id);

} // namespace tallimo::illustrations
