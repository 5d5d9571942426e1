#pragma once

#include "app/Services.h"

#include <memory>

namespace tallimo {

// The program's services: a freshly seeded random source, the sound library's player, the
// slides at their pace, the group socket's sender (loaded on the first report) and the check
// that sound and pictures can be had.
std::unique_ptr<Services> programServices();

} // namespace tallimo
