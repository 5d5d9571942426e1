#include "platform/RandomSource.h"

#include <chrono>
#include <random>

namespace tallimo {
namespace {
class MersenneSource : public RandomSource {
public:
    explicit MersenneSource(unsigned long long seed) : m_engine(seed) {}
    double next() override { return m_uniform(m_engine); }

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};
} // namespace

std::unique_ptr<RandomSource> freshlySeededRandom()
{
    return seededRandom(static_cast<unsigned long long>(
                            std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        std::random_device{}());
}

std::unique_ptr<RandomSource> seededRandom(unsigned long long seed)
{
    return std::make_unique<MersenneSource>(seed);
}

} // namespace tallimo
