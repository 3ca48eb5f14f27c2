/*
 * Holds the process's current failure sink as a plain, unowned pointer.
 */
#include "request_failure_sink.h"

namespace {
RequestFailureSink *g_sink = nullptr;
}

RequestFailureSink *RequestFailureSink::current() { return g_sink; }

void RequestFailureSink::setCurrent(RequestFailureSink *sink) { g_sink = sink; }

RequestFailureSink::~RequestFailureSink() {
    // A sink already replaced leaves its successor in place.
    if (g_sink == this) g_sink = nullptr;
}
