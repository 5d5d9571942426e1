#pragma once

#include <chrono>
#include <functional>

namespace tallimo {

// Long steps inside a handler (sound waits, divider slides) yield to the event loop through these.
// Keys, clicks and wheel turns that arrive meanwhile are dropped, never handled late, and the
// waits end early when `abandoned` says so (the window closed, the program is quitting).
//
// Returns true when the wait ran to its end, false when it was abandoned.
using AbandonCheck = std::function<bool()>;

bool waitWhile(const std::function<bool()>& busy, const AbandonCheck& abandoned,
               std::chrono::milliseconds cap);

bool pause(std::chrono::microseconds duration, const AbandonCheck& abandoned);

} // namespace tallimo
