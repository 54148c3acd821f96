#pragma once

#include <cstdio>
#include <cstdlib>

// A programmer's mistake: report where and why, then stop. Kept in release builds because the
// states it guards would corrupt the game further.
#define DV_ASSERT(condition, message)                                                      \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, \
                         #condition, message);                                             \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)
