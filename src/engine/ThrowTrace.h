#pragma once
// The stack of the most recent throw on this thread, so that an error report shows where an
// exception came from, not only where it was caught. Every throw records its frames (a cheap
// dump of return addresses); names are looked up only when the text is asked for. A rethrow
// keeps the first throw's frames.

#include <string>

namespace engine {

class ThrowTrace {
 public:
  // The symbolised stack of the last throw on this thread, "" when nothing was thrown yet.
  static std::string Last();
};

}  // namespace engine
