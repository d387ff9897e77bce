#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <cstdlib>

#include "engine/core/Log.h"

// The developer log stays quiet in tests unless PETAL_TEST_LOG is set; tests read it
// through LogCapture.
int main(int argc, char** argv) {
    engine::Log::SetStderr(std::getenv("PETAL_TEST_LOG") != nullptr);
    doctest::Context context(argc, argv);
    return context.run();
}
