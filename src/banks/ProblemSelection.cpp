#include "banks/ProblemSelection.h"

#include <algorithm>
#include <stdexcept>

namespace tallimo {
namespace {
// A uniform whole number in 1..count from a value in [0, 1).
int uniformFrom1(RandomSource& random, int count)
{
    const int drawn = static_cast<int>(random.next() * count) + 1;
    return std::min(std::max(drawn, 1), count);
}
} // namespace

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
