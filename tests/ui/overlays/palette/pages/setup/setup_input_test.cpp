// The install and integration page on a window: what it says about the
// per-user installation, that every install button is refused here and
// changes nothing, how the switches behave with and without an
// installation, that a busy page leaves only Back, and that typing edits
// the folder it names.
#include "ui/overlays/palette/pages/setup/setup.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/app_version.h"
#include "store/settings/settings_reset.h"
#include "support/env_guard.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/setup/setup_geometry.h"
#include "ui/window/text_routing/activity_text_owners.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/setup_actions.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;

// Runs the setup page against a temporary home folder, where install() fakes an installation by
// writing its version file. Opening the page reads that folder, so a test changes the installation
// first and opens the page afterwards. A click on a button or switch may start a request that is
// answered on another thread; wait_for_answers() has to take the answer before the page shows it.
// Outcomes are kept outside the window, so the constructor throws away what an earlier test may
// have left. hit() asks the page itself what lies at a point, with a layout made for that call.
class SetupActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  SetupActionsTest() {
    store::reset_all_settings_for_tests();
    (void)ops::take_setup_outcomes();
    (void)ops::take_integration_outcomes();
    // Set before the page is opened, since the folder it shows and the version it finds both lie
    // below HOME.
    env.set("HOME", home.path().string());
    open_window(dir.path().string());
    open_palette(palette(), fonts);
  }
  ~SetupActionsTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  SetupPage& page() { return *palette().page<SetupPage>(); }
  void open_setup_page() { pages::Setup::open(page_services); }
  SettingsElement hit(const Rect& panel, float x, float y) {
    return pages::Setup::hit(page(), palette(), pages::Setup::lay_out(page(), {panel, 1000, 800}), x, y);
  }
  // Ends the version with a line break, which must not show up in the status line.
  void install(std::string_view version) { home.write("Applications/quorin/version.txt", std::string(version) + "\n"); }
  void click(EK kind, std::uint64_t index = 0) {
    PaletteClick c{element(kind, index), false, 0, 0, 1000, 800, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  // The requests answer on threads of their own.
  void wait_for_answers() {
    // Ends at the first answer taken, or after about one second (200 times 5 ms). Running out of
    // time is no failure here; the caller's checks on the busy flags show it.
    for (int i = 0; i < 200 && !take_setup_results(ui, fonts, ctx); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Empty when there has been no toast, so a comparison fails cleanly instead of reading from an
  // empty list.
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }

  quorin::testing::TempDir home;
  quorin::testing::EnvGuard env;
  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(SetupActionsTest, TheTextsFollowTheInstalledVersion) {
  struct Case {
    std::optional<std::string> installed;
    std::string status, title, button;
    bool stressed, uninstall;
  };
  // The second case uses the program's own version, so it holds whatever that is; the third needs
  // it to differ from 0.1.0.
  const std::string running(base::kAppVersion);
  for (const Case& c : {Case{std::nullopt, "Not installed (running standalone)", "System Integration", "Install", true,
                             false},
                        Case{running, "Installed · latest version", "System Integration (applies instantly)",
                             "Reinstall", false, true},
                        Case{"0.1.0", "Installed 0.1.0", "System Integration (applies instantly)", "Update & Replace",
                             true, true}}) {
    // Removes what the previous case installed, and the page is opened again to read the folder
    // anew.
    std::filesystem::remove_all(home.path() / "Applications");
    if (c.installed) install(*c.installed);
    open_setup_page();
    SCOPED_TRACE(c.status);
    EXPECT_EQ(page().status_line.text, c.status);
    EXPECT_EQ(page().section_title.text, c.title);
    EXPECT_EQ(page().primary_button.text, c.button);
    EXPECT_EQ(setup_needs_action(page()), c.stressed);
    // The second button has a rectangle only when there is an installation to remove.
    EXPECT_EQ(setup_second_rect(page(), Rect{0, 0, 700, 500}).has_value(), c.uninstall);
    EXPECT_EQ(palette().query.text, (home.path() / "Applications/quorin").string());
  }
}

TEST_F(SetupActionsTest, InstallAndUninstallAreRefusedAndChangeNothing) {
  install("0.1.0");
  open_setup_page();
  for (const EK button : {EK::SetupPrimaryButton, EK::SetupSecondButton}) {
    click(button);
    // Checked before the answer is taken: the page stays busy from the click until then.
    EXPECT_TRUE(page().busy);
    wait_for_answers();
    EXPECT_FALSE(page().busy);
    EXPECT_EQ(last_toast(), "Installing isn't available in this build");
    EXPECT_EQ(page().status_line.text, "Installed 0.1.0");
    EXPECT_TRUE(std::filesystem::exists(home.path() / "Applications/quorin/version.txt"));
  }
  // An empty folder field starts nothing.
  text::clear_text_field(palette().query);
  click(EK::SetupPrimaryButton);
  EXPECT_FALSE(page().busy);
}

TEST_F(SetupActionsTest, SwitchesComeBackOffOverAnInstallationAndWaitWithoutOne) {
  // Without an installation a flip is only kept on the page: the switch stays on and no request
  // goes out.
  open_setup_page();
  click(EK::SetupSwitch, 1);
  EXPECT_TRUE(page().switch_states[1]);
  EXPECT_FALSE(page().switch_busy[1]);

  install("0.1.0");
  open_setup_page();
  click(EK::SetupSwitch, 2);
  EXPECT_TRUE(page().switch_busy[2]);
  click(EK::SetupSwitch, 2);  // a busy switch takes no second flip
  wait_for_answers();
  EXPECT_FALSE(page().switch_states[2]);
  // The state kept from opening has to be off as well, so that the page does not take the refused
  // switch for a change.
  EXPECT_FALSE(page().switch_states_at_open[2]);
  EXPECT_FALSE(page().switch_busy[2]);
}

TEST_F(SetupActionsTest, ABusyPageLeavesOnlyBack) {
  open_setup_page();
  // Set by hand, so no request is running and nothing clears the flag until the test does.
  page().busy = true;
  const Rect panel = palette_rect(palette(), 1000, 800);
  const Rect primary = setup_primary_rect(page(), panel);
  const Rect toggle = setup_switch_rect(0, panel);
  const Rect back = setup_back_rect(page(), panel);
  EXPECT_EQ(hit(panel, primary.x + 4, primary.y + 4).kind, EK::Panel);
  EXPECT_EQ(hit(panel, toggle.x + 4, toggle.y + 4).kind, EK::Panel);
  EXPECT_EQ(hit(panel, back.x + 4, back.y + 4).kind, EK::SetupBack);
  page().busy = false;
  // The same point as before; only the busy flag has changed.
  EXPECT_EQ(hit(panel, toggle.x + 4, toggle.y + 4).kind, EK::SetupSwitch);
  click(EK::SetupBack);
  EXPECT_FALSE(palette().is_open<SetupPage>());
  // The query field held the folder, which must not stay behind as search text once the page is
  // closed.
  EXPECT_TRUE(palette().query.text.empty());
}

// The folder line is the query field: what is typed replaces the folder
// shown, selected whole, and the buttons act on it.
TEST_F(SetupActionsTest, TypingEditsTheFolder) {
  open_setup_page();
  WindowTextOwners owners(ui, fonts);
  ASSERT_TRUE(owners.palette_query_input("/opt/q"));
  EXPECT_EQ(palette().query.text, "/opt/q");
  // The palette has a filter field as well, and typing on this page must not end up there.
  EXPECT_TRUE(palette().filter_field.text.empty());
  click(EK::SetupPrimaryButton);
  EXPECT_TRUE(page().busy);
  // Takes the answer before the window goes, so that it is not left over for a later test.
  wait_for_answers();
}

}  // namespace
}  // namespace quorin::ui
