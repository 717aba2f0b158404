/*
 * Runs the whole start-up load against a temporary data folder and a scripted outside world, then
 * reads the program's global stores to see what came out. A test writes store files, sets up a
 * World, and calls load(), which hands the World's services to load_all_stores together with a
 * throwaway App. Results are seen in two places: the stores, and what the World recorded of
 * threads and log lines. The stores and settings are shared by the whole process, so the fixture
 * resets the stores around every test, and a test that loads repeatedly also renews the settings
 * between loads.
 */
#include "app/startup/load_all_stores.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/fake_window_system.h"
#include "app/ping/usage_ping.h"
#include "app/settings_load.h"
#include "i18n/current_language_guard.h"
#include "i18n/language.h"
#include "ops/temporaries/temporaries_record.h"
#include "store/activity/activity_log.h"
#include "store/commands/shared_commands.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "store/settings_fixture.h"
#include "store/shellext/shared_shellext.h"
#include "store/themes/theme_settings.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

// The clock's only value. It lies far more than a day after 0, the time of a check that never ran,
// so a check that is switched on is due under fresh settings.
constexpr std::int64_t kLoadTime = 1'700'000'000;
// The identity the fixed random bytes give.
constexpr std::string_view kIdentity = "abababababababababababababababab";
// config.ini in its current form, so applying it leaves the settings clean.
constexpr std::string_view kCurrentForm = "tab_width_migrated = true\n";

// The outside world as one test sets it, and what start-up did to it.
struct World {
  // Answers only lookups made through services().env, such as DO_NOT_TRACK; LANGUAGE and
  // XDG_CONFIG_HOME are set in the real environment by the fixture's env_. The transparent
  // comparator lets find() take a string_view.
  std::map<std::string, std::string, std::less<>> env;
  platform::Appearance appearance = platform::Appearance::none;
  bool threads_start = true;
  // Counts successful starts only; a refused one returns before the increment.
  int threads_started = 0;
  std::vector<std::string> exit_log;

  // Most of these callbacks capture this, so the World must stay alive and in place for as long as
  // the returned services are used.
  StartupServices services() {
    return {
        .unix_now = [] { return kLoadTime; },
        .env = [this](std::string_view name) -> std::optional<std::string> {
          auto it = env.find(name);
          if (it == env.end()) return std::nullopt;
          return it->second;
        },
        .random_bytes = [](std::span<std::uint8_t> bytes) {
          // Each 0xAB byte becomes the two hex digits "ab", so 16 bytes give the 32 digits of
          // kIdentity.
          std::ranges::fill(bytes, std::uint8_t{0xAB});
          return true;
        },
        .desktop_appearance = [this] { return appearance; },
        .start_thread = [this](std::function<void()> body) -> std::expected<void, std::string> {
          if (!threads_start) return std::unexpected(std::string("Resource temporarily unavailable"));
          ++threads_started;
          // The body runs to its end on the calling thread, so its effects are there once load()
          // returns and no test has to wait or join.
          body();
          return {};
        },
        .exit_log = [this](std::string_view line) { exit_log.emplace_back(line); },
    };
  }
};

class LoadAllStores : public store::SettingsTest {
 protected:
  // XDG_CONFIG_HOME must point at the temporary folder before any load, or start-up would read the
  // real user's files. LANGUAGE is cleared so that the host's value cannot choose the language a
  // test expects.
  void SetUp() override {
    SettingsTest::SetUp();
    reset_stores();
    env_.set("XDG_CONFIG_HOME", home_.path().string());
    env_.unset("LANGUAGE");
    fresh_settings();
  }
  void TearDown() override {
    reset_stores();
    SettingsTest::TearDown();
  }

  static void reset_stores() {
    store::reset_activity_log_for_tests();
    store::reset_dir_stats_cache_for_tests();
    store::reset_shell_extensions_for_tests();
    store::reset_plugin_states_for_tests();
    store::reset_custom_commands_for_tests();
  }

