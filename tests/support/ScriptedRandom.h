#pragma once

#include "banks/ProblemSelection.h"

#include <QtGlobal>
#include <deque>

namespace tallimo::test {

// Hands out the given values in order; asking for more than were scripted ends the test run.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> values = {}) : m_values(std::move(values)) {}

    double next() override
    {
        if (m_values.empty())
            qFatal("the scripted random values ran out");
        const double value = m_values.front();
        m_values.pop_front();
        return value;
    }
    bool exhausted() const { return m_values.empty(); }

    // The values that make a selector of a bank of `bankSize` problems draw `problem` in
    // `arrangement`, when that problem has not been asked yet.
    void addDraw(int problem, int arrangement, int bankSize)
    {
        m_values.push_back((arrangement - 0.5) / 3.0);
        m_values.push_back((problem - 0.5) / bankSize);
    }

private:
    std::deque<double> m_values;
};

} // namespace tallimo::test
