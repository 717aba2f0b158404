/*
 * Follows an update check from version comparison through the HTTPS request to the toast and the
 * palette row that starts it. A check fetches a manifest and yields a result or nothing, depending
 * on whether the user asked for it; the result becomes a toast and leaves a record that a later
 * click reads. Results, the staged version, settings and language are process-wide, so the tests
 * that touch them set them up first and put them back at the end.
 */
#include "app/update/update_check.h"

#include <string>

#include <gtest/gtest.h>

#include "base/version_compare.h"
#include "i18n/language.h"
#include "support/https_test_server.h"
#include "ui/overlays/palette/update/update_hint.h"
#include "ui/window/intake/notice_toast.h"
#include "ui/window/intake/update_toasts.h"
#include "ui/window/frame/deferred_requests.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/window/state/ui_state.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/font_context.h"

namespace quorin::app {
namespace {

using Kind = ui::UpdateCheckResult::Kind;
// The address a result carries when the manifest names no download for the platform.
constexpr std::string_view kSite = "https://www.example/quorin";
const ui::UpdateCheckResult kFailed{Kind::CheckFailed, {}, false};

// Parts compare as numbers: 0.24.10 is newer than 0.24.2 because 10 > 2, though it sorts first as
// text. A leading v, spaces and a -beta or +build7 suffix do not count, a missing third part is
// accepted, and text that is no version is never newer.
TEST(UpdateVersions, OnlyAGreaterTripleIsNewerThanTheRunningVersion) {
  const std::pair<const char*, bool> cases[] = {
      {"v0.24.2-beta", false}, {"0.24.2", false}, {" v0.24.2+build7 ", false}, {"0.24.1", false},
      {"0.24.10", true},       {"1.0", true},     {"v0.25.0", true},           {"garbage", false},
  };
  for (const auto& [version, newer] : cases) EXPECT_EQ(base::version_is_newer(version, "0.24.2"), newer) << version;
}

// Checks against a loopback HTTPS server whose certificate only the test's
// agent trusts.
class UpdateCheckServer : public ::testing::Test {
 protected:
  net::HttpAgent agent() const {
    net::HttpAgentConfig config = net::api_agent_config(server.ca_file().c_str());
    return net::HttpAgent(config);
  }
  // The bare server address; the check itself adds /quorin/latest.json, the path the tests serve.
  std::string endpoint() const { return server.url(""); }