  // Defaults, with the language setting connected as the program's entry does.
  static void fresh_settings() {
    // Tests that load row by row call this first, so a key set by one row's config.ini does not
    // carry over into a row that leaves it out.
    store::reset_all_settings_for_tests();
    connect_language_setting();
  }

  void write_store(std::string_view name, std::string_view text) { home_.write("quorin/" + std::string(name), text); }

  // The App dies when this returns, so tests can check only the global stores and the World. It
  // needs at least one window, because the first is passed on.
  void load(World& world) {
    App app = testing::make_app({1});
    load_all_stores(app, *app.windows.front(), world.services());
  }

  // Declared first and so destroyed last: the folder outlives both guards.
  quorin::testing::TempDir home_;
  quorin::testing::EnvGuard env_;
  i18n::testing::CurrentLanguageGuard keep_language_;
};

TEST_F(LoadAllStores, AnEmptyDataFolderGivesEveryDefaultAndNoPing) {
  World world;
  load(world);
  EXPECT_EQ(i18n::current_language().kind, i18n::LanguageKind::En);  // the system's (LANG=C.UTF-8)
  EXPECT_TRUE(store::activity_entries().empty());
  EXPECT_TRUE(store::read_custom_commands([](const store::CustomCommandStore& s) { return s.commands.empty(); }));
  EXPECT_EQ(store::active_palette_kind(), store::PaletteKind::dark);
  EXPECT_EQ(world.threads_started, 0);
  EXPECT_TRUE(store::telemetry_id().empty());
  EXPECT_EQ(store::last_update_check(), 0);
  // Finding no files is not a change, so nothing is left waiting to be saved.
  EXPECT_FALSE(store::settings_dirty());
}

TEST_F(LoadAllStores, TheLanguageInConfigBeatsTheSystemLanguage) {
  env_.set("LANGUAGE", "de_DE");
  struct Row {
    std::string_view config;
    i18n::LanguageKind language;
  };
  for (const auto& [config, language] : {Row{"", i18n::LanguageKind::De}, Row{"language = ja\n", i18n::LanguageKind::Ja},
                                         Row{"language = de\n", i18n::LanguageKind::De}}) {
    fresh_settings();
    write_store("config.ini", config);
    World world;
    load(world);
    EXPECT_EQ(i18n::current_language().kind, language) << config;
  }
}

TEST_F(LoadAllStores, TheDesktopAppearancePicksTheThemeOfItsSide) {
  struct Row {
    platform::Appearance appearance;
    std::string_view config;
    store::PaletteKind theme;
  };
  for (const auto& [appearance, config, theme] : {
           Row{platform::Appearance::none, "", store::PaletteKind::dark},
           Row{platform::Appearance::light, "", store::PaletteKind::light},
           Row{platform::Appearance::dark, "theme_dark = gray\n", store::PaletteKind::gray},
           // A theme chosen outright does not follow the desktop.
           Row{platform::Appearance::dark, "theme = light2\n", store::PaletteKind::light2},
       }) {
    fresh_settings();
    write_store("config.ini", config);
    World world;
    world.appearance = appearance;
    load(world);
    EXPECT_EQ(store::active_palette_kind(), theme) << config;
  }
}

TEST_F(LoadAllStores, TheCommandsFileFillsTheCustomCommands) {
  write_store("commands.ini", "[group.g1]\nlabel = Tools\n[cmd.c4]\nlabel = Hello\nexec = echo\non = file\n");
  World world;
  load(world);
  const auto [groups, commands, next_id] = store::read_custom_commands([](const store::CustomCommandStore& s) {
    return std::tuple(s.groups.size(), s.commands.size(), s.next_id);
  });
  EXPECT_EQ(groups, 1u);
  EXPECT_EQ(commands, 1u);
  // One past the highest number in use: the file holds g1 and c4, so the next id is 5.
  EXPECT_EQ(next_id, 5u);
  EXPECT_FALSE(store::custom_commands_dirty());
}

