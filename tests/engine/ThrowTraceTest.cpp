/*
 * Checks that ThrowTrace::Last, read inside the handler, names the function that led to the throw,
 * be it in this program or in the standard library.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ThrowTrace.h"

namespace {

// Inlined into its caller, the function would have no stack frame to be named by.
[[gnu::noinline]] void ThrowFromDeepInside() { throw std::runtime_error("deep"); }

TEST(ThrowTrace, NamesWhereTheExceptionWasThrown) {
  try {
    ThrowFromDeepInside();
  } catch (const std::exception&) {
    EXPECT_NE(engine::ThrowTrace::Last().find("ThrowFromDeepInside"), std::string::npos)
        << engine::ThrowTrace::Last();
  }
}

TEST(ThrowTrace, CoversThrowsFromTheStandardLibrary) {
  const std::vector<int> empty;
  try {
    (void)empty.at(3);
  } catch (const std::out_of_range&) {
    EXPECT_NE(engine::ThrowTrace::Last().find("CoversThrowsFromTheStandardLibrary"), std::string::npos)
        << engine::ThrowTrace::Last();
  }
}

}  // namespace
