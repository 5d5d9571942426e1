#pragma once

#include <memory>

namespace tallimo {

// A source of uniform random numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The program's random source: seeded once, from the clock and the system's entropy.
std::unique_ptr<RandomSource> freshlySeededRandom();

// A random source with a fixed seed.
std::unique_ptr<RandomSource> seededRandom(unsigned long long seed);

} // namespace tallimo
