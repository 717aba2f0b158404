#pragma once

#include <cstddef>
#include <string_view>

#include "ops/commands/command_context.h"
#include "ops/commands/command_start.h"

namespace quorin::ui {

struct UiState;

// A run that starts more processes than this asks first.
inline constexpr std::size_t kQuietCommandProcesses = 20;
// A run that would start more than this is refused.
inline constexpr std::size_t kMaxCommandProcesses = 200;

// Runs the custom command with the id on the context, as the context menu,
// the quick bar and the settings page's test run do: above the process limit
// it refuses with a toast; above the quiet limit, or when the command asks
// to be confirmed, the window's confirmation asks first and accepting it
// starts the run; otherwise the run starts at once. False when nothing was
// shown or started (no such command, or no process to start).
bool run_custom_command(UiState& ui, std::string_view id, const ops::CommandContext& context,
                        const ops::CommandStarter& start);

}  // namespace quorin::ui
