#pragma once

#include "banks/Banks.h"

#include <cstdint>
#include <set>

namespace tallimo::test {

// Every illustration id that some problem of some bank shows.
inline std::set<std::int32_t> idsTheBanksName()
{
    std::set<std::int32_t> ids;
    for (int mode = 1; mode <= 5; ++mode) {
        for (const ProblemRecord& problem : bankFor(mode).problems)
            ids.insert(problem.illustrationId);
    }
    return ids;
}

} // namespace tallimo::test
