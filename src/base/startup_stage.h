#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::base {

// How far start-up has come: 0..8 while the first window is being made,
// 9 once it is shown.
inline constexpr std::uint8_t kStartupDone = 9;

void set_startup_stage(std::uint8_t stage);
std::uint8_t startup_stage();
// The text of stages 0..8; empty for 9 and above.
std::string_view startup_stage_text(std::uint8_t stage);

// The slow work running inside the current stage, for the boot watchdog.
// Ignored once start-up is done.
void set_startup_activity(std::string_view text);
// Never waits for the lock: none when it is busy or nothing is running.
std::optional<std::string> try_startup_activity();

// "--trace-startup" / "--bench-startup": activity lines are echoed to
// standard error.
void set_startup_tracing(bool on);
bool startup_tracing();

}  // namespace quorin::base
