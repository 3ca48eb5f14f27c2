#pragma once
// Starting store actions from the panel: a started task is left to finish on its own.

#include <type_traits>
#include <utility>

namespace store_calls {

// Runs a call that returns nothing or a started task; the task is left to finish on its own.
template <typename F>
void start(F &&call) {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
        call();
    else
        auto started = call();
}

} // namespace store_calls