TEST_F(LoadAllStores, TheActivityLogIsCutToTheCapacityConfigChose) {
  std::string activity = "schema = 1\n";
  // Each block's n comes back as succeeded, which shows which end was cut: of 0 to 119, blocks 0
  // to 49 stay and 50 to 119 go.
  for (int i = 0; i < 120; ++i) activity += "\n[a]\nk = copy\nn = " + std::to_string(i) + "\n";
  write_store("activity.ini", activity);
  write_store("config.ini", "activity_retain = 1\n");  // 50 entries
  World world;
  load(world);
  const std::vector<store::ActivityEntry> entries = store::activity_entries();
  ASSERT_EQ(entries.size(), 50u);
  EXPECT_EQ(entries.front().succeeded, 0u);  // the first blocks of the file stay
  EXPECT_EQ(entries.back().succeeded, 49u);
}

// The folder-statistics file is taken under the visibility settings
// config.ini gave; the extension and plug-in tables replace what was there.
TEST_F(LoadAllStores, FolderStatisticsExtensionsAndPlugInStatesAreLoaded) {
  write_store("config.ini", "hide_system_noise = false\n");
  // The fingerprint is computed with the setting off, then the setting is put back on. The
  // statistics can therefore match only if load applies config.ini before it takes dirstats.ini.
  store::set_hide_system_noise(false);
  const std::uint64_t fingerprint = store::visibility_fingerprint();
  store::set_hide_system_noise(true);
  // The path contains a blank, so it has to be read as the rest of the line and not as one word.
  write_store("dirstats.ini", fmt::format("v = 1 {:016x}\nd = - 5 1 2 3 /home/u/a b\n", fingerprint));
  write_store("shellext.ini", "p = off 1 2 {A}\n");
  write_store("plugins.ini", "p = 0 - viewer\n");
  World world;
  load(world);
  const std::vector<store::DirStatsRecord> cached = store::dir_stats_records();
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(cached[0].stats.path, "/home/u/a b");
  EXPECT_EQ(store::dir_stats_cache_policy_key(), store::dir_stats_policy_key());
  EXPECT_TRUE(store::read_shell_extensions([](const store::ShellExtTable& table) {
    return table.entries.at("{A}").state == store::ShellExtState::off;
  }));
  EXPECT_FALSE(store::read_plugin_state_table([](const store::PluginStateTable& table) {
    return table.states.at("viewer").enabled;
  }));

  // Under other visibility settings the statistics are dropped as a whole.
  store::reset_dir_stats_cache_for_tests();
  // dirstats.ini is still on disk with the fingerprint of the other setting, so its one record
  // must be refused, while the cache still takes the key of the present settings.
  fresh_settings();
  write_store("config.ini", "hide_system_noise = true\n");
  World again;
  load(again);
  EXPECT_EQ(store::dir_stats_count(), 0u);
  EXPECT_EQ(store::dir_stats_cache_policy_key(), store::dir_stats_policy_key());
}

// A job killed half way left a temporary folder beside its target: the
// next start removes it, off the loading thread, and says so in the log.
TEST_F(LoadAllStores, AStoppedJobsTemporariesGoAtStartAndAreLogged) {
  const std::string temporary = ".quorin-copy-4242-0.part";
  const std::filesystem::path target_folder = home_.mkdir("Music");
  // The temporary is a folder with a file in it, so removing it has to take its contents too.
  home_.write("Music/" + temporary + "/track.flac", "half");
  struct stat st {};
  // A record names its folder by device and inode as well as by path, so the real numbers are
  // needed here.
  ASSERT_EQ(::stat(target_folder.c_str(), &st), 0);
  const ops::RecordedFolder folder{.device = st.st_dev, .inode = st.st_ino, .path = target_folder.string()};
  home_.write("quorin/job-temporaries/4242-0", ops::temporaries_record_header(4242) + ops::temporaries_record_entry(folder));
  World world;
  load(world);
  // No terms are accepted in this test, so the one thread is the clean-up's.
  EXPECT_EQ(world.threads_started, 1);
  EXPECT_FALSE(std::filesystem::exists(target_folder / temporary));
  EXPECT_FALSE(std::filesystem::exists(home_.path() / "quorin/job-temporaries/4242-0"));
  EXPECT_EQ(world.exit_log, std::vector<std::string>{"removed " + (target_folder / temporary).string() +
                                                     ", left by a file job of the stopped process 4242"});
}

