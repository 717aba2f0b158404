/*
 * Builds an App over in-memory windows, and has the fake loop make further ones on request, so
 * tests can read back what was asked of each.
 */
#include "app/fake_window_system.h"

#include <cstdlib>

#include "base/fatal.h"

namespace quorin::app::testing {

App make_app(const std::vector<platform::WindowId>& ids) {
  auto fonts = text::FontContext::create();
  if (!fonts) base::fatal("fonts for tests: " + fonts.error());
  LaunchOptions options;
  options.bench_frames = 1;
  App app{.args = {},
          .options = options,
          .trace = StartupTrace(false, false),
          .fonts = std::move(*fonts),
          .proxy = nullptr,
          .gpu_handover = nullptr,
          .gpu = std::nullopt,
          .windows = {},
          .tab_context = {},
          .stores_loaded = false};
  for (const platform::WindowId id : ids) {
    auto w = std::make_unique<AppWindow>();
    w->window = std::make_shared<FakeWindow>(id);
    app.windows.push_back(std::move(w));
  }
  return app;
}

std::expected<std::shared_ptr<platform::Window>, std::string> FakeLoop::create_window(
    const platform::WindowAttributes& attributes) {
  // A queued refusal wins even while makes_windows is false; a refused call uses up no id and
  // records nothing in made.
  if (!refusals.empty()) {
    std::string refusal = std::move(refusals.front());
    refusals.pop_front();
    return std::unexpected(std::move(refusal));
  }
  if (!makes_windows) return std::unexpected(std::string("no windows in tests"));
  made.push_back(attributes);
  auto window = std::make_shared<FakeWindow>(next_id++);
  window->size = {attributes.width, attributes.height};
  window->position = attributes.position;
  window->visible = attributes.visible;
  // Only a weak reference is kept, so the entry expires once the caller drops the returned window.
  made_windows.push_back(window);
  return window;
}

// The cast is unchecked: window.window must be set and hold a FakeWindow, as make_app arranges.
FakeWindow& fake_window(AppWindow& window) { return static_cast<FakeWindow&>(*window.window); }

}  // namespace quorin::app::testing
