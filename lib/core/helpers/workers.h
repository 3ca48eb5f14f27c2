#pragma once
// A few threads for one large piece of work split in parts (a long reply read in parts, search keys for a whole
// catalogue), kept between uses.

#include <functional>

#include "app_export.h"

namespace workers {

// Threads at most for one piece of work, the calling one among them.
inline constexpr int kMaxWorkers = 8;

// Runs work on up to count threads at once (never more than the machine's cores), the calling one among them,
// and returns when every run has returned; an exception thrown by any run is thrown here. Each run takes parts
// from a counter shared by the runs.
APP_EXPORT void run(int count, const std::function<void()> &work);

// Readies the threads for work about to come (a large reply handed to its reader): a thread woken from sleep
// takes a good part of a millisecond to start on a virtual machine, one already awake starts at once.
APP_EXPORT void wake();

} // namespace workers