TEST_F(LoadAllStores, TheTermsAndDoNotTrackDecideWhatStarts) {
  struct Row {
    std::string_view config;
    std::optional<std::string> do_not_track;
    int threads;
    bool checked;
    bool identity;
  };
  for (const auto& [config, do_not_track, threads, checked, identity] : {
           // With terms 3, the update check and the ping start one thread each, which gives 2.
           // DO_NOT_TRACK=1 stops only the ping, leaving 1 thread, a check time and no identity.
           Row{"agreement_accepted = 2\n", std::nullopt, 0, false, false},  // stops before both
           Row{"agreement_accepted = 3\n", std::nullopt, 2, true, true},
           Row{"agreement_accepted = 3\n", "1", 1, true, false},
           Row{"agreement_accepted = 3\n", "", 2, true, true},  // set but empty does not refuse
           Row{"agreement_accepted = 3\nauto_check_update = false\ntelemetry = off\n", std::nullopt, 0, false, false},
       }) {
    fresh_settings();
    // Without the current-form line, applying config.ini would itself mark the settings changed,
    // and the dirty check below would fail for rows where nothing runs.
    write_store("config.ini", std::string(kCurrentForm) + std::string(config));
    World world;
    if (do_not_track) world.env["DO_NOT_TRACK"] = *do_not_track;
    load(world);
    const std::string label = std::string(config) + " DO_NOT_TRACK=" + do_not_track.value_or("<unset>");
    EXPECT_EQ(world.threads_started, threads) << label;
    EXPECT_EQ(store::last_update_check(), checked ? kLoadTime : 0) << label;
    EXPECT_EQ(store::telemetry_id(), identity ? kIdentity : "") << label;
    // What the checks decided reaches config.ini on the next save.
    EXPECT_EQ(store::settings_dirty(), checked || identity) << label;
    EXPECT_TRUE(world.exit_log.empty()) << label;
  }
}

TEST_F(LoadAllStores, APingThreadThatCannotStartIsLoggedOnceAndStartUpGoesOn) {
  write_store("config.ini", "agreement_accepted = 3\n");
  World world;
  // Both the update check and the ping are due and neither thread can start, yet only the ping's
  // failure is logged.
  world.threads_start = false;
  load(world);
  ASSERT_EQ(world.exit_log.size(), 1u);
  EXPECT_EQ(world.exit_log.front(), "[ping] failed to spawn thread: Resource temporarily unavailable");
  // The identity stays, so the next start sends under the same one.
  EXPECT_EQ(store::telemetry_id().size(), 32u);
}

TEST_F(LoadAllStores, AnIdentityIsMadeOnceAndSignalledAsAChange) {
  store::telemetry.set(true);
  World world;
  const StartupServices services = world.services();
  // Taken after telemetry is switched on, so the later growth comes from the new identity alone.
  const std::uint64_t before = store::settings_generation();
  spawn_usage_ping(services);
  const std::string id = store::telemetry_id();
  EXPECT_EQ(id, kIdentity);
  EXPECT_TRUE(store::settings_dirty());
  EXPECT_GT(store::settings_generation(), before);

  // Clears the flag the first call raised, so the second call can only show a change of its own.
  store::exchange_settings_dirty(false);
  const std::uint64_t again = store::settings_generation();
  spawn_usage_ping(services);
  EXPECT_EQ(store::telemetry_id(), id);
  EXPECT_FALSE(store::settings_dirty());
  EXPECT_EQ(store::settings_generation(), again);
  // The second call pings again at the same clock time: spawn_usage_ping does not apply the
  // once-a-day rule itself, so its caller must.
  EXPECT_EQ(world.threads_started, 2);
}

}  // namespace
}  // namespace quorin::app