  quorin::testing::HttpsTestServer server;
};

// A manual check answers in each case, while an automatic one stays silent unless there is a newer
// version, so a background failure does not disturb the user.
TEST_F(UpdateCheckServer, ManualChecksReportEveryOutcomeAndAutomaticOnesOnlyANewerVersion) {
  const std::string newer = R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64","url":"https://dl/q"}]})";
  const ui::UpdateCheckResult available{Kind::Available, {"0.25.0", "https://dl/q", std::nullopt}, false};
  const ui::UpdateCheckResult up_to_date{Kind::UpToDate, {}, false};
  struct Case {
    const char* what;
    quorin::testing::ServedFile manifest;
    std::optional<ui::UpdateCheckResult> manual, automatic;
  };
  // The last two rows carry the valid newer manifest, so only the status 500 and the size can make
  // them fail. The 9 MiB of spaces before it are legal JSON whitespace, which rules out a parse
  // error as the cause.
  const Case cases[] = {
      {"newer", newer, available, available},
      {"no url", quorin::testing::ServedFile(R"({"version":"1.0","platforms":[{"asset":"linux-x86_64"}]})"),
       ui::UpdateCheckResult{Kind::Available, {"1.0", std::string(kSite), std::nullopt}, false},
       ui::UpdateCheckResult{Kind::Available, {"1.0", std::string(kSite), std::nullopt}, false}},
      {"up to date", quorin::testing::ServedFile(R"({"version":"v0.24.2-beta"})"), up_to_date, std::nullopt},
      {"bad json", quorin::testing::ServedFile("{\"version\":"), kFailed, std::nullopt},
      {"server error", quorin::testing::ServedFile(newer, 500), kFailed, std::nullopt},
      {"9 MiB", quorin::testing::ServedFile(std::string(9 * 1024 * 1024, ' ') + newer), kFailed, std::nullopt},
  };
  for (const Case& c : cases) {
    server.serve("/quorin/latest.json", c.manifest);
    EXPECT_EQ(check_for_update(agent(), endpoint(), kSite, true), c.manual) << c.what;
    EXPECT_EQ(check_for_update(agent(), endpoint(), kSite, false), c.automatic) << c.what;
  }
}

TEST_F(UpdateCheckServer, NoEndpointMeansNoRequestAndARefusedConnectionFails) {
  // Counted first because the server's total need not be zero; an empty endpoint must leave it
  // unchanged for both kinds of check.
  const std::size_t before = server.request_count();
  EXPECT_EQ(check_for_update(agent(), "", kSite, true), kFailed);
  EXPECT_EQ(check_for_update(agent(), "", kSite, false), std::nullopt);
  EXPECT_EQ(server.request_count(), before);
  // Port 1 on the loopback: nothing listens there.
  EXPECT_EQ(check_for_update(agent(), "https://127.0.0.1:1", kSite, true), kFailed);
  EXPECT_EQ(check_for_update(agent(), "https://127.0.0.1:1", kSite, false), std::nullopt);
}

TEST(UpdateCheckResults, EachResultBecomesItsToastAndAFileAddressIsNeverOpened) {
  // The toast texts are compared in English, so the language is switched here and restored at the
  // end.
  const i18n::Language previous = i18n::current_language();
  i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  ui::UpdateSlots& slots = ui::process_update_slots();
  ui::UiState ui;

  // The address comes from the manifest, so it may hold any scheme. The toast and the record still
  // appear for a file address; the refusal comes only at the click.
  const ui::UpdateCheckResult passwd{Kind::Available, {"0.25.0", "file:///etc/passwd", std::nullopt}, false};
  ui::show_update_check_result(ui, passwd, slots);
  ASSERT_EQ(ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(ui.toasts.toasts[0].message, "New version v0.25.0 available");
  ASSERT_TRUE(ui.toasts.toasts[0].button1.has_value());
  EXPECT_EQ(ui.toasts.toasts[0].button1->action, ui::toast_action::kUpdateDownload);
  EXPECT_EQ(ui.toasts.toasts[0].button1->label, "Download");
  EXPECT_EQ(slots.check_record(), passwd.record);
  std::vector<std::string> opened;
  ui::UpdateClickActions actions;
  // Collects addresses instead of opening them, so the empty list below proves that nothing
  // reached the opener.
  actions.open_address = [&opened](const std::string& address) { opened.push_back(address); };
  EXPECT_EQ(ui::open_update_or_site(slots, actions), ui::UpdateClick::refused);
  EXPECT_TRUE(opened.empty());

  ui::show_update_check_result(ui, {Kind::UpToDate, {}, false}, slots);
  EXPECT_EQ(ui.toasts.toasts.back().message, "You're on the latest version");
  EXPECT_EQ(ui.toasts.toasts.back().kind, ui::ToastKind::Accent);
  // A result without a new version clears the record, so a later click cannot use the earlier
  // address.
  EXPECT_EQ(slots.check_record(), std::nullopt);
  ui::show_update_check_result(ui, {Kind::CheckFailed, {}, false}, slots);
  EXPECT_EQ(ui.toasts.toasts.back().message, "Update check failed");
  EXPECT_EQ(ui.toasts.toasts.back().kind, ui::ToastKind::Error);
  i18n::set_language(previous);
}

// The palette's "Check for Updates" starts a check the user asked for; while
// an update waits for a restart, no check runs and the user is told so.
TEST(UpdateCheckStart, ThePaletteRowStartsAManualCheckUnlessAnUpdateIsStaged) {
  // Clears the saved check time and any waiting result, so nothing from an earlier test is counted
  // here.
  store::reset_all_settings_for_tests();
  (void)ui::take_update_check_result();
  int started = 0;
  StartupServices services;
  services.unix_now = [] { return std::int64_t{1'700'000'000}; };
  // Counts the start and drops the function, so the check's body never runs and no request goes
  // out.
  services.start_thread = [&started](std::function<void()>) -> std::expected<void, std::string> {
    ++started;
    return {};
  };
  auto fonts = text::FontContext::create();
  ASSERT_TRUE(fonts) << fonts.error();
  ui::UiState ui;
  ui::TabContext tabs;
  ui::PaletteServices palette = ui::default_palette_services(*fonts, tabs);
  ui::DeferredHandlers handlers{};
  handlers.update_check = [&] { spawn_update_check(/*manual=*/true, services); };
  // The row asks the window for a check; the window starts it with its
  // deferred requests.
  const auto press_row = [&] {
    // Applying the setting only raises the flag; the deferred run then calls the handler and
    // lowers the flag, so each press starts at most one check.
    ui::apply_setting(ui, ui::SettingsAction{ui::SettingsTag::check_for_updates, 0, {}}, palette, false);
    EXPECT_TRUE(ui.request_update_check);
    ui::run_deferred_requests(ui, handlers);
    EXPECT_FALSE(ui.request_update_check);
  };
  press_row();
  EXPECT_EQ(started, 1);
  // The time is saved when the check starts, since the check's body was dropped and could not have
  // saved it.
  EXPECT_EQ(store::last_update_check(), 1'700'000'000);

  ui::set_staged_update("0.25.0");
  // With an update staged, an automatic check returns false and leaves no result, so the user sees
  // nothing.
  EXPECT_FALSE(spawn_update_check(/*manual=*/false, services));
  EXPECT_EQ(ui::take_update_check_result(), std::nullopt);
  press_row();
  // Still 1: the second press went through the handler but started no thread, and left a Staged
  // result for the user instead.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ui::take_update_check_result(), (ui::UpdateCheckResult{Kind::Staged, {}, false}));
  // The staged version outlives this test's objects and would block checks in later tests.
  ui::set_staged_update(std::nullopt);
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::app
