#pragma once
// Starting store actions from the panel: a started task is left to finish on its own. `STORE_CALL` is for
// members of the order store not built yet: it calls the member once it exists and warns until then.

#include <QLoggingCategory>
#include <type_traits>
#include <utility>

#include "logger.h"

namespace store_calls {

// Runs a call that returns nothing or a started task; the task is left to finish on its own.
template <typename F>
void start(F &&call) {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
        call();
    else
        auto started = call();
}

inline void missing(const char *member) { qCWarning(lcOrder) << "the order store has no" << member; }

} // namespace store_calls

// `STORE_CALL(store, member(args...))` runs the member when the store has it, else logs that it is missing.
#define STORE_CALL(store, call)                                                                          \
    do {                                                                                                 \
        auto *store_ = (store);                                                                          \
        [&](auto *s) {                                                                                   \
            if constexpr (requires { s->call; }) store_calls::start([&] { return s->call; });            \
            else store_calls::missing(#call);                                                            \
        }(store_);                                                                                       \
    } while (false)
