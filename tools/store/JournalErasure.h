#pragma once

#include "StoredResult.h"

#include <QString>
#include <functional>
#include <optional>

namespace tallimo::store {

// The journals kept next to this one (the one a second Marklo uses is "name-2.journal") are
// searched for waiting results that `names` picks; with `erase`, each journal that holds some is
// rewritten without them. A journal that a running Marklo holds cannot be rewritten: when it holds
// such a result, nothing is erased and the answer is nothing, with *error. Otherwise the number of
// waiting results found (and erased).
std::optional<int> waitingResultsNaming(const QString& journalPath,
                                        const std::function<bool(const StoredResult&)>& names,
                                        bool erase, QString* error);

} // namespace tallimo::store
