#pragma once

#include <string_view>

#include "app/app.h"
#include "app/startup/startup_services.h"

namespace quorin::app {

// What each loading step gets: the App (its fonts), the first window, and
// the outside world.
struct StoreLoad {
  App& app;
  AppWindow& window;
  const StartupServices& services;
};

// A step either lets the next one run or ends the loading.
enum class StepEnd : bool { next, stop };

// One entry of the loading table. The table runs in a fixed order because
// later steps read what earlier ones set: the language files come before the
// system language is matched against them, config.ini before everything that
// reads a setting, the appearance before the theme that follows it.
struct StoreStep {
  std::string_view name;
  StepEnd (*run)(StoreLoad& load);
};

// Brings every store from disk into memory, once per process, for the first
// window, before its UI state is built and before any frame. Never fails: a
// store that is absent or unreadable leaves its default.
void load_all_stores(App& app, AppWindow& window, const StartupServices& services);
void load_all_stores(App& app, AppWindow& window);

}  // namespace quorin::app
