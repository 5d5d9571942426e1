#pragma once

#include "StoreNames.h"
#include "StoredResult.h"

#include <array>
#include <map>
#include <vector>

namespace tallimo::marklo {

// A score as a percentage of its total.
double percentOf(const StoredResult& result);

// One practice mode's figures over a set of results (oldest first); only readable scores count.
struct ModeFigures {
    int rounds = 0;
    double lastPercent = 0;
    double bestPercent = 0;
    double averagePercent = 0;
    std::vector<double> trend;             // every round's percentage, oldest first
    std::array<int, 11> distribution = {}; // rounds per tenth: 0-9 %, 10-19 %, ..., 100 %
};

// Figures per practice mode (1..5, 0 for an unknown mode line).
std::map<int, ModeFigures> figuresPerMode(const std::vector<StoredResult>& results);

} // namespace tallimo::marklo
