// The preview plug-ins page on a window: the state button's menu, its four
// actions on a plug-in in the data folder, uninstall results, the
// catalogue's buttons and installing from a file behind a confirmation.
#include "ui/overlays/palette/pages/plugins/plugins.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/plugins_actions.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
namespace stdfs = std::filesystem;

// Runs the page against a plug-in folder written to disk and checks the page's rows, the stored
// plug-in states, the crash breaker and the dialogs that follow. The fixture writes the folder,
// rescans and only then opens the page, since the page lists what the registry has found.
// Registry, states, breaker and catalogue outlive a test, so they are put back on both sides of
// it. The uninstall test passes outcomes straight to the finishing step, and the package test
// records paths in a callback, so neither runs a real uninstall or install.
constexpr const char* kId = "testplug";

// A plug-in folder the registry accepts: a manifest and an executable.
void install_fake_plugin(const std::string& id) {
  const stdfs::path folder = *plugins::plugins_dir() / id;
  stdfs::create_directories(folder / "bin");
  // Both streams are temporaries, closed at the end of their statements, so the files are complete
  // on disk before a rescan reads them. The binary path in the manifest has to match the file
  // written next.
  std::ofstream(folder / "plugin.toml") << "[plugin]\nid = " << id
                                        << "\nname = Test Plugin\nversion = 1.0.0\nprotocol = 1\n[capabilities]\n"
                                           "tiers = video\nexts = tpx\n[binaries]\nlinux-x86_64 = bin/plugin\n";
  std::ofstream(folder / "bin" / "plugin") << "#!/bin/sh\n";
  // A newly written file is not executable, so the permission is added here.
  stdfs::permissions(folder / "bin" / "plugin", stdfs::perms::owner_all);
}

// Hands back a copy, so nothing refers to the table after the read ends. No entry gives nullopt,
// which is different from an entry with enabled set to false; the uninstall test relies on that.
std::optional<store::PluginState> plugin_state(const std::string& id) {
  return store::read_plugin_state_table([&](const store::PluginStateTable& t) -> std::optional<store::PluginState> {
    const auto it = t.states.find(id);
    if (it == t.states.end()) return std::nullopt;
    return it->second;
  });
}

class PluginsActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  PluginsActionsTest() {
    store::reset_all_settings_for_tests();
    store::reset_plugin_states_for_tests();
    plugins::reset_breaker_for_tests();
    plugins::reset_catalog_state_for_tests();
    // The order matters: the folder must exist before the rescan, and the rescan must be done
    // before the page opens, or there is no installed row to click.
    install_fake_plugin(kId);
    plugins::rescan_plugins();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
    pages::PreviewPlugins::open(page_services);
  }
  ~PluginsActionsTest() override {
    // Removes the whole plug-ins folder, not only the test's own entry, and rescans so that the
    // registry forgets what was in it.
    stdfs::remove_all(*plugins::plugins_dir());
    plugins::rescan_plugins();
    plugins::reset_catalog_state_for_tests();
    plugins::reset_breaker_for_tests();
    store::reset_plugin_states_for_tests();
    store::reset_all_settings_for_tests();
  }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  PreviewPluginsPage& page() { return *palette().page<PreviewPluginsPage>(); }
  void click(SettingsElement e) {
    PaletteClick c{e, false, 0, 0, 1000, 800, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  // Returns the first row of the kind. If there is none, the test is marked as failed but goes on
  // with row 0.
  std::size_t row_of(PluginsRowKind kind) {
    for (std::size_t r = 0; r < page().list.rows.size(); ++r) {
      if (page().list.rows[r].kind == static_cast<std::uint8_t>(kind)) return r;
    }
    ADD_FAILURE() << "no row of kind " << int(kind);
    return 0;
  }
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }

  std::vector<std::string> opened;
  // The opener only notes the path and reports success, so no file manager starts. The member
  // `opening` takes its opener from here, and members are initialised in declaration order, so
  // this one must stay above it.
  PaletteServices services{fonts, ctx,
                           [this](const std::string& path) -> std::expected<void, std::string> {
                             opened.push_back(path);
                             return {};
                           },
                           std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
  // Hands the folders the page opens to `opened`.
  WindowPageServices opening{ui, fonts, ctx, services.open_default_app};
};

TEST_F(PluginsActionsTest, TheStateButtonOpensTheMenuOnTheCurrentState) {
  const std::size_t row = row_of(PluginsRowKind::installed);
  EXPECT_EQ(page().installed[0].state.text, "Enabled");
  click(element(EK::PluginStateButton, row));
  ASSERT_TRUE(page().menu);
  // The highlight starts on the entry for the current state: Enable, at 0, for an enabled plug-in.
  EXPECT_EQ(page().menu->highlighted, 0U);
  EXPECT_TRUE(pages::PreviewPlugins::move_menu_highlight(page_services, -1));
  // One step up from 0 wraps round to 3, the last of the four entries.
  EXPECT_EQ(page().menu->highlighted, 3U);
  click(element(EK::PluginStateButton, row));
  EXPECT_FALSE(page().menu);
  // With the menu closed there is nothing to move, and the call says so by returning false.
  EXPECT_FALSE(pages::PreviewPlugins::move_menu_highlight(page_services, 1));
}

TEST_F(PluginsActionsTest, EnableAndDisableStoreTheFlagAndEnableForgivesCrashes) {
  // Two failures in a row are enough to trip the breaker.
  plugins::record_plugin_failure(kId);
  plugins::record_plugin_failure(kId);
  ASSERT_TRUE(plugins::is_tripped(kId));
  // The page keeps the texts it was built with, so the tripped state shows only after a refresh.
  refresh_plugins_page(ui, fonts, ctx);
  EXPECT_NE(page().installed[0].detail.text.find("crashed repeatedly, disabled for this run"), std::string::npos);
  // The position is the entry's place in the menu, 0 for Enable and 1 for Disable; the label is
  // what the state button must read afterwards.
  struct Step {
    std::size_t position;
    bool enabled;
    const char* label;
  };
  // Enable on an enabled plug-in: it stays enabled and is no longer tripped.
  for (const Step step : {Step{0, true, "Enabled"}, Step{1, false, "Disabled"}, Step{0, true, "Enabled"}}) {
    SCOPED_TRACE(step.position);
    // Choosing an entry closes the menu, so each round has to open it again.
    click(element(EK::PluginStateButton, row_of(PluginsRowKind::installed)));
    click(element(EK::PluginMenuItem, step.position));
    EXPECT_FALSE(page().menu);
    ASSERT_TRUE(plugin_state(kId));
    EXPECT_EQ(plugin_state(kId)->enabled, step.enabled);
    EXPECT_EQ(page().installed[0].state.text, step.label);
    EXPECT_FALSE(plugins::is_tripped(kId));
    EXPECT_FALSE(page().installed[0].has_message);
  }
}

TEST_F(PluginsActionsTest, OpenFileLocationOpensThePluginsFolder) {
  click(element(EK::PluginStateButton, row_of(PluginsRowKind::installed)));
  // Position 2 is the third entry. It is run directly with the recording services, so the folder's
  // path ends up in `opened`.
  pages::PreviewPlugins::run_menu_action(opening, 2);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(stdfs::path(opened[0]).filename(), kId);
}

TEST_F(PluginsActionsTest, UninstallResultsDropOrKeepTheEntry) {
  // Stores an entry with a non-default value first, so there is something for the two outcomes to
  // keep or drop.
  ASSERT_TRUE(store::change_plugin_states([](store::PluginStateTable& t) {
    t.states[kId].enabled = false;
    ++t.revision;
    return true;
  }));
  // The flag tells whether the folder could be removed. On false the entry stays, so the plug-in
  // still on disk keeps its disabled state.
  const PluginToastText refused = finish_plugin_uninstall({kId, false});
  EXPECT_EQ(refused.kind, ToastKind::Error);
  EXPECT_EQ(refused.message, "Couldn't uninstall testplug: its folder couldn't be removed — try again later");
  EXPECT_TRUE(plugin_state(kId));

  // The finishing step is only told the outcome, so the test deletes the folder itself to match
  // it.
  stdfs::remove_all(*plugins::plugins_dir() / kId);
  const PluginToastText done = finish_plugin_uninstall({kId, true});
  EXPECT_EQ(done.message, "Uninstalled plugin testplug");
  EXPECT_FALSE(plugin_state(kId));
  // The folder went behind the page's back: the rescan finds nothing, and
  // the page rebuilds without the row.
  refresh_plugins_page(ui, fonts, ctx);
  EXPECT_TRUE(page().installed.empty());
}

TEST_F(PluginsActionsTest, CatalogueInstallNeedsTheTermsAndStartsNothingWhileOneRuns) {
  plugins::CatalogEntry entry;
  entry.id = "other";
  entry.name = "Other";
  entry.version = "1.0.0";
  // Points at the local machine, so a download started by mistake would not reach an outside host.
  entry.url = "https://127.0.0.1:9/other.zip";
  plugins::publish_catalog({entry}, plugins::CatalogStatus::Loaded);
  refresh_plugins_page(ui, fonts, ctx);
  const std::size_t row = row_of(PluginsRowKind::catalogue);

  click(element(EK::PluginCatalogueAction, row));
  // Without accepted terms the click swaps the plug-ins page for the agreement, which is why the
  // page is opened again below once the terms are set.
  EXPECT_FALSE(palette().page<PreviewPluginsPage>());
  ASSERT_TRUE(palette().page<AgreementPage>());
  EXPECT_EQ(palette().page<AgreementPage>()->mode, 1);

  store::plugin_terms_accepted.set(1);
  pages::PreviewPlugins::open(page_services);
  // Takes the single install slot under another id. If the click started an install, the slot
  // would no longer read "busy".
  ASSERT_TRUE(plugins::try_mark_installing("busy"));
  click(element(EK::PluginCatalogueAction, row));
  EXPECT_EQ(plugins::installing_plugin(), "busy");
  // The slot is not part of the fixture, so it is freed here before other tests need it.
  plugins::clear_installing();
}

TEST_F(PluginsActionsTest, InstallFromFileAsksFirstAndCancelInstallsNothing) {
  click(element(EK::PluginInstallFromFile));
  ASSERT_TRUE(palette().page<AgreementPage>());
  EXPECT_EQ(palette().page<AgreementPage>()->mode, 1);

  store::plugin_terms_accepted.set(1);
  pages::PreviewPlugins::open(page_services);
  click(element(EK::PluginInstallFromFile));
  EXPECT_TRUE(ui.folder_picker.open);

  std::vector<std::string> started;
  FolderPickerServices picker;
  picker.start_plugin_install = [&started](const std::string& path) { started.push_back(path); };
  // Cancel comes first on purpose: `started` is checked again in the second round before
  // accepting, so an install begun by the cancelled dialog would be caught there.
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    folder_picker_confirm(ui, fonts, "/downloads/viewer.zip", picker);
    ASSERT_TRUE(ui.confirm_dialog.open);
    EXPECT_EQ(ui.confirm_dialog.kind, ConfirmKind::install_plugin);
    // The title names only the last part of the path, while the install callback gets the full
    // path.
    EXPECT_EQ(ui.confirm_dialog.title, "Install the plugin package “viewer.zip”?");
    EXPECT_TRUE(started.empty());
    if (accept) {
      accept_confirm_dialog(ui);
      EXPECT_EQ(started, std::vector<std::string>{"/downloads/viewer.zip"});
    } else {
      dismiss_confirm_dialog(ui);
    }
  }
}

}  // namespace
}  // namespace quorin::ui
