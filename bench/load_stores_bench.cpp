// Start-up's store loading before the first frame, on a data folder where
// every store that exists is at its limit: an activity log of 1000 entries
// with the most names each, and a config.ini with every scalar key, the full
// hide-rule, path and display lists, 32 custom themes and 1000 bookmarks.
// Goal: under 30 ms. Reported twice: the whole load_all_stores (with the UI
// font and the daily decisions, the desktop query stubbed out) and the store
// reading alone. Run from a release build.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "app/app.h"
#include "app/settings_load.h"
#include "app/startup/load_all_stores.h"
#include "base/fatal.h"
#include "store/activity/activity_ini.h"
#include "store/activity/activity_log.h"
#include "store/app_data.h"
#include "store/config/config_ini.h"
#include "store/config/config_lists.h"
#include "store/themes/custom_theme_lines.h"

namespace {

using namespace quorin;

// Builds the file as the default scalar text followed by "key = value" lines. List settings repeat
// their key once per element, as "bookmark" does 1000 times.
std::string full_config() {
  std::string text = store::format_config();  // every scalar key at its default
  auto line = [&text](std::string_view key, std::string_view value) {
    text.append(key).append(" = ").append(value).append("\n");
  };
  line("tab_width_migrated", "true");
  line("agreement_accepted", "3");
  line("auto_check_update", "false");
  line("telemetry", "off");
  line("activity_retain", "3");  // 1000 entries
  // One loop fills three lists, so the hidden storages and network places get as many entries as
  // there are hide rules. The index in each value keeps the entries distinct.
  for (std::size_t i = 0; i < store::kMaxHideRules; ++i) {
    line("hide_rule", store::hide_rule_value(store::HideRule{
                          .scope = 2, .folder = "/home/user/p" + std::to_string(i), .pattern = "*.tmp" + std::to_string(i)}));
    line("hidden_storage", "/media/volume" + std::to_string(i));
    line("network_place", "/net/host" + std::to_string(i) + "/share");
  }
  // The size is part of the key, which makes 16 different keys, from screen_scale.1920x1080@100 to
  // screen_scale.1935x1080@100.
  for (int i = 0; i < 16; ++i) line("screen_scale." + std::to_string(1920 + i) + "x1080@100", "1.25");
  std::vector<store::CustomTheme> themes;
  for (std::size_t i = 0; i < store::kMaxCustomThemes; ++i) {
    themes.push_back({.name = "Theme " + std::to_string(i), .tokens = store::theme_tokens_of_kind(store::PaletteKind::gray)});
  }
  // A theme is not a single line: the helper turns the whole list into key and value pairs, which
  // are appended like the other settings.
  for (const auto& [key, value] : store::custom_theme_config_lines(themes)) line(key, value);
  for (int i = 0; i < 1000; ++i) line("bookmark", "/home/user/projects/folder " + std::to_string(i));
  return text;
}

std::string full_activity() {
  std::vector<store::ActivityEntry> entries(1000);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].kind = store::ActivityKind::copy;
    entries[i].succeeded = 12;
    // Times step back one second per entry, so the list runs from newest to oldest: entry 0 is at
    // 1,700,000,000 and entry 999 at 1,699,999,001.
    entries[i].time = 1'700'000'000 - static_cast<std::int64_t>(i);
    entries[i].folder = "/home/user/target " + std::to_string(i);
    for (std::size_t n = 0; n < store::kActivityMaxNames; ++n) {
      entries[i].names.push_back("/home/user/source/file " + std::to_string(i) + "-" + std::to_string(n) + ".txt");
    }
  }
  return store::activity_log_text(entries);
}

// Prepares the data folder that both benchmarks read. XDG_CONFIG_HOME has to point at the
// temporary folder before the app data folder is made, and that folder has to exist before the two
// files are written.
struct Fixture {
  Fixture() {
    // mkdtemp replaces the X's in this buffer, so the string must be writable, and it holds the
    // real folder name only after the call.
    std::string home = (std::filesystem::temp_directory_path() / "quorin-load-bench-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) base::fatal("no temp folder");
    folder = home;
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    if (!store::ensure_app_data_dir()) base::fatal("no data folder");
    if (!store::write_app_file(store::kConfigFileName, full_config())) base::fatal("config.ini not written");
    if (!store::write_app_file("activity.ini", full_activity())) base::fatal("activity.ini not written");
    app::connect_language_setting();
  }
  // The error_code overload reports a failed removal through its argument instead of throwing,
  // since an exception leaving a destructor would end the process.
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
};

// The static is built on the first call and shared afterwards, so the files are written once
// whichever benchmark runs first, or if a filter selects only one.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Starts from the system services and replaces three, so that desktop queries, background threads
// and log output stay out of the measurement.
app::StartupServices quiet_services() {
  app::StartupServices services = app::system_startup_services();
  services.desktop_appearance = [] { return platform::Appearance::none; };
  // The empty expected means success: the caller is told the thread started, while the function it
  // passed is dropped without being run.
  services.start_thread = [](std::function<void()>) -> std::expected<void, std::string> { return {}; };
  services.exit_log = [](std::string_view) {};
  return services;
}

void BM_LoadAllStores(benchmark::State& state) {
  fixture();
  // The font context is created before the loop and moved into the app, so creating it is not
  // timed.
  auto fonts = text::FontContext::create();
  if (!fonts) base::fatal("fonts: " + fonts.error());
  app::App app{.args = {},
               .options = {},
               .trace = app::StartupTrace(false, false),
               .fonts = std::move(*fonts),
               .proxy = nullptr,
               .gpu_handover = nullptr,
               .gpu = std::nullopt,
               .windows = {},
               .tab_context = {},
               .stores_loaded = false};
  app::AppWindow window;
  const app::StartupServices services = quiet_services();
  for (auto _ : state) app::load_all_stores(app, window, services);
  // Checks that the load kept all 1000 entries written by full_activity(). With fewer, the time
  // would describe a smaller log than the goal is about.
  if (store::activity_entries().size() != 1000) state.SkipWithError("activity log not loaded whole");
}
BENCHMARK(BM_LoadAllStores)->Unit(benchmark::kMillisecond);

void BM_StoreReading(benchmark::State& state) {
  // Called for its effect alone: the environment variable and both files must be in place before
  // the first read.
  fixture();
  for (auto _ : state) {
    app::load_config_store();
    store::load_activity_log();
  }
}
BENCHMARK(BM_StoreReading)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Neither goal names a counter, unlike benchmarks that publish their own figures. The limit of
  // 30 is in the milliseconds chosen by Unit above.
  return quorin::bench::run_benchmarks_with_goals(argc, argv, {
      {.work = "load_all_stores_ms", .benchmark = "BM_LoadAllStores", .at_most = 30},
      {.work = "store_reading_ms", .benchmark = "BM_StoreReading", .at_most = 30},
  });
}
