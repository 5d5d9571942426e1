#pragma once

#include "platform/RandomSource.h"

#include <array>

namespace tallimo {

struct ProblemDraw {
    int problemNumber; // 1..N
    int arrangement;   // 1..3
};

// Which problems one drill window has posed. It lives as long as its window, so no problem is
// posed twice within a round and every new round may pose any problem again.
class ProblemSelector {
public:
    static constexpr int kMaxBankSize = 100;

    explicit ProblemSelector(int bankSize);

    // An arrangement, drawn afresh, and a problem number not yet asked, by rejection sampling.
    ProblemDraw draw(RandomSource& random) const;

    void markAsked(int problemNumber);
    bool wasAsked(int problemNumber) const;
    int bankSize() const { return m_bankSize; }

private:
    int m_bankSize;
    std::array<bool, kMaxBankSize + 1> bProblemAsked{}; // index 0 is never used
};

} // namespace tallimo
