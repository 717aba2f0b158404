#include "app/app_command.h"

#include <algorithm>
#include <fmt/format.h>

#include "app/app.h"
#include "app/events/conflict_questions.h"
#include "ui/window/palette_services/window_relayout.h"
#include "base/exit_log.h"
#include "app/gpu_switch.h"
#include "app/layout_switch.h"
#include "gpu/adapter_registry.h"
#include "fs/tabs/navigation.h"
#include "fs/rows/view_rows.h"
#include "ops/jobs/file_job_list.h"
#include "preview/requests/image_records.h"
#include "app/spawn_window.h"
#include "store/settings/derived_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "app/watchdogs.h"

namespace quorin::app {

namespace {

void redraw_every_window(App& app) {
  for (auto& w : app.windows) w->window->request_redraw();
}

// The loop ends for good: outside benchmark runs a watchdog makes sure the
// process does not hang on its way out.
void end_loop(App& app, platform::EventLoop& loop, std::string_view log_line) {
  if (!app.options.startup_bench() && !app.options.frames_mode()) arm_exit_watchdog();
  if (!log_line.empty()) base::exit_log(log_line);
  loop.exit();
}

bool close_window(App& app, platform::EventLoop& loop, platform::WindowId id) {
  if (app.windows.size() == 1 && app.windows.front()->window->id() == id) {
    end_loop(app, loop, "[1] drain: CloseWindow(最后一个窗口) → event_loop.exit()");
    return true;
  }
  base::exit_log(fmt::format("[1] drain: CloseWindow(还剩 {} 个窗口，不退进程)",
                             app.windows.empty() ? 0 : app.windows.size() - 1));
  std::erase_if(app.windows, [&](const auto& w) { return w->window->id() == id; });
  return false;
}

// The shared preview caches shrink to a changed budget; what they drop is
// forgotten by every window at the next drain.
void apply_preview_cache_level(App& app) {
  if (!app.gpu) return;
  const std::uint64_t budget = store::gpu_texture_budget();
  if (app.drain.texture_budget != budget) {
    app.drain.texture_budget = budget;
    for (auto& renderer : app.gpu->renderers) {
      if (!renderer) continue;
      auto evicted = renderer->set_texture_budget(budget);
      app.drain.evicted_textures.insert(app.drain.evicted_textures.end(), evicted.begin(), evicted.end());
    }
  }
  redraw_every_window(app);
}

// True when the command ended the loop.
bool carry_out(App& app, platform::EventLoop& loop, AppCommand& command) {
  return std::visit(
      [&](auto& c) -> bool {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, cmd::CloseWindow>) {
          return close_window(app, loop, c.window);
        } else if constexpr (std::is_same_v<C, cmd::QuitApp>) {
          end_loop(app, loop, "[1] drain: QuitApp → event_loop.exit()");
          return true;
        } else if constexpr (std::is_same_v<C, cmd::RelaunchUpdated>) {
          end_loop_for_relaunch(app, loop, "[1] drain: RelaunchUpdated → event_loop.exit()");
          return true;
        } else if constexpr (std::is_same_v<C, cmd::NewWindow>) {
          // A failed window reports itself and leaves the others as they are.
          spawn_window(app, loop, WindowRequest{c.location, std::nullopt, std::nullopt});
          return false;
        } else if constexpr (std::is_same_v<C, cmd::SwitchGpu>) {
          switch_gpu(app, loop, c.adapter, gpu::enumerated_adapters());
          return false;
        } else if constexpr (std::is_same_v<C, cmd::SwitchLayout>) {
          switch_window_layout(app, c.window, c.layout);
          return false;
        } else {
          apply_preview_cache_level(app);
          return false;
        }
      },
      command);
}

// A counter that moved since the last look is stored; true when it moved.
bool moved(std::uint64_t& seen, std::uint64_t now) {
  if (seen == now) return false;
  seen = now;
  return true;
}

// A setting one window applied to itself is followed by the others. One
// window's requests are carried out per iteration; later windows keep
// theirs for the next one.
void follow_relayout_elsewhere(App& app) {
  for (auto& source : app.windows) {
    const auto requests = ui::take_relayout_requests(source->ui.frame.relayout_elsewhere);
    if (!requests) continue;
    for (auto& w : app.windows) {
      if (w == source) continue;
      for (const ui::RelayoutKind kind : {ui::RelayoutKind::Texts, ui::RelayoutKind::Panels, ui::RelayoutKind::Listings,
                                          ui::RelayoutKind::Views, ui::RelayoutKind::QuickBar}) {
        // A restarted listing rebuilds its rows anyway.
        if (kind == ui::RelayoutKind::Views && requests->has(ui::RelayoutKind::Listings)) continue;
        if (!requests->has(kind)) continue;
        make_display_current(*w);
        ui::run_relayout(w->ui, static_cast<std::uint8_t>(kind), app.fonts, app.tab_context, requests->text_factor);
      }
    }
    redraw_every_window(app);
    return;
  }
}

// Preview textures the shared caches dropped are forgotten, and a redraw
// of every window asked for anywhere is done.
void settle_shared_caches(App& app) {
  DrainMarks& marks = app.drain;
  // Every window forgets the dropped textures, so they are decoded again
  // when next shown.
  if (!marks.evicted_textures.empty()) {
    for (auto& w : app.windows) preview::forget_evicted_keys(w->ui.preview, marks.evicted_textures);
    marks.evicted_textures.clear();
  }
  if (std::exchange(marks.redraw_all, false)) redraw_every_window(app);
}

// A changed colour scheme renames the scheme rows of every window's
// settings view, whether or not a setting changed with it (the system's
// light or dark mode can change it alone).
void follow_theme_change(App& app) {
  for (auto& w : app.windows) {
    ui::refresh_scheme_labels(w->ui, app.fonts);
  }
}

// A changed folder icon style drops the folder pictures of every renderer,
// of every size, so the next frame draws them in the new style. True when
// the style changed.
bool follow_folder_icon_style(App& app) {
  const bool flat = store::flat_folder_icons();
  const std::optional<bool> seen = std::exchange(app.drain.flat_folder_icons, flat);
  if (!seen || *seen == flat) return false;
  if (app.gpu) {
    for (auto& renderer : app.gpu->renderers) {
      if (gpu::IconAtlas* atlas = renderer ? renderer->icon_atlas() : nullptr) atlas->drop_folder_entries();
    }
  }
  return true;
}

void check_generations(App& app) {
  DrainMarks& marks = app.drain;
  bool redraw = moved(marks.settings_generation, store::settings_generation());
  redraw |= follow_folder_icon_style(app);
  if (moved(marks.theme_generation, store::theme_generation())) {
    follow_theme_change(app);
    redraw = true;
  }
  const bool jobs_moved = moved(marks.file_job_generation, ops::file_job_generation());
  if (redraw || jobs_moved) redraw_every_window(app);
  // An answered question may leave another job's question to be shown.
  if (jobs_moved) sync_conflict_questions(app);
}

}  // namespace

void end_loop_for_relaunch(App& app, platform::EventLoop& loop, std::string_view log_line) {
  app.relaunch_after_exit = true;
  end_loop(app, loop, log_line);
}

bool drain_pending(App& app, platform::EventLoop& loop) {
  settle_shared_caches(app);
  follow_relayout_elsewhere(app);
  check_generations(app);
  std::vector<AppCommand> commands = std::exchange(app.commands, {});
  for (auto& command : commands) {
    if (carry_out(app, loop, command)) return true;
  }
  refresh_window_titles(app);
  return false;
}

std::size_t focused_window_index(const App& app) {
  const auto it = std::find_if(app.windows.begin(), app.windows.end(), [](const auto& w) { return w->focused; });
  return it == app.windows.end() ? 0 : static_cast<std::size_t>(it - app.windows.begin());
}

}  // namespace quorin::app
