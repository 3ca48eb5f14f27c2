#pragma once
// Calls into the order store's line actions, made through templates so that each call compiles against the
// members the store has; an asynchronous action is started and not awaited.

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
