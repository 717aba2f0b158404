#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/window/event_loop.h"

namespace quorin::app {

struct App;

// Work on windows that UI code must not do in the middle of an event; the
// App carries it out between events.
namespace cmd {
struct CloseWindow { platform::WindowId window = 0; };
struct QuitApp {};
struct RelaunchUpdated {};
struct NewWindow { std::optional<std::string> location; };
struct SwitchGpu { std::optional<std::string> adapter; };
struct SwitchLayout {
  platform::WindowId window = 0;
  std::size_t layout = 0;
};
struct ApplyPreviewCacheLevel {};
}  // namespace cmd

using AppCommand = std::variant<cmd::CloseWindow, cmd::QuitApp, cmd::RelaunchUpdated, cmd::NewWindow, cmd::SwitchGpu,
                                cmd::SwitchLayout, cmd::ApplyPreviewCacheLevel>;

// What the App saw at the last drain, so a change made anywhere since then
// (settings, theme, file jobs, the preview texture budget) is reacted to once.
struct DrainMarks {
  std::uint64_t settings_generation = 0;
  std::uint64_t theme_generation = 0;
  std::uint64_t file_job_generation = 0;
  std::optional<std::uint64_t> texture_budget;
  // The folder icon style the renderers' folder pictures were drawn in;
  // none until the first drain.
  std::optional<bool> flat_folder_icons;
  // Preview textures the shared caches dropped; every window forgets them
  // at the next drain.
  std::vector<std::uint64_t> evicted_textures;
  bool redraw_all = false;
};

// The per-iteration work: the generation checks, then the queued commands
// in their order. The commands queued meanwhile wait for the next call; a
// command that ends the loop drops the ones behind it. True when the loop
// is ending.
bool drain_pending(App& app, platform::EventLoop& loop);

// Ends the loop for a relaunch after an update: the exit watchdog is armed
// as for every command that ends the loop, and the updated program is
// started only once the exit sequence has written the stores, so it never
// reads the previous run's stores and later overwrites newer ones.
void end_loop_for_relaunch(App& app, platform::EventLoop& loop, std::string_view log_line);

// The index of the first focused window, else 0.
std::size_t focused_window_index(const App& app);

}  // namespace quorin::app
