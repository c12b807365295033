// Tests that need an outside tool (node with the movie reader's packages, a browser with the
// real player, the staged program) skip without it on a developer's machine. Where CI=true is
// set they fail instead, so that CI never passes on a test that did not run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool missingToolsFail()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

// Ends the calling test (a void function such as SetUp or a test body) for want of a tool.
#define SKIP_FOR_MISSING_TOOL(message)                                                                                 \
    do {                                                                                                               \
        if (missingToolsFail())                                                                                        \
            GTEST_FAIL() << message << " (CI=true: a missing tool fails the test)";                                    \
        else                                                                                                           \
            GTEST_SKIP() << message;                                                                                   \
    } while (false)
