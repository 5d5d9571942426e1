#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tallimo {

// One ordering of a problem's four answers.
struct Arrangement {
    std::array<std::string_view, 4> answers; // button order 1..4
    int correctPosition;                     // 1..4
};

// One problem of a practice mode's bank.
struct ProblemRecord {
    int number; // 1..N within its bank
    std::string_view question;
    bool hasSuffix; // the bank's question suffix is appended when shown
    std::int32_t illustrationId;
    std::array<Arrangement, 3> arrangements; // arrangements 1..3
};

// A practice mode's fixed set of problems.
struct Bank {
    int mode;                // 1..5
    std::string_view suffix; // appended to questions marked with a suffix; empty in mode 1
    std::span<const ProblemRecord> problems; // problems[p - 1] is problem p

    int size() const { return static_cast<int>(problems.size()); }
    const ProblemRecord& problem(int number) const { return problems[number - 1]; }
};

} // namespace tallimo
