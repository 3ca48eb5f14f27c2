#pragma once
// The fuzz target compiles the record sources into itself: nothing to export.
#define APP_EXPORT
