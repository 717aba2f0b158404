#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/event_loop.h"

namespace quorin::app {

struct App;

// Work on windows that UI code must not do in the middle of an event; the
// App carries it out between events.
namespace cmd {
struct CloseWindow { platform::WindowId window = 0; };
struct QuitApp {};
struct RelaunchUpdated {};
struct NewWindow { std::optional<std::string> location; };
}  // namespace cmd

using AppCommand = std::variant<cmd::CloseWindow, cmd::QuitApp, cmd::RelaunchUpdated, cmd::NewWindow>;

// Carries out the queued commands in their order. The commands queued
// meanwhile wait for the next call; a command that ends the loop drops the
// ones behind it. True when the loop is ending.
bool drain_pending(App& app, platform::EventLoop& loop);

// The index of the first focused window, else 0.
std::size_t focused_window_index(const App& app);

}  // namespace quorin::app
