#include "drill/ProblemSelection.h"

#include <chrono>
#include <random>
#include <stdexcept>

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

// A uniform whole number in 1..count from a value in [0, 1).
int uniformFrom1(RandomSource& random, int count)
{
    const int drawn = static_cast<int>(random.next() * count) + 1;
    return std::min(std::max(drawn, 1), count);
}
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

ProblemSelector::ProblemSelector(int bankSize) : m_bankSize(bankSize)
{
    if (bankSize < 1 || bankSize > kMaxBankSize)
        throw std::invalid_argument("a bank holds 1 to 100 problems");
}

ProblemDraw ProblemSelector::draw(RandomSource& random) const
{
    const int arrangement = uniformFrom1(random, 3);
    int problem = uniformFrom1(random, m_bankSize);
    while (bProblemAsked[problem])
        problem = uniformFrom1(random, m_bankSize);
    return {problem, arrangement};
}

void ProblemSelector::markAsked(int problemNumber)
{
    bProblemAsked.at(problemNumber) = true;
}

bool ProblemSelector::wasAsked(int problemNumber) const
{
    return bProblemAsked.at(problemNumber);
}

} // namespace tallimo
