#pragma once

#include <chrono>
#include <string>

namespace quorin::testing {

// Waits until the program's window has handled every input sent before
// this call, drawn the frame that shows it and has nothing left moving: a
// new mark is set on the window, which the program answers once it is at
// rest (it runs with QUORIN_TEST_PROBE=1, as every program the tests start
// does). False when no answer came within the limit (the window is gone, or
// something in it never comes to rest).
bool wait_drawn(const std::string& window, std::chrono::milliseconds limit = std::chrono::seconds(30));
bool wait_drawn(unsigned long window, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace quorin::testing
