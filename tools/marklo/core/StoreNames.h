#pragma once

#include "StoredResult.h"

// Marklo is written on the results database: its names read unqualified in Marklo's code.
namespace tallimo::marklo {
using namespace tallimo::store;
} // namespace tallimo::marklo
